// What turning a printer job into a PDF costs, for the real print job of a
// Form 1040 return with every field filled: the job the print engine sends
// to a file printer (benchmarks/fixtures.h), every form's pages and both
// pages of Form 8453.
//
//   JobPdf       the layout and the PDF written by the library vntpdf and
//                vntprint --pdf use, per job
//   VntpdfTool   build/tools/vntpdf run on the job file, start to end
//
// Counters: pages, s_per_page (the time of the job over its pages),
// job_bytes, pdf_bytes.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "benchmarks/fixtures.h"
#include "tools/vntpdf/pdf_job.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using vantrel::bench::FullReturnPrintJob;
using vantrel::bench::ScratchFolder;

void SetPageCounters(benchmark::State& state, int pages, std::size_t jobBytes, const fs::path& pdf) {
  std::error_code ec;
  state.counters["pages"] = pages;
  state.counters["job_bytes"] = static_cast<double>(jobBytes);
  state.counters["pdf_bytes"] = static_cast<double>(fs::file_size(pdf, ec));
  // The time of one job over its pages, in seconds.
  state.counters["s_per_page"] = benchmark::Counter(
      pages, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void JobPdf(benchmark::State& state) {
  std::string reason;
  const std::string job = FullReturnPrintJob(&reason);
  if (job.empty()) {
    state.SkipWithError(reason.c_str());
    return;
  }
  ScratchFolder folder("jobpdf");
  const fs::path out = folder.path / "job.pdf";
  int pages = 0;
  for (auto _ : state) {
    const vantrel::PdfResult r = vantrel::WriteJobPdf(job, out);
    if (!r.ok) {
      state.SkipWithError(r.error.c_str());
      return;
    }
    pages = r.pages;
  }
  SetPageCounters(state, pages, job.size(), out);
}
BENCHMARK(JobPdf)->Unit(benchmark::kMillisecond);

void VntpdfTool(benchmark::State& state) {
  std::string reason;
  const std::string job = FullReturnPrintJob(&reason);
  if (job.empty()) {
    state.SkipWithError(reason.c_str());
    return;
  }
  ScratchFolder folder("vntpdf");
  const fs::path jobFile = folder.path / "PRINTER.PRN", out = folder.path / "job.pdf";
  std::ofstream(jobFile, std::ios::binary) << job;
  // The pages, as the same library counts them.
  const vantrel::PdfResult counted = vantrel::WriteJobPdf(job, out);
  if (!counted.ok) {
    state.SkipWithError(counted.error.c_str());
    return;
  }
  const std::string tool = std::string(VANTREL_TOOLS_DIR) + "/vntpdf";
  char* argv[] = {const_cast<char*>(tool.c_str()), const_cast<char*>(jobFile.c_str()),
                  const_cast<char*>(out.c_str()), nullptr};
  posix_spawn_file_actions_t quiet;
  posix_spawn_file_actions_init(&quiet);
  posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
  for (auto _ : state) {
    pid_t pid = 0;
    int status = 0;
    if (posix_spawn(&pid, tool.c_str(), &quiet, nullptr, argv, environ) != 0 ||
        ::waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      state.SkipWithError("vntpdf failed");
      break;
    }
  }
  posix_spawn_file_actions_destroy(&quiet);
  SetPageCounters(state, counted.pages, job.size(), out);
}
BENCHMARK(VntpdfTool)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
