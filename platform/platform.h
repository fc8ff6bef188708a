// The devices the program works with, bundled: one set for the real machine,
// another of test doubles.
#pragma once

#include "platform/devices.h"
#include "platform/keyboard.h"
#include "platform/screen.h"

namespace vantrel {

struct Platform {
  Screen& screen;
  Display& display;
  Keyboard& keyboard;
  Clock& clock;
  Speaker& speaker;
  Shell& shell;
};

}  // namespace vantrel
