// The real machine: the user's terminal (screen, keyboard, speaker), the
// system clock and an interactive command interpreter, bundled as the
// Platform the program runs on.
#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>

#include "platform/curses_terminal.h"
#include "platform/platform.h"
#include "platform/printer.h"
#include "platform/serial_port.h"

namespace vantrel {

// Date and time from the local time of the system; milliseconds from a
// clock that never goes back.
class SystemClock : public Clock {
 public:
  DateTime Now() override;
  std::int64_t MonotonicMs() override;
};

// An interactive shell on the user's terminal: the curses picture is put
// away while it runs and comes back when the user leaves it.
class TerminalShell : public Shell {
 public:
  explicit TerminalShell(CursesTerminal& terminal) : terminal_(terminal) {}
  void RunInteractive() override;
  // The command interpreter to start: $SHELL when it names an executable
  // file by its full path, otherwise /bin/sh.
  static std::string Program();

 private:
  CursesTerminal& terminal_;
};

// Standard output is a file or a pipe (`./run.sh | tee log`): the program
// draws on a terminal and cannot start.
class NotATerminal : public std::runtime_error {
 public:
  NotATerminal() : std::runtime_error("standard output is not a terminal") {}
};

class RealPlatform {
 public:
  // Installs the terminate-signal handlers, then starts the terminal on
  // standard input and output.  Throws NotATerminal when standard output is
  // no terminal, TerminalTooSmall (or another std::runtime_error), with the
  // terminal untouched.
  RealPlatform();

  Platform Get();
  CursesTerminal& Terminal() { return terminal_; }

 private:
  // Constructed before the terminal: standard output is looked at before
  // curses is started on it, and the handlers are in place before curses
  // starts.
  struct OnATerminal {
    OnATerminal();
  };
  struct TerminateHandlers {
    TerminateHandlers() { InstallTerminateHandlers(); }
  };

  OnATerminal onATerminal_;
  TerminateHandlers handlers_;
  CursesTerminal terminal_;
  SystemClock clock_;
  TerminalShell shell_{terminal_};
  Screen screen_;
  ConfiguredPrinter printer_{"."};
  std::unique_ptr<SerialPort> serial_ = MakeSerialPort(".");
};

}  // namespace vantrel
