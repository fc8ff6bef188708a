// A check run over a return file as the main menu and the vntcheck tool both
// make it: the return is read from its open channel once, the check of the
// form type runs over that image, and the only writes (the left-justified
// street and city) go on to the file.  The review of data entry runs the
// same check without writing, and with the arithmetic advice.
#pragma once

#include <string>
#include <vector>

#include "checks/arithmetic_advice.h"
#include "checks/check_run.h"
#include "core/field_params.h"
#include "core/return_file.h"

namespace vantrel {

struct CheckResult {
  std::vector<std::string> errors;  // the error list, in the order added
  std::vector<int> fields;          // the field each message is about, in the same order
  std::vector<Advice> advice;       // when asked for; never part of the errors
  bool writeFailed = false;         // the street or city could not be written back
};

struct CheckOptions {
  // The left-justified street and city go into the file; a review leaves
  // the file as it is (the messages are the same either way).
  bool writeBack = true;
  bool advice = false;  // the arithmetic advice, after the rules
};

// Form type 0 Form 1040, 1 Form 1040A, 2 Form 1040EZ.  `onCount` hears the
// new count after each message.
CheckResult CheckReturn(const FieldParamFile& table, ReturnChannel& channel, int formType,
                        CheckRun::CountListener onCount = {}, CheckOptions options = {});

}  // namespace vantrel
