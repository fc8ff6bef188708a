// The settings file.  See settings.h.
#include "platform/settings.h"

#include "platform/read_file.h"

#include <sys/stat.h>

#include <cctype>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>

namespace vantrel {
namespace {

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

std::string Slot(std::string_view section, std::string_view key) {
  return Lower(section) + '\n' + Lower(key);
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
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    line = Trim(line);
    const std::string where = std::string(fileName) + " line " + std::to_string(lineNumber) + ": ";
    if (line.empty() || line.front() == ';') continue;
    if (line.front() == '[') {
      if (line.back() != ']' || line.size() < 3)
        throw SettingsError(where + "a section name must stand alone in square brackets.");
      section = std::string(Trim(line.substr(1, line.size() - 2)));
      if (section.empty()) throw SettingsError(where + "the section has no name.");
      inSection = true;
      continue;
    }
    const std::size_t eq = line.find('=');
    if (eq == std::string_view::npos)
      throw SettingsError(where + "expected \"key = value\", a [section] or a ; comment.");
    const std::string_view key = Trim(line.substr(0, eq));
    if (key.empty()) throw SettingsError(where + "the setting has no key before \"=\".");
    if (!inSection) throw SettingsError(where + "the setting stands before any [section].");
    s.values_[Slot(section, key)] = std::string(Trim(line.substr(eq + 1)));
  }
  return s;
}

Settings Settings::Load(const std::filesystem::path& path) {
  const std::string name = path.filename().string();
  std::error_code ec;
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
  return v ? *v : std::string(fallback);
}

Settings LoadSettings(const std::filesystem::path& dir) {
  return Settings::Load(dir / std::string(kSettingsFileName));
}

bool ReadableByOthers(const std::filesystem::path& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return false;
  return (st.st_mode & (S_IRGRP | S_IROTH)) != 0;
}

}  // namespace vantrel
