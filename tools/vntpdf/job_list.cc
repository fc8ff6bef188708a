// The jobs of a printer file.  See job_list.h.
#include "tools/vntpdf/job_list.h"

#include <algorithm>
#include <cctype>

#include "platform/box_lines.h"
#include "platform/cp437.h"
#include "platform/paper_layout.h"
#include "print/print_output.h"

namespace vantrel {
namespace {

// Whether the opening bytes at `at` begin a job: not when they are the end
// of the closing bytes of a Form 8453.
bool BeginsJob(std::string_view file, std::size_t at) {
  const std::size_t feed = print::kJobClosing.size() - print::kJobOpening.size();
  return at < feed || file.substr(at - feed, print::kJobClosing.size()) != print::kJobClosing;
}

bool IsLetterOrDigit(std::uint8_t ch) { return ch < 128 && std::isalnum(ch); }

}  // namespace

std::vector<std::string_view> SplitJobs(std::string_view file) {
  std::vector<std::size_t> starts;
  if (!file.empty()) starts.push_back(0);
  for (std::size_t at = file.find(print::kJobOpening); at != std::string_view::npos;
       at = file.find(print::kJobOpening, at + 1)) {
    if (at > 0 && BeginsJob(file, at)) starts.push_back(at);
  }
  std::vector<std::string_view> jobs;
  for (std::size_t i = 0; i < starts.size(); ++i) {
    const std::size_t end = i + 1 < starts.size() ? starts[i + 1] : file.size();
    jobs.push_back(file.substr(starts[i], end - starts[i]));
  }
  return jobs;
}

JobSummary Summarize(std::string_view job) {
  const std::vector<PrintedSheet> sheets = LayOutJob(job);
  JobSummary summary;
  summary.pages = static_cast<int>(sheets.size());
  for (const PrintedSheet& sheet : sheets) {
    // The sheet's first line with a letter or a digit on it.
    int line = paper::kLinesPerSheet;
    for (const PrintedChar& c : sheet.chars)
      if (IsLetterOrDigit(c.ch)) line = std::min(line, c.line);
    if (line == paper::kLinesPerSheet) continue;
    std::vector<PrintedChar> chars;
    for (const PrintedChar& c : sheet.chars)
      if (c.line == line) chars.push_back(c);
    std::stable_sort(chars.begin(), chars.end(),
                     [](const PrintedChar& a, const PrintedChar& b) { return a.x < b.x; });
    std::string text;
    int nextX = 0;  // where a character follows the one before without a gap
    for (const PrintedChar& c : chars) {
      if (c.x < nextX && !text.empty()) continue;  // printed over: the first stays
      const bool rule = BoxArmsOf(c.ch).has_value();
      if (!text.empty() && (rule || c.x > nextX) && text.back() != ' ') text += ' ';
      if (!rule) text += Cp437ToUtf8(std::string(1, static_cast<char>(c.ch)));
      nextX = c.x + (c.condensed ? paper::kCondensedUnits : paper::kPicaUnits);
    }
    while (!text.empty() && text.back() == ' ') text.pop_back();
    summary.firstLine = text;
    break;
  }
  return summary;
}

}  // namespace vantrel
