// The check run on the open return, with its count on the screen.  See
// validate.h.
#include "checks/validate.h"

#include "checks/check_return.h"
#include "checks/error_file.h"
#include "core/program.h"
#include "core/return_file.h"
#include "core/screen_library.h"
#include "forms/stamps.h"

namespace vantrel {

namespace {

constexpr int kCountRow = 23;
constexpr int kCountCol = 33;

}  // namespace

CheckOutcome CheckOpenReturn(Program& p, int formType) {
  const std::string& returnName = CurrentReturn(p);
  PrintAt(p, kCountRow, 1, "Number of Errors Encountered:   0");

  const CheckResult run = CheckReturn(p.fieldParams, p.channel, formType, [&](int count) {
    PrintAt(p, kCountRow, kCountCol, std::to_string(count));
  });
  if (run.writeFailed)
    Continue(p, "Cannot write the street and city back into " + returnName + ".");
  const std::string name = ErrorFileName(returnName);
  if (!run.errors.empty()) {
    std::string reason;
    if (!WriteErrorFile(p.PathOf(name), run.errors, &reason, p.io.files))
      Continue(p, "Cannot write the error file " + name + ": " + reason + ".");
  } else {
    // An error file kept from an earlier run (its report left with Escape)
    // no longer tells the truth about a return that now passes.
    DeleteErrorFile(p.PathOf(name), p.io.files);
  }
  return {run.errors};
}

void StampBuildTime(Program& p) {
  const DateTime now = p.io.clock.Now();
  WriteField(p, kBuildDateField, StampDate(now));
  WriteField(p, kBuildTimeField, StampTime(now));
}

}  // namespace vantrel
