// The value readings every rule uses: amounts, lengths and the 32-bit
// running totals.
#include "checks/values.h"

#include <cstdint>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "checks/check_run.h"
#include "tests/checks/return_fixture.h"

namespace vantrel::checks {
namespace {

// Checks how field text and amounts become the numbers and lengths that checks compare. Amount
// takes the number at the front of a text, the blank and trim helpers settle what counts as
// content, and RunningTotal rounds every sum to 32 bits and holds it inside that range. The last
// test adds messages to a CheckRun over the fixture's image and expects the messages, their fields
// and the counts passed to its callback to stay in step.
TEST(Values, AmountIsTheLeadingNumberOfTheTrimmedText) {
  const struct {
    const char* text;
    double amount;
  } cases[] = {
      {"", 0},          {"         ", 0},    {"  1234   ", 1234}, {"500-", 500},
      {"12A", 12},      {"ABC", 0},          {"100.4", 100.4},   {"-25", -25},
      {"+7", 7},        {"1,000", 1},        {".5", 0.5},        {"-", 0},
      {"3 4", 3},       {"007", 7},
  };
  // The comparison is exact, so "100.4" must read as the same double as the literal, not merely a
  // close one.
  for (const auto& c : cases) EXPECT_EQ(Amount(c.text), c.amount) << '"' << c.text << '"';
}

TEST(Values, BlankAndLengthIgnoreTrailingBlanksOnly) {
  EXPECT_TRUE(IsBlank(""));
  EXPECT_TRUE(IsBlank("    "));
  EXPECT_FALSE(IsBlank("  X "));
  EXPECT_EQ(Length("  AB  "), 4);
  EXPECT_EQ(Length("      "), 0);
  EXPECT_EQ(TrimTrailing("  AB  "), "  AB");
  EXPECT_EQ(Trim("  AB  "), "AB");
}

TEST(Values, RunningTotalRoundsAfterEachAddition) {
  const struct {
    std::vector<double> amounts;
    std::int32_t total;
  } cases[] = {
      {{10.6, 10.6}, 22},     // 11 + 10.6 = 21.6 -> 22 (21.2 rounded once would be 21)
      {{100.4, 100.4}, 200},  // 100 + 100.4 = 200.4 -> 200
      {{0.4, 0.4, 0.4}, 0},   // each sum rounds back to 0
      {{2.5}, 3},             // halves away from zero
      {{-2.5}, -3},
      {{}, 0},
  };
  for (const auto& c : cases) {
    RunningTotal t;
    for (double a : c.amounts) t.Add(a);
    EXPECT_EQ(t.Value(), c.total);
  }
}

TEST(Values, RunningTotalStaysAtTheLimitOfTheRange) {
  constexpr auto kMax = std::numeric_limits<std::int32_t>::max();
  constexpr auto kMin = std::numeric_limits<std::int32_t>::min();
  RunningTotal up;
  // Two additions give 1999999998, which still fits; the third would pass 2147483647, so from
  // there on the total must hold at the limit instead of wrapping.
  for (int i = 0; i < 5; ++i) up.Add(999999999);
  EXPECT_EQ(up.Value(), kMax);
  up.Add(-1);  // from the limit the total moves on normally
  EXPECT_EQ(up.Value(), kMax - 1);
  RunningTotal down;
  for (int i = 0; i < 5; ++i) down.Add(-999999999);
  EXPECT_EQ(down.Value(), kMin);
  EXPECT_EQ(Round32(1e300), kMax);
  // Converting a NaN to an integer is undefined in C++, so Round32 has to settle on 0 itself.
  EXPECT_EQ(Round32(std::numeric_limits<double>::quiet_NaN()), 0);
}

TEST(CheckRunList, KeepsEveryMessageInOrderPast100AndReportsEachCount) {
  testing::CheckFixture fixture;
  std::vector<int> shown;
  // The callback gets the new count with each added message, so shown[9] is 10.
  CheckRun run(fixture.Image(), [&](int count) { shown.push_back(count); });
  for (int i = 1; i <= 130; ++i) run.AddError("message " + std::to_string(i), 1000 + i);
  ASSERT_EQ(run.ErrorCount(), 130);
  EXPECT_EQ(run.ErrorList().front(), "message 1");
  EXPECT_EQ(run.ErrorList()[99], "message 100");
  EXPECT_EQ(run.ErrorList().back(), "message 130");
  // Each message keeps the field it was added with, in step with the list.
  ASSERT_EQ(run.ErrorFields().size(), 130u);
  EXPECT_EQ(run.ErrorFields().front(), 1001);
  EXPECT_EQ(run.ErrorFields()[99], 1100);
  EXPECT_EQ(run.ErrorFields().back(), 1130);
  ASSERT_EQ(shown.size(), 130u);
  EXPECT_EQ(shown[9], 10);
  EXPECT_EQ(shown.back(), 130);
}

}  // namespace
}  // namespace vantrel::checks
