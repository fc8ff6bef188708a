// What the simulated modem and host may do on the line: send bytes to the
// program at once, and run something after a delay (a modem's answer takes
// a moment; a host's cancel comes once the program waits for it).
#pragma once

#include <functional>
#include <string_view>

namespace vantrel::host {

class LineSide {
 public:
  virtual ~LineSide() = default;
  virtual void Send(std::string_view bytes) = 0;
  virtual void After(int ms, std::function<void()> action) = 0;
  // A line of the simulator's own log (standard error) when it is verbose.
  virtual void Log(std::string_view text) = 0;
};

}  // namespace vantrel::host
