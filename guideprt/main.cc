// guideprt: prints the user's guide, vntguide.doc of the current folder, on
// "PRN", the printer VANTREL.INI's [printer] lpt1 names (as for VNT10).  It
// takes no arguments.  The terminal is given back in its normal state on
// every way out; a failure that stopped the printing is reported on the
// terminal afterwards and ends the program with exit status 1.
#include <cstdio>
#include <exception>
#include <memory>

#include "guideprt/guide_file.h"
#include "guideprt/guide_printer.h"
#include "platform/curses_terminal.h"
#include "platform/printer.h"
#include "platform/screen.h"

int main() {
  using namespace vantrel;
  InstallTerminateHandlers();
  std::unique_ptr<CursesTerminal> terminal;
  try {
    terminal = std::make_unique<CursesTerminal>();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "guideprt: %s\n", e.what());
    return 1;
  }
  Screen screen;
  ConfiguredPrinter printer(".");
  std::unique_ptr<std::istream> guide = guide::OpenGuide(guide::kGuideFileName);
  guide::GuideDevices io{screen, *terminal, *terminal, *terminal, printer};
  guide::GuideOutcome outcome;
  int status = 0;
  try {
    outcome = guide::RunGuidePrinter(io, guide.get());
    status = outcome.exitCode;
  } catch (const TerminateRequest& t) {
    status = 128 + t.signal;
    if (const std::string why = terminal->InputEndedReason(); !why.empty())
      outcome.report = "guideprt stopped: " + why + ".";
  } catch (const std::exception& e) {
    outcome.report = std::string("guideprt stopped: ") + e.what();
    status = 1;
  }
  printer.Close();
  terminal.reset();  // the terminal is restored here
  LeaveTerminalSession();
  if (!outcome.report.empty()) std::fprintf(stderr, "%s\n", outcome.report.c_str());
  return status;
}
