// The three settings of a modem call, from the [modem] section of
// VANTREL.INI: the host's telephone number and the two login answers.  The
// login answers are the service bureau's credentials: they are read from the
// settings file at each call, sent to the host and nowhere else (never shown,
// never written to a file by the program).
#pragma once

#include <filesystem>
#include <string>

namespace vantrel {

struct ModemSettings {
  std::string hostNumber;  // dial text: digits and blanks (also , - ( ) * #)
  std::string hostLogin1;
  std::string hostLogin2;
};

// Reads the settings of `dir`/VANTREL.INI into `out`.  Returns an empty text
// when all three are there and usable, else the message to show the user.
std::string LoadModemSettings(const std::filesystem::path& dir, ModemSettings& out);

// The warning to show when VANTREL.INI can be read by other users of the
// machine; empty when it cannot (or does not exist).
std::string SettingsExposureWarning(const std::filesystem::path& dir);

}  // namespace vantrel
