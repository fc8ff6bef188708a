// FORM.DAT and the form list built from it: any file is either refused with
// a message (at open, or when its form list would need more than 35 cells),
// or read record by record and turned into a form list of at most 35 cells.
#include <cstdint>

#include "core/field_params.h"
#include "core/program.h"
#include "core/startup_fault.h"
#include "fuzz/support.h"
#include "platform/fakes.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace vantrel;
  const auto path = fuzz::ScratchFile(fuzz::AsText(data, size), "FORM.DAT");
  FakePlatform machine;
  Program p(machine.Get(), path.parent_path());
  try {
    OpenFieldParams(p);
    for (int n = 0; n <= p.fieldParams.RecordCount() + 1; ++n) (void)ReadFieldParam(p, n);
    LoadFormList(p);
    if (p.st.FormCount + p.st.FormPad > 35) __builtin_trap();
  } catch (const StartupFault& fault) {
    if (*fault.what() == '\0') __builtin_trap();
  }
  return 0;
}
