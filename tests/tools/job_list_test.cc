// Where the jobs of a printer file begin, and what --list says of each.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/vntpdf/job_list.h"

namespace vantrel {
namespace {

// Checks how a printer file is cut into jobs and how each job is summed up, using byte strings
// built from three pieces. The closing ends with the very bytes of the opening, so a splitter that
// cut at each opening would find one job too many per return. The first test compares the pieces
// from SplitJobs, the second the page count and title line from Summarize.
const std::string O = "\x12\r\n";            // the print engine's opening
const std::string C = "\x0c\r\n\x12\r\n";    // Form 8453's closing
const std::string kBreak = "\x0c\r\n";

TEST(JobList, JobsBeginWhereTheEngineOpensOne) {
  struct Case {
    const char* name;
    std::string file;
    std::vector<std::string> jobs;
  };
  // Together, the expected jobs of a case are its whole file, so no byte may be dropped between
  // them. O + "X" + C contains the opening's bytes twice yet is one job, while O + O is two.
  const std::vector<Case> cases = {
      {"an empty file holds no job", "", {}},
      {"bytes without an opening are one job", "TEXT\f", {"TEXT\f"}},
      {"one return", O + kBreak + "X" + C, {O + kBreak + "X" + C}},
      {"two returns: Form 8453's closing opens nothing",
       O + kBreak + "X" + C + O + kBreak + "Y" + C,
       {O + kBreak + "X" + C, O + kBreak + "Y" + C}},
      {"a job printed before the first return is a job of its own",
       "GUIDE\f" + O + "X" + C,
       {"GUIDE\f", O + "X" + C}},
      {"a return of an unknown type is its opening alone", O + O + kBreak + "X" + C, {O, O + kBreak + "X" + C}},
      {"a job stopped halfway ends where the next opens", O + kBreak + "X" + O + kBreak + "Y" + C,
       {O + kBreak + "X", O + kBreak + "Y" + C}},
      {"an error report after a return belongs to it", O + "X" + C + "ERRORS\f", {O + "X" + C + "ERRORS\f"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> jobs;
    for (std::string_view j : SplitJobs(c.file)) jobs.emplace_back(j);
    EXPECT_EQ(jobs, c.jobs);
  }
}

TEST(JobList, TheFirstLineIsTheFirstWithALetterOrDigitWithoutItsRules) {
  struct Case {
    const char* name;
    std::string job;
    int pages;
    std::string firstLine;
  };
  // The framed title has two form feeds but counts as one page, and its run of three spaces comes
  // out as one. In "AB\rCD EF" the return goes back to the first column: C and D fall on A and B,
  // which stay, and EF lands in columns four and five, giving "AB EF". "\x9a" is a literal of its
  // own because B and E are hex digits and would join the escape.
  const std::vector<Case> cases = {
      {"a framed title under the frame's top", O + kBreak + "\xc9\xcd\xcd\xbb\r\n\xba Form 1040   (1989) \xba\r\n" + C, 1,
       "Form 1040 (1989)"},
      {"a line written over itself keeps what was printed first", "AB\rCD EF", 1, "AB EF"},
      {"CP437 letters come out as UTF-8", "\x9a" "BER", 1, "\u00dc" "BER"},
      {"a job that prints no letter or digit", O + kBreak + "\xcd\xcd" + C, 1, ""},
      {"the first line may be on a later sheet", "---\f\r\nPAGE TWO", 2, "PAGE TWO"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const JobSummary s = Summarize(c.job);
    EXPECT_EQ(s.pages, c.pages);
    EXPECT_EQ(s.firstLine, c.firstLine);
  }
}

}  // namespace
}  // namespace vantrel
