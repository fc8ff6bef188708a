// A return built in memory for the check tests: a blank ReturnImage over the
// real FORM.DAT of the build, filled field by field, and the messages a rule
// group adds to a fresh run over it.
#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "checks/check_run.h"
#include "core/field_params.h"
#include "core/return_fields.h"
#include "tests/support/return_cases.h"

namespace vantrel::testing {

// FORM.DAT of the build's run folder, opened once for the test program.
const FieldParamFile& RealFieldTable();

using Messages = std::vector<std::string>;

// One row of a rule table: the fields set on a blank return and the
// messages the rule must add, in order.
struct RuleCase {
  const char* what;
  FieldValues fields;
  Messages messages;
};

class CheckFixture {
 public:
  CheckFixture() : image_(RealFieldTable()) {}
  explicit CheckFixture(const FieldValues& values) : CheckFixture() { Set(values); }

  CheckFixture& Set(int field, const std::string& text);
  CheckFixture& Set(const FieldValues& values);
  ReturnImage& Image() { return image_; }

  // The error list of a run of `rules` over the return.
  std::vector<std::string> Messages(const std::function<void(CheckRun&)>& rules);

 private:
  ReturnImage image_;
};

// Returns that pass every rule of their form's run and whose lines add up
// as the forms say (no arithmetic advice): the clean Form 1040 of
// tests/support/return_cases.h with the lines its totals come from, a joint
// Form 1040A with one W-2 carrying the tax withheld, and a single filer's
// Form 1040EZ.
FieldValues CleanReturn1040();
FieldValues CleanReturn1040A();
FieldValues CleanReturn1040EZ();

}  // namespace vantrel::testing
