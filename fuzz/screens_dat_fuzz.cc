// SCREENS.DAT: any file is refused at open with a message or gives whole
// 1760-byte records, each shown on rows 1 to 22 without reaching the rows
// below the picture.
#include <cstdint>

#include "core/program.h"
#include "core/screen_library.h"
#include "core/startup_fault.h"
#include "fuzz/support.h"
#include "platform/fakes.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace vantrel;
  const auto path = fuzz::ScratchFile(fuzz::AsText(data, size), "SCREENS.DAT");
  FakePlatform machine;
  Program p(machine.Get(), path.parent_path());
  try {
    p.screens.Open(path, 1);
    for (int r = 0; r <= p.screens.RecordCount() + 1 && r < 8; ++r) {
      if (p.screens.Read(r).size() != 1760) __builtin_trap();
      ShowScreen(p, r);
      for (int row = 23; row <= Screen::kRows; ++row)
        if (machine.screen.RowText(row).find_first_not_of(' ') != std::string::npos) __builtin_trap();
    }
  } catch (const StartupFault& fault) {
    if (*fault.what() == '\0') __builtin_trap();
  }
  return 0;
}
