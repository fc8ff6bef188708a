// What building a transmission file costs, over the real FORM.DAT, on a
// Form 1040 return with every field filled to its whole length (so every
// page of every copy gives a record and every item is as long as it can be):
//
//   XmitRecordsFilled    the records built in memory
//   BuildXmitFileFilled  the menu's build: the records, then the file written
//                        under a temporary name, flushed to the disk and
//                        renamed over the previous one
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "core/field_params.h"
#include "benchmarks/fixtures.h"
#include "core/return_fields.h"
#include "xmitfile/build_xmit_file.h"

namespace {

using namespace vantrel;
namespace fs = std::filesystem;

using bench::Table;

ReturnImage FilledReturn() { return bench::FullWidthReturn('7'); }

void XmitRecordsFilled(benchmark::State& state) {
  const ReturnImage image = FilledReturn();
  std::size_t bytes = 0;
  for (auto _ : state) {
    XmitBuild build = BuildXmitRecords(0, image, Table());
    bytes = build.bytes.size();
    benchmark::DoNotOptimize(build.bytes.data());
  }
  state.counters["file_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(XmitRecordsFilled)->Unit(benchmark::kMicrosecond);

void BuildXmitFileFilled(benchmark::State& state) {
  const fs::path dir = fs::temp_directory_path() / ("vnt-bench-xmit-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  const ReturnImage image = FilledReturn();
  const fs::path out = dir / "77777777.7XT";
  std::string reason;
  for (auto _ : state) {
    if (!BuildXmitFile(0, image, Table(), out, {}, &reason)) {
      state.SkipWithError(("cannot write the file: " + reason).c_str());
      break;
    }
  }
  std::error_code ec;
  state.counters["file_bytes"] = static_cast<double>(fs::file_size(out, ec));
  fs::remove_all(dir, ec);
}
BENCHMARK(BuildXmitFileFilled)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
