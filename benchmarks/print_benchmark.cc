// What a print job costs, with the real data set of build/run:
//
//   PrintJobFull1040   a Form 1040 return with every field of every form
//                      filled (as long as its field allows), built by the
//                      menu's builder, printed by the print engine from its
//                      transmission file to a file printer (appended and
//                      synced, as LPT1 = a file does), Form 8453 included.
//                      Real time per job; counters: bytes and records.
//   PdfPrinterFull1040 the same return printed to the pdf: printer, from the
//                      start of the job to its PDF synced and renamed into
//                      place in the folder.  Real time per job; counters:
//                      pages and PDF bytes.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "benchmarks/fixtures.h"
#include "platform/printer.h"
#include "print/print_job.h"

namespace {

namespace fs = std::filesystem;
using namespace vantrel;

using bench::FullReturn;

void PrintJobFull1040(benchmark::State& state) {
  FullReturn full;
  if (!full.built) {
    state.SkipWithError(full.reason.c_str());
    return;
  }
  PrinterTarget target;
  target.kind = PrinterTarget::Kind::kFile;
  target.path = full.folder.path / "PRINTER.PRN";
  std::unique_ptr<Printer> printer = MakePrinter(target);
  print::SilentProgress progress;
  const print::PrintSources sources = full.Sources();

  std::uintmax_t bytes = 0;
  for (auto _ : state) {
    const print::PrintOutcome outcome = print::RunPrintJob(sources, *printer, progress);
    if (!outcome.ok()) {
      state.SkipWithError("the print job stopped");
      return;
    }
    state.PauseTiming();
    bytes = fs::file_size(target.path);
    fs::remove(target.path);
    state.ResumeTiming();
  }
  state.counters["bytes"] = static_cast<double>(bytes);
  state.counters["xmit_bytes"] = static_cast<double>(fs::file_size(full.xmit));
}
BENCHMARK(PrintJobFull1040)->UseRealTime()->Unit(benchmark::kMicrosecond);

void PdfPrinterFull1040(benchmark::State& state) {
  FullReturn full;
  if (!full.built) {
    state.SkipWithError(full.reason.c_str());
    return;
  }
  PrinterTarget target;
  target.kind = PrinterTarget::Kind::kPdf;
  target.path = full.folder.path / "printouts";
  std::unique_ptr<Printer> printer = MakePrinter(target);
  print::SilentProgress progress;
  const print::PrintSources sources = full.Sources();

  std::uintmax_t pdfBytes = 0;
  for (auto _ : state) {
    const print::PrintOutcome outcome = print::RunPrintJob(sources, *printer, progress);
    if (!outcome.ok()) {
      state.SkipWithError(outcome.fault ? outcome.fault->detail.c_str() : "the print job stopped");
      return;
    }
    state.PauseTiming();
    pdfBytes = 0;
    for (const auto& e : fs::directory_iterator(target.path)) {
      pdfBytes += fs::file_size(e.path());
      fs::remove(e.path());
    }
    state.ResumeTiming();
  }
  state.counters["pdf_bytes"] = static_cast<double>(pdfBytes);
}
BENCHMARK(PdfPrinterFull1040)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
