// A fault that stops start-up: a data file missing, empty, truncated or
// malformed.  main() restores the terminal and shows the message, which names
// the file and the fault.
#pragma once

#include <stdexcept>
#include <string>

namespace vantrel {

struct StartupFault : std::runtime_error {
  explicit StartupFault(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace vantrel
