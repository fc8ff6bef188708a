// What building a transmission file costs, over the real FORM.DAT, on a
// Form 1040 return with every field filled to its whole length (so every
// page of every copy gives a record and every item is as long as it can be):
//
//   XmitRecordsFilled         the records built in memory
//   XmitFileWriteAgainstBare  the built file written as BuildXmitFile writes
//                             it (platform/replace_file.h: a temporary name,
//                             written, synced, renamed over the previous
//                             file, the folder synced), against the bare
//                             system calls of that sequence on the same
//                             bytes, in the same run (paired_timing.h)
//   BuildXmitFileFilled       the menu's build as a whole: the records, then
//                             the file written
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "benchmarks/fixtures.h"
#include "benchmarks/paired_timing.h"
#include "core/field_params.h"
#include "core/return_fields.h"
#include "platform/replace_file.h"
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

// write, fsync, close, rename, folder fsync: nothing else.
bool BareReplace(const fs::path& temp, const fs::path& out, const fs::path& dir, const std::string& bytes) {
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (fd < 0) return false;
  bool ok = true;
  for (std::size_t done = 0; ok && done < bytes.size();) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    ok = n > 0;
    if (ok) done += static_cast<std::size_t>(n);
  }
  ok = ::fsync(fd) == 0 && ok;
  ok = ::close(fd) == 0 && ok;
  ok = ok && ::rename(temp.c_str(), out.c_str()) == 0;
  const int folder = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  ok = ok && folder >= 0 && ::fsync(folder) == 0;
  if (folder >= 0) ::close(folder);
  return ok;
}

void XmitFileWriteAgainstBare(benchmark::State& state) {
  bench::ScratchFolder folder("xmit-write");
  const std::string bytes = BuildXmitRecords(0, FilledReturn(), Table()).bytes;
  const fs::path out = folder.path / "77777777.7XT", temp = folder.path / "77777777.7XT.bare";
  std::string reason;
  bench::TimeAgainstBare(
      state, [&] { return ReplaceFile(SystemFiles(), out, bytes, &reason); },
      [&] { return BareReplace(temp, out, folder.path, bytes); }, "cannot write the file");
  state.counters["file_bytes"] = static_cast<double>(bytes.size());
}
BENCHMARK(XmitFileWriteAgainstBare)->Unit(benchmark::kMicrosecond)->UseManualTime();

void BuildXmitFileFilled(benchmark::State& state) {
  bench::ScratchFolder folder("xmit");
  const ReturnImage image = FilledReturn();
  const fs::path out = folder.path / "77777777.7XT";
  std::string reason;
  for (auto _ : state) {
    if (!BuildXmitFile(0, image, Table(), out, {}, &reason)) {
      state.SkipWithError(("cannot write the file: " + reason).c_str());
      break;
    }
  }
  std::error_code ec;
  state.counters["file_bytes"] = static_cast<double>(fs::file_size(out, ec));
}
BENCHMARK(BuildXmitFileFilled)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
