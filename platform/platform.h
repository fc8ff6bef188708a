// The devices the program works with, bundled: one set for the real machine,
// another of test doubles.  The disk is the real one unless a test hands a
// double of it.
#pragma once

#include "platform/devices.h"
#include "platform/file_system.h"
#include "platform/keyboard.h"
#include "platform/printer.h"
#include "platform/serial_port.h"
#include "platform/screen.h"

namespace vantrel {

struct Platform {
  Screen& screen;
  Display& display;
  Keyboard& keyboard;
  Clock& clock;
  Speaker& speaker;
  Shell& shell;
  Printer& printer;  // LPT1
  SerialPort& serial;  // the modem's COM port
  // The files that hold return data (return, error, transmission and
  // customer files).
  FileSystem& files = SystemFiles();
};

}  // namespace vantrel
