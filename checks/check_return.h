// A check run over a return file as the main menu and the vntcheck tool both
// make it: the return is read from its open channel once, the check of the
// form type runs over that image, and the only writes (the left-justified
// street and city) go on to the file.
#pragma once

#include <string>
#include <vector>

#include "checks/check_run.h"
#include "core/field_params.h"
#include "core/return_file.h"

namespace vantrel {

struct CheckResult {
  std::vector<std::string> errors;  // the error list, in the order added
  bool writeFailed = false;         // the street or city could not be written back
};

// Form type 0 Form 1040, 1 Form 1040A, 2 Form 1040EZ.  `onCount` hears the
// new count after each message.
CheckResult CheckReturn(const FieldParamFile& table, ReturnChannel& channel, int formType,
                        CheckRun::CountListener onCount = {});

}  // namespace vantrel
