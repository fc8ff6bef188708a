// What turning a printer job into a PDF costs, for a job the size of a fully
// populated Form 1040 return: 40 screens of the shipped screen library with
// every field area filled, three to a sheet, then both pages of Form 8453 in
// condensed print from the shipped template.
//
//   JobPdf       the layout and the PDF written by the library vntprint --pdf
//                uses, per job
//   VntpdfTool   build/tools/vntpdf run on the job file, start to end
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "tools/vntpdf/pdf_job.h"

namespace {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The job, as the print engine sends it.
std::string FullReturnJob() {
  const std::string screens = ReadFile(fs::path(VANTREL_RUN_DIR) / "SCREENS.DAT");
  const std::string form = ReadFile(fs::path(VANTREL_RUN_DIR) / "8453.dat");
  constexpr std::size_t kScreen = 1760, kLines = 21, kCols = 80, kRecord = 136;
  std::string job = "\x12\r\n";
  const int count = static_cast<int>(std::min<std::size_t>(40, screens.size() / kScreen));
  for (int s = 0; s < count; ++s) {
    std::string image = screens.substr(s * kScreen, kLines * kCols);
    bool inField = false;
    for (char& c : image) {  // every field area holds a value
      if (c == ']') inField = false;
      if (inField) c = '9';
      if (c == '[') inField = true;
    }
    job += image;
    if (s % 3 == 2 || s == count - 1) job += "\x0c\r\n";
  }
  job += "\x0f\r\n";
  for (std::size_t r = 0; r < 63 && (r + 1) * kRecord <= form.size(); ++r)
    job += form.substr(r * kRecord, kRecord) + "\r\n";
  job += "\x0c\r\n";
  for (std::size_t r = 63; r < 127 && (r + 1) * kRecord <= form.size(); ++r)
    job += form.substr(r * kRecord, kRecord) + "\r\r\n";
  job += "\x0c\r\n\x12\r\n";
  return job;
}

fs::path Scratch(const char* name) {
  return fs::temp_directory_path() / (std::string("vnt-bench-") + std::to_string(::getpid()) + name);
}

void JobPdf(benchmark::State& state) {
  const std::string job = FullReturnJob();
  const fs::path out = Scratch(".pdf");
  int pages = 0;
  for (auto _ : state) {
    const vantrel::PdfResult r = vantrel::WriteJobPdf(job, out);
    if (!r.ok) {
      state.SkipWithError(r.error.c_str());
      break;
    }
    pages = r.pages;
  }
  state.counters["pages"] = pages;
  state.counters["job_bytes"] = static_cast<double>(job.size());
  state.counters["pdf_bytes"] = static_cast<double>(fs::exists(out) ? fs::file_size(out) : 0);
  fs::remove(out);
}
BENCHMARK(JobPdf)->Unit(benchmark::kMillisecond);

void VntpdfTool(benchmark::State& state) {
  const fs::path jobFile = Scratch(".prn"), out = Scratch("-tool.pdf");
  {
    std::ofstream f(jobFile, std::ios::binary);
    f << FullReturnJob();
  }
  const std::string command = std::string(VANTREL_TOOLS_DIR) + "/vntpdf '" + jobFile.string() + "' '" +
                              out.string() + "' > /dev/null";
  for (auto _ : state) {
    if (std::system(command.c_str()) != 0) {
      state.SkipWithError("vntpdf failed");
      break;
    }
  }
  fs::remove(jobFile);
  fs::remove(out);
}
BENCHMARK(VntpdfTool)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
