// Arithmetic advice: each line of the return's forms that does not hold
// what the form's own arithmetic gives from the lines it names (the table
// of forms/line_arithmetic.h), said in one sentence:
//
//   Form 1040EZ line 3 holds 28000; line 1 plus line 2 is 28500 + 620 = 29120.
//
// Advice is never an error: it is not counted, never goes into the error
// file and never keeps a transmission file from being built.  Values are
// read as the checks read amounts, a loss (a trailing minus) counting
// negative; a blank line counts 0, so a form left blank gives no advice.
#pragma once

#include <string>
#include <vector>

#include "core/return_fields.h"

namespace vantrel {

struct Advice {
  int field;         // the line that does not agree, in the copy concerned
  std::string text;  // the sentence, ending in a full stop
};

// The advice of the check run of `formType` (0 Form 1040 with its
// schedules, 1 Form 1040A with Schedule 1, 2 Form 1040EZ), in table order,
// copy by copy.
std::vector<Advice> ArithmeticAdvice(const ReturnFields& fields, int formType);

}  // namespace vantrel
