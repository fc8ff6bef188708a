// guideprt's whole run: the screen dialogue and the printing of the user's
// guide on "PRN" (the same printer as VNT10's LPT1), over the devices of the
// platform layer so that it runs on the terminal and on the test doubles
// alike.
#pragma once

#include <istream>
#include <string>

#include "platform/devices.h"
#include "platform/keyboard.h"
#include "platform/printer.h"
#include "platform/screen.h"

namespace vantrel::guide {

struct GuideDevices {
  Screen& screen;
  Display& display;
  Keyboard& keyboard;
  Speaker& speaker;
  Printer& printer;
};

// How the run ended: exit code 0, or the report of the failure that stopped
// it, for the terminal once it is restored.
struct GuideOutcome {
  int exitCode = 0;
  std::string report;
};

// The owner notice on row 3.
inline constexpr std::string_view kOwnerNotice =
    "Vantrel 10.1 (C) 1989 Vantrel Software. All rights reserved.";

// Runs the program.  `guide` is the opened guide file, nullptr when it could
// not be opened.
GuideOutcome RunGuidePrinter(GuideDevices& io, std::istream* guide);

}  // namespace vantrel::guide
