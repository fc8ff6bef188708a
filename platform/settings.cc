// The settings file.  See settings.h.
#include "platform/settings.h"

#include "platform/read_file.h"

#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

namespace vantrel {
namespace {

// Turns INI text into a map from section and key to value, refusing names that are not in
// kKnownSettings. LoadSettings picks the file in a folder, Load reads it within a size bound, and
// Parse takes it line by line, throwing SettingsError at the first bad line, so a caller gets
// complete settings or none. Parse and Get both form the map key with Slot, which is why lookups
// ignore letter case. The table that decides which names are valid also supplies the lists in the
// error hints.
std::string_view Trim(std::string_view s) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
  return s;
}

std::string Lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// Parse has already split the text at line breaks, so no name it stores can contain one, and two
// different pairs cannot run together into the same slot.
std::string Slot(std::string_view section, std::string_view key) {
  return Lower(section) + '\n' + Lower(key);
}

// A name from the file as a message shows it: at most 24 characters.
std::string Shown(std::string_view name) {
  constexpr std::size_t kLongest = 24;
  if (name.size() <= kLongest) return std::string(name);
  // The dots take three of the 24 places: a name of 30 characters shows its first 21.
  return std::string(name.substr(0, kLongest - 3)) + "...";
}

// "a", "a and b", "a, b and c".
std::string Listed(const std::vector<std::string>& items) {
  std::string out;
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (i > 0) out += i + 1 == items.size() ? " and " : ", ";
    out += items[i];
  }
  return out;
}

std::vector<std::string> KnownSections() {
  std::vector<std::string> sections;
  for (const SettingName& n : kKnownSettings) {
    const std::string shown = "[" + std::string(n.section) + "]";
    if (std::find(sections.begin(), sections.end(), shown) == sections.end()) sections.push_back(shown);
  }
  return sections;
}

// The comparison is exact, so the section must come in lower case, as Parse passes it. An unknown
// section gives an empty list, which IsKnownSection relies on.
std::vector<std::string> KnownKeys(std::string_view section) {
  std::vector<std::string> keys;
  for (const SettingName& n : kKnownSettings)
    if (n.section == section) keys.emplace_back(n.key);
  return keys;
}

bool IsKnownSection(std::string_view lowerSection) { return !KnownKeys(lowerSection).empty(); }

bool IsKnownKey(std::string_view lowerSection, std::string_view lowerKey) {
  for (const SettingName& n : kKnownSettings)
    if (n.section == lowerSection && n.key == lowerKey) return true;
  return false;
}

std::string KeysHint(std::string_view section) {
  const std::vector<std::string> keys = KnownKeys(section);
  const std::string name = "[" + std::string(section) + "]";
  if (keys.size() == 1) return "The only key of " + name + " is " + keys.front() + ".";
  return "The keys of " + name + " are " + Listed(keys) + ".";
}

}  // namespace

Settings Settings::Parse(std::string_view text, std::string_view fileName) {
  Settings s;
  std::string section;
  bool inSection = false;
  int lineNumber = 0;
  while (!text.empty()) {
    ++lineNumber;
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    // Without a final line break, the rest of the text is the last line and the loop ends after
    // it.
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    const std::string where = std::string(fileName) + " line " + std::to_string(lineNumber) + ": ";
    // A NUL byte would end the value wherever the system reads it (a device
    // path, a command): the line is refused rather than cut short.
    if (line.find('\0') != std::string_view::npos)
      throw SettingsError(where + "the line holds a NUL byte.", "Save the file as plain text.");
    // This also takes off the carriage return of a CR LF line ending.
    line = Trim(line);
    if (line.empty() || line.front() == ';') continue;
    if (line.front() == '[') {
      // "[]" fails here on its length, while "[ ]" passes and is refused below for having no name.
      if (line.back() != ']' || line.size() < 3)
        throw SettingsError(where + "a section name must stand alone in square brackets.");
      const std::string_view name = Trim(line.substr(1, line.size() - 2));
      if (name.empty()) throw SettingsError(where + "the section has no name.");
      section = Lower(name);
      if (!IsKnownSection(section))
        throw SettingsError(where + "unknown section [" + Shown(name) + "].",
                            "The sections are " + Listed(KnownSections()) + ".");
      inSection = true;
      continue;
    }
    const std::size_t eq = line.find('=');
    if (eq == std::string_view::npos)
      throw SettingsError(where + "expected \"key = value\", a [section] or a ; comment.");
    const std::string_view key = Trim(line.substr(0, eq));
    if (key.empty()) throw SettingsError(where + "the setting has no key before \"=\".");
    if (!inSection) throw SettingsError(where + "the setting stands before any [section].");
    if (!IsKnownKey(section, Lower(key)))
      throw SettingsError(where + "unknown key \"" + Shown(key) + "\" in [" + section + "].", KeysHint(section));
    // The split is at the first "=", so the value may hold more of them, and a ";" after the value
    // stays part of it. A key given twice keeps its last value.
    s.values_[Slot(section, key)] = std::string(Trim(line.substr(eq + 1)));
  }
  return s;
}

Settings Settings::Load(const std::filesystem::path& path) {
  const std::string name = path.filename().string();
  std::error_code ec;
  // A missing file is no error: the settings are empty, and GetOr then answers with the caller's
  // fallback.
  if (!std::filesystem::exists(path, ec)) return Settings{};
  if (std::filesystem::is_directory(path, ec))
    throw SettingsError(name + ": is a directory, not a settings file.");
  std::string reason;
  const std::optional<std::string> text = ReadWholeFile(path, &reason, kSettingsFileBound);
  if (!text) throw SettingsError(name + ": cannot be read: " + reason + ".");
  return Parse(*text, name);
}

std::optional<std::string> Settings::Get(std::string_view section, std::string_view key) const {
  auto it = values_.find(Slot(section, key));
  if (it == values_.end()) return std::nullopt;
  return it->second;
}

std::string Settings::GetOr(std::string_view section, std::string_view key,
                            std::string_view fallback) const {
  auto v = Get(section, key);
  // A key set to nothing ("com1 =") is still found, so its empty value wins over the fallback; the
  // serial port's Open takes that as no device for the port.
  return v ? *v : std::string(fallback);
}

Settings LoadSettings(const std::filesystem::path& dir) {
  return Settings::Load(dir / std::string(kSettingsFileName));
}

bool ReadableByOthers(const std::filesystem::path& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return false;
  // Either bit is enough: mode 0640 gives true through the group, 0600 gives false.
  return (st.st_mode & (S_IRGRP | S_IROTH)) != 0;
}

}  // namespace vantrel
