// The settings file, VANTREL.INI in the working folder: sections in square
// brackets, "key = value" lines, ";" at the start of a line for a comment.
// Blanks around names and values are trimmed; section and key names are
// compared without regard to case.  Only the sections and keys of
// kKnownSettings may stand in it: a misspelled name would otherwise be
// ignored without a word and its setting quietly take its default.  A
// malformed line, an unknown section or key, or a NUL byte stops the
// reading with a message naming the file and the line.  See
// docs/settings.md.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace vantrel {

inline constexpr std::string_view kSettingsFileName = "VANTREL.INI";
// A settings file is a few dozen lines; anything larger is refused.
inline constexpr std::uintmax_t kSettingsFileBound = 64 * 1024;

// One setting: its section and its key, as the file spells them.
struct SettingName {
  std::string_view section;
  std::string_view key;
};

namespace setting {
inline constexpr SettingName kLpt1{"printer", "lpt1"};            // the printer (printer.h)
inline constexpr SettingName kCom1{"ports", "com1"};              // the serial ports (serial_port.h)
inline constexpr SettingName kCom2{"ports", "com2"};
inline constexpr SettingName kHostNumber{"modem", "host_number"};  // the modem call
inline constexpr SettingName kHostLogin1{"modem", "host_login1"};
inline constexpr SettingName kHostLogin2{"modem", "host_login2"};
}  // namespace setting

// Every setting the programs read, in the order the file and its messages
// give them.
inline constexpr SettingName kKnownSettings[] = {
    setting::kLpt1,       setting::kCom1,        setting::kCom2,
    setting::kHostNumber, setting::kHostLogin1, setting::kHostLogin2,
};

// Why the settings cannot be used: `problem` names the file (and the line)
// and says what is wrong; `hint`, which may be empty, says what the file may
// hold instead.  what() is both, the problem first.
struct SettingsError : std::runtime_error {
  explicit SettingsError(std::string problemText, std::string hintText = {})
      : std::runtime_error(hintText.empty() ? problemText : problemText + " " + hintText),
        problem(std::move(problemText)),
        hint(std::move(hintText)) {}
  std::string problem;
  std::string hint;
};

class Settings {
 public:
  // Reads `path`.  A file that does not exist gives empty settings; one that
  // cannot be read or holds a line it refuses throws SettingsError
  // ("VANTREL.INI line 4: ...").
  static Settings Load(const std::filesystem::path& path);
  // Reads settings text; `fileName` names it in messages.
  static Settings Parse(std::string_view text, std::string_view fileName);

  std::optional<std::string> Get(std::string_view section, std::string_view key) const;
  std::optional<std::string> Get(SettingName name) const { return Get(name.section, name.key); }
  std::string GetOr(std::string_view section, std::string_view key, std::string_view fallback) const;
  std::string GetOr(SettingName name, std::string_view fallback) const {
    return GetOr(name.section, name.key, fallback);
  }

 private:
  std::map<std::string, std::string> values_;  // "section\nkey" in lower case -> value
};

// The settings of a working folder: `dir`/VANTREL.INI.
Settings LoadSettings(const std::filesystem::path& dir);

// True when the file's permission bits let users other than its owner read it.
bool ReadableByOthers(const std::filesystem::path& path);

}  // namespace vantrel
