// vntpdf: a printer job written to a file (a file printer's PRINTER.PRN, or
// any job saved from LPT1) as PDF pages that look like the paper it would
// have come out on.
//
//   vntpdf JOBFILE OUT.pdf [--job N | --last]
//   vntpdf JOBFILE --list
//
// A file printer appends every job to its file: --job N takes the Nth job of
// the file alone, --last the last one, and --list prints each job's number,
// page count and first line (tools/vntpdf/job_list.h says where a job
// begins).  Without them the whole file is one run of paper.
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "tools/tool_options.h"
#include "tools/vntpdf/job_list.h"
#include "tools/vntpdf/pdf_job.h"

namespace {

constexpr int kDone = 0;
constexpr int kFailed = 1;

constexpr std::string_view kUsage =
    "usage: vntpdf JOBFILE OUT.pdf [--job N | --last]\n"
    "       vntpdf JOBFILE --list\n";

int Usage() { return vantrel::tools::WrongArguments(kUsage); }

int Fail(const std::string& message) {
  std::fprintf(stderr, "vntpdf: %s\n", message.c_str());
  return kFailed;
}

struct Args {
  std::vector<std::string> files;  // JOBFILE, OUT.pdf
  int job = 0;                     // --job N; 0 when not given
  bool last = false;
  bool list = false;
};

// A job number: decimal digits, 1 or more.
bool ParseNumber(std::string_view text, int& n) {
  if (text.empty() || text.size() > 6) return false;
  n = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
    n = n * 10 + (c - '0');
  }
  return n > 0;
}

bool ParseArgs(int argc, char** argv, Args& a) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--job") {
      if (i + 1 >= argc || a.job != 0 || !ParseNumber(argv[++i], a.job)) return false;
    } else if (arg == "--last") {
      if (a.last) return false;
      a.last = true;
    } else if (arg == "--list") {
      if (a.list) return false;
      a.list = true;
    } else if (arg.size() > 1 && arg[0] == '-') {
      return false;
    } else {
      a.files.emplace_back(arg);
    }
  }
  if (a.job != 0 && a.last) return false;
  if (a.list) return a.files.size() == 1 && a.job == 0 && !a.last;
  return a.files.size() == 2;
}

std::string Pages(int n) { return std::to_string(n) + (n == 1 ? " page" : " pages"); }

int List(const std::vector<std::string_view>& jobs) {
  for (std::size_t i = 0; i < jobs.size(); ++i) {
    const vantrel::JobSummary s = vantrel::Summarize(jobs[i]);
    std::printf("%zu: %s: %s\n", i + 1, Pages(s.pages).c_str(), s.firstLine.c_str());
  }
  return kDone;
}

}  // namespace

int main(int argc, char** argv) {
  if (int answered = vantrel::tools::AnswerHelpOrVersion(argc, argv, "vntpdf", kUsage); answered >= 0)
    return answered;
  Args a;
  if (!ParseArgs(argc, argv, a)) return Usage();
  const std::string& jobFile = a.files[0];
  std::string file, error;
  if (!vantrel::ReadJobFile(jobFile, file, error)) return Fail(error);

  std::string_view job = file;
  if (a.list || a.job != 0 || a.last) {
    const std::vector<std::string_view> jobs = vantrel::SplitJobs(file);
    if (a.list) return List(jobs);
    if (jobs.empty()) return Fail(jobFile + " holds no job");
    const std::size_t n = a.last ? jobs.size() : static_cast<std::size_t>(a.job);
    if (n > jobs.size())
      return Fail(jobFile + " holds " + std::to_string(jobs.size()) + (jobs.size() == 1 ? " job" : " jobs") +
                  "; there is no job " + std::to_string(n));
    job = jobs[n - 1];
  }
  const std::string& out = a.files[1];
  if (auto clash = vantrel::OutputReplacesInput(jobFile, out)) return Fail(*clash);
  const vantrel::PdfResult r = vantrel::WriteJobPdf(job, out);
  if (!r.ok) return Fail(r.error);
  std::printf("%s: %s\n", out.c_str(), Pages(r.pages).c_str());
  return kDone;
}
