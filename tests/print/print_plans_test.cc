// The plan tables against the form set: every field range a plan fills lies
// on the screen it is printed on, so no value lands on another screen's
// picture; every field the builder sends in a record has a place in that
// record's plan, so nothing transmitted is missing from the paper; every plan
// moves on to the next record or ends the job.
#include "print/print_plans.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/field_params.h"
#include "forms/form_table.h"
#include "forms/page_table.h"
#include "tests/support/fixtures.h"

namespace vantrel::print {
namespace {

TEST(PrintPlansTest, EveryFilledFieldStandsOnTheScreenItIsPrintedOn) {
  for (char type : {'0', '1', '2'}) {
    for (const PrintPlan& plan : PlanTable(type)) {
      int held = 0;  // the screen a 1040EZ second page is filled into
      for (const PlanStep& step : plan.steps) {
        int screen = step.screen;
        if (step.op == Op::kHoldNamed) held = step.screen;
        if (step.op == Op::kRefill) screen = held;
        if (step.first == 0) continue;
        for (int f = step.first; f <= step.last; ++f)
          EXPECT_EQ(ScreenOfField(f), screen) << type << " " << plan.form << " field " << f;
        for (int f : {step.nameFirst, step.nameLast, step.nameSuffix})
          if (f != 0) {
            EXPECT_EQ(ScreenOfField(f), screen) << type << " " << plan.form << " name field " << f;
          }
      }
    }
  }
}

// The fields a record's plan fills: for the return's first record the steps
// before its second record is read, for the second those after.
std::set<int> PlannedFields(char type, const XmitPage& page) {
  const std::string form = std::string(page.kind) + " " + std::string(page.name.substr(0, 4));
  const std::string number = "0" + std::to_string(page.page);
  const bool ret = page.kind == "RET";
  const PrintPlan* plan = FindPlan(PlanTable(type), form, ret ? "01" : number, ret);
  std::set<int> fields;
  if (!plan) return fields;
  bool second = false;
  for (const PlanStep& step : plan->steps) {
    if (step.op == Op::kNext) second = true;
    if (ret && second != (page.page == 2)) continue;
    for (int f = step.first; f > 0 && f <= step.last; ++f) fields.insert(f);
    for (int f : {step.nameFirst, step.nameLast, step.nameSuffix})
      if (f != 0) fields.insert(f);
  }
  return fields;
}

TEST(PrintPlansTest, EveryTransmittedFieldHasAPlaceInItsRecordsPlan) {
  FieldParamFile table;
  table.Open(vantrel::testing::RealDataDir() / "FORM.DAT");
  for (int formType : {0, 1, 2}) {
    const char type = static_cast<char>('0' + formType);
    for (const XmitPage& page : TransmissionPages(formType)) {
      const std::set<int> planned = PlannedFields(type, page);
      // A Form 8606 of a Form 1040A return is sent but has no plan: the
      // job notes it and goes on.
      if (formType == 1 && page.name == "8606  ") {
        EXPECT_TRUE(planned.empty());
        continue;
      }
      for (int f = page.first; f <= page.last; ++f) {
        std::string tag = table.Read(f).xmitTag;
        if (tag.find_first_not_of(' ') == std::string::npos) continue;
        EXPECT_TRUE(planned.count(f)) << type << " " << page.kind << " " << page.name << " page "
                                      << page.page << ": field " << f << " " << tag;
      }
    }
  }
}

TEST(PrintPlansTest, EveryPlanEndsByMovingOnOrWithForm8453) {
  for (char type : {'0', '1', '2'}) {
    for (const PrintPlan& plan : PlanTable(type)) {
      Op last = Op::kStop;
      for (const PlanStep& step : plan.steps)
        if (step.op != Op::kStop) last = step.op;
      EXPECT_TRUE(last == Op::kEnd || last == Op::kForm8453) << type << " " << plan.form;
      EXPECT_EQ(plan.form == "SUM     ", last == Op::kForm8453) << type << " " << plan.form;
    }
  }
  EXPECT_TRUE(PlanTable('3').empty());
}

}  // namespace
}  // namespace vantrel::print
