// A transmission file of any bytes under the print engine, on the real data
// set: the job prints, or stops with a fault that its error handler has a
// message for, and closes the printer either way; and a Form 8453 template
// of any bytes (the second half of the input) prints or stops the same way.
#include <cstdint>

#include "core/return_fields.h"
#include "core/screen_library.h"
#include "fuzz/support.h"
#include "platform/fakes_printer.h"
#include "print/print_job.h"
#include "print/print_return.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace vantrel;
  if (size > 200000) return 0;
  static ScreenLibrary* screens = [] {
    auto* s = new ScreenLibrary;
    s->Open(fuzz::RunDir() / "SCREENS.DAT", 1);
    return s;
  }();
  const FieldParamFile& table = fuzz::RealFieldParams();
  // Input: the transmission file, then, after the first 0xFF byte, an
  // 8453.dat of its own (else the real one).
  const std::string_view input = fuzz::AsText(data, size);
  const std::size_t cut = input.find('\xFF');
  const auto xt = fuzz::ScratchFile(input.substr(0, cut), "12345678.9XT");
  std::filesystem::path form8453 = fuzz::RunDir() / "8453.dat";
  if (cut != std::string_view::npos) form8453 = fuzz::ScratchFile(input.substr(cut + 1), "8453.dat");

  ReturnImage blank(table);
  FakePrinter printer;
  print::SilentProgress progress;
  const print::PrintSources sources{table, *screens, blank, xt, form8453};
  const print::PrintOutcome outcome = print::RunPrintJob(sources, printer, progress);
  if (printer.open) __builtin_trap();  // every way out closes the printer
  if (outcome.fault && print::PrintErrorMessage(outcome.fault->number).text.empty()) __builtin_trap();
  return 0;
}
