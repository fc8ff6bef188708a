// VANTREL.INI as a user may have written it: any bytes parse or stop with a
// message, and every value read back is one the text held.
#include <cstdint>

#include "fuzz/support.h"
#include "platform/settings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace vantrel;
  try {
    const std::string_view text = fuzz::AsText(data, size);
    const Settings s = Settings::Parse(text, "VANTREL.INI");
    for (auto key : {"lpt1", "com1", "com2", "host_number", "host_login1", "host_login2"})
      for (auto section : {"printer", "ports", "modem"}) {
        auto v = s.Get(section, key);
        if (v && text.find(*v) == std::string_view::npos) __builtin_trap();
      }
  } catch (const SettingsError& fault) {
    if (*fault.what() == '\0') __builtin_trap();
  }
  return 0;
}
