// The settings file, VANTREL.INI in the working folder: sections in square
// brackets, "key = value" lines, ";" at the start of a line for a comment.
// Blanks around names and values are trimmed; section and key names are
// compared without regard to case; an unknown key is ignored by whoever
// reads the settings.  A malformed line stops the reading with a message
// naming the file and the line.  See docs/settings.md.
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

struct SettingsError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class Settings {
 public:
  // Reads `path`.  A file that does not exist gives empty settings; one that
  // cannot be read or holds a malformed line throws SettingsError
  // ("VANTREL.INI line 4: ...").
  static Settings Load(const std::filesystem::path& path);
  // Reads settings text; `fileName` names it in messages.
  static Settings Parse(std::string_view text, std::string_view fileName);

  std::optional<std::string> Get(std::string_view section, std::string_view key) const;
  std::string GetOr(std::string_view section, std::string_view key, std::string_view fallback) const;

 private:
  std::map<std::string, std::string> values_;  // "section\nkey" in lower case -> value
};

// The settings of a working folder: `dir`/VANTREL.INI.
Settings LoadSettings(const std::filesystem::path& dir);

// True when the file's permission bits let users other than its owner read it.
bool ReadableByOthers(const std::filesystem::path& path);

}  // namespace vantrel
