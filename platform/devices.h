// The other devices of the text-mode machine: the display that shows the
// screen model on the user's terminal, the clock, the speaker and the
// command interpreter.
#pragma once

#include <cstdint>

namespace vantrel {

class Screen;

class Display {
 public:
  virtual ~Display() = default;
  // Shows the screen; only what changed since the last call reaches the
  // terminal.
  virtual void Present(const Screen& screen) = 0;
};

struct DateTime {
  int year = 1990, month = 1, day = 1;
  int hour = 0, minute = 0, second = 0;
};

class Clock {
 public:
  virtual ~Clock() = default;
  virtual DateTime Now() = 0;
  // Milliseconds from an arbitrary start; never goes back.
  virtual std::int64_t MonotonicMs() = 0;
};

class Speaker {
 public:
  virtual ~Speaker() = default;
  virtual void Beep() = 0;
};

class Shell {
 public:
  virtual ~Shell() = default;
  // Hands the terminal to an interactive command interpreter and takes it back
  // when the user leaves it.
  virtual void RunInteractive() = 0;
};

}  // namespace vantrel
