// The plan tables against the form set: every field range a plan fills lies
// on the screen it is printed on, so no value lands on another screen's
// picture; every plan moves on to the next record or ends the job.
#include "print/print_plans.h"

#include <gtest/gtest.h>

#include "forms/form_table.h"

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
          if (f != 0) EXPECT_EQ(ScreenOfField(f), screen) << type << " " << plan.form << " name field " << f;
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
