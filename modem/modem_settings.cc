// The modem call's settings.  See modem_settings.h.
#include "modem/modem_settings.h"

#include <system_error>

#include "platform/settings.h"

namespace vantrel {
namespace {

// A dial text only ever holds what a dial command may carry: anything else
// (a ";" or an "A" starting a new command) would change what the modem does.
bool IsDialText(const std::string& s) {
  if (s.find_first_of("0123456789") == std::string::npos) return false;
  return s.find_first_not_of("0123456789 ,-()*#") == std::string::npos;
}

bool IsPrintable(const std::string& s) {
  for (unsigned char c : s)
    if (c < 32 || c > 126) return false;
  return !s.empty();
}

}  // namespace

std::string LoadModemSettings(const std::filesystem::path& dir, ModemSettings& out) {
  out = ModemSettings{};
  Settings settings;
  try {
    settings = LoadSettings(dir);
  } catch (const SettingsError& e) {
    return e.what();
  }
  struct Key {
    SettingName name;
    std::string ModemSettings::*value;
  };
  for (const Key& k : {Key{setting::kHostNumber, &ModemSettings::hostNumber},
                       Key{setting::kHostLogin1, &ModemSettings::hostLogin1},
                       Key{setting::kHostLogin2, &ModemSettings::hostLogin2}}) {
    const std::string key(k.name.key);
    auto v = settings.Get(k.name);
    if (!v || v->empty())
      return "Set " + key + " in the [" + std::string(k.name.section) + "] section of VANTREL.INI first.";
    if (!IsPrintable(*v))
      return "The " + key + " setting in VANTREL.INI holds unusable characters.";
    out.*(k.value) = *v;
  }
  if (!IsDialText(out.hostNumber))
    return "The host_number setting in VANTREL.INI is not a telephone number.";
  return {};
}

std::string SettingsExposureWarning(const std::filesystem::path& dir) {
  const auto path = dir / std::string(kSettingsFileName);
  std::error_code ec;
  if (!std::filesystem::exists(path, ec) || !ReadableByOthers(path)) return {};
  return "VANTREL.INI holds the host login and others can read it: chmod 600 VANTREL.INI";
}

}  // namespace vantrel
