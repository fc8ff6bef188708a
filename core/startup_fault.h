// A fault that stops start-up: a data file missing, empty, truncated or
// malformed.  main() restores the terminal and shows the message, which names
// the file and the fault.
#pragma once

#include <cstdio>
#include <stdexcept>
#include <string>
#include <string_view>

namespace vantrel {

struct StartupFault : std::runtime_error {
  explicit StartupFault(const std::string& message) : std::runtime_error(message) {}
};

// Bytes of a damaged file as a message may quote them: printable ASCII as it
// is, every other byte as "\xNN", at most `most` bytes of them, so that no
// control byte of the file ever reaches the user's terminal.
inline std::string PrintableExcerpt(std::string_view bytes, std::size_t most = 16) {
  std::string out;
  for (unsigned char c : bytes.substr(0, most)) {
    if (c >= 0x20 && c < 0x7f && c != '\\') {
      out += static_cast<char>(c);
    } else {
      char hex[8];
      std::snprintf(hex, sizeof hex, "\\x%02X", c);
      out += hex;
    }
  }
  if (bytes.size() > most) out += "...";
  return out;
}

}  // namespace vantrel
