// VNT10: the main program.  It works in the current directory, takes no
// arguments, and hands the terminal back in its normal state on every way
// out: the end of the main menu, a data-file fault, an error, or a signal to
// stop (hang-up, termination, interrupt).  Only one VNT10 works in a folder
// at a time.
#include <cstdio>
#include <exception>
#include <memory>
#include <string>

#include "platform/folder_lock.h"
#include "vnt10/main_menu.h"
#include "core/program.h"
#include "core/startup_fault.h"
#include "platform/real_platform.h"

int main() {
  using namespace vantrel;
  // Taken before the terminal is touched, and held to the end.
  const FolderLock lock(".");
  if (lock.HeldByAnother()) {
    std::fprintf(stderr, "VNT10 cannot start: %s.\n", std::string(kFolderInUse).c_str());
    return 1;
  }
  // A card number or a half-written file of a run that never finished goes
  // before anything else can fail (the terminal, the data files).
  RemoveLeftovers(".", SystemFiles());
  std::unique_ptr<RealPlatform> machine;
  try {
    machine = std::make_unique<RealPlatform>();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "VNT10: %s\n", e.what());
    return 1;
  }
  int status = 0;
  std::string message;
  try {
    Program program(machine->Get());
    Startup(program);
  } catch (const TerminateRequest& t) {
    status = 128 + t.signal;
    if (const std::string why = machine->Terminal().InputEndedReason(); !why.empty())
      message = "VNT10 stopped: " + why + ".";
  } catch (const StartupFault& f) {
    message = std::string("VNT10 cannot start: ") + f.what();
    status = 1;
  } catch (const std::exception& e) {
    message = std::string("VNT10 stopped: ") + e.what();
    status = 1;
  }
  machine.reset();  // the terminal is restored here
  LeaveTerminalSession();
  if (!message.empty()) std::fprintf(stderr, "%s\n", message.c_str());
  return status;
}
