// The jobs of a printer file that holds many (a file printer appends every
// job to the same file): a job begins where the print engine's opening bytes
// stand, except where they close a Form 8453 (print/print_output.h).  Bytes
// before the first opening (a job of guideprt or an error report printed
// first) are a job of their own; such jobs printed later belong to the job
// before them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vantrel {

// The jobs in file order; none for an empty file.
std::vector<std::string_view> SplitJobs(std::string_view file);

// What --list tells of a job.
struct JobSummary {
  int pages = 0;
  // The first printed line that holds a letter or a digit, as UTF-8, with
  // its rules (box characters) and runs of blanks made one blank; empty
  // when no such line was printed.
  std::string firstLine;
};

JobSummary Summarize(std::string_view job);

}  // namespace vantrel
