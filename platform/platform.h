// The devices the program works with, bundled: one set for the real machine,
// another of test doubles.
#pragma once

#include "platform/devices.h"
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
};

}  // namespace vantrel
