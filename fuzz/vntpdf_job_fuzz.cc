// A printer file of any bytes as vntpdf reads it: laid out as sheets of
// paper, every character lands inside its sheet and there is at least one
// sheet; split into jobs, the jobs are the file again, in order, none of
// them empty, each summed up without fault.
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/support.h"
#include "platform/paper_layout.h"
#include "tools/vntpdf/job_list.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace vantrel;
  if (size > 64 * 1024) return 0;
  const std::string_view file = fuzz::AsText(data, size);
  const auto sheets = LayOutJob(file);
  if (sheets.empty()) __builtin_trap();
  std::size_t chars = 0;
  for (const auto& sheet : sheets) {
    chars += sheet.chars.size();
    for (const PrintedChar& c : sheet.chars)
      if (c.line < 0 || c.line >= paper::kLinesPerSheet || c.x < 0 || c.x >= paper::kWidthUnits)
        __builtin_trap();
  }
  if (chars > size) __builtin_trap();

  std::string joined;
  for (std::string_view job : SplitJobs(file)) {
    if (job.empty()) __builtin_trap();
    joined.append(job);
    if (Summarize(job).pages < 1) __builtin_trap();
  }
  if (joined != file) __builtin_trap();
  return 0;
}
