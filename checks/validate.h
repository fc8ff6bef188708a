// The check run as the main menu's "Validate & Build an Xmit File" works
// it: the run over the open return with the count growing on row 23, the
// error file of a failing run and its report on screen or printer, and the
// build stamp of a return that passed.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vantrel {

struct Program;

// What a check run found: the error list, in the order the rules ran; its
// size is the run's ErrorCount.
struct CheckOutcome {
  std::vector<std::string> errors;
  bool Passed() const { return errors.empty(); }
};

// Runs the check of `formType` (0 Form 1040, 1 Form 1040A, 2 Form 1040EZ)
// over the open return: the return is read once, the left-justified street
// and city are written back through the channel, "Number of Errors
// Encountered:   0" stands on row 23 and the count is rewritten at column 33
// after each message.  With errors writes the error file (a failure to
// write it, or the return, is shown and waits for a key); without errors
// removes an older error file of the return.
CheckOutcome CheckOpenReturn(Program& p, int formType);

// Stamps the build date (MMDDYY) and time (HHMMSS) into the open return's
// build-stamp fields (forms/stamps.h).
void StampBuildTime(Program& p);

// The report of a failing run of return `returnName`: offers "Print Errors
// Encountered to (S)creen or (P)rinter" and shows the list in the scrolling
// window of rows 3 to 20 or prints it on LPT1; the error file is deleted
// once the report is done.  Escape, or a printer that fails, keeps the error
// file.
void ErrorReport(Program& p, std::string_view returnName, const std::vector<std::string>& errors);

}  // namespace vantrel
