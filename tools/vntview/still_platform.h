// Devices for drawing the program's screens without a terminal: a screen
// model and nothing else that works.  The program's drawing code writes into
// the screen; it reads no key, prints nothing and dials nobody, and a device
// that is used anyway says so by failing.
#pragma once

#include <stdexcept>
#include <string>

#include "platform/platform.h"

namespace vantrel {

class StillPlatform {
 public:
  Platform Get() { return Platform{screen, display_, keyboard_, clock_, speaker_, shell_, printer_, serial_}; }
  Screen screen;

 private:
  struct NoDisplay : Display {
    void Present(const Screen&) override {}
  };
  // Drawing a screen never waits for a key: a key asked for is a fault of
  // whoever drives the drawing.
  struct NoKeyboard : Keyboard {
    Key Poll() override { throw std::logic_error("a screen being drawn asked for a key"); }
  };
  struct StillClock : Clock {
    DateTime Now() override { return DateTime{1990, 1, 2, 9, 0, 0}; }
    std::int64_t MonotonicMs() override { return 0; }
  };
  struct NoSpeaker : Speaker {
    void Beep() override {}
  };
  struct NoShell : Shell {
    void RunInteractive() override {}
  };
  struct NoPrinter : Printer {
    PrinterError Open() override { return PrinterError::kUnavailable; }
    PrinterError Write(std::string_view) override { return PrinterError::kUnavailable; }
    PrinterError Close() override { return PrinterError::kNone; }
  };
  struct NoSerialPort : SerialPort {
    SerialError Open(int, int) override { return SerialError::kUnavailable; }
    void Close() override {}
    bool IsOpen() const override { return false; }
    SerialError Write(std::string_view) override { return SerialError::kUnavailable; }
    SerialError Read(std::string&, std::size_t) override { return SerialError::kUnavailable; }
    ModemLines Lines() override { return {}; }
    std::string DeviceName() const override { return "none"; }
  };

  NoDisplay display_;
  NoKeyboard keyboard_;
  StillClock clock_;
  NoSpeaker speaker_;
  NoShell shell_;
  NoPrinter printer_;
  NoSerialPort serial_;
};

}  // namespace vantrel
