// The stamp texts of a return file: two digits each, the year's last two.
#include <gtest/gtest.h>

#include "forms/stamps.h"

namespace vantrel {
namespace {

TEST(Stamps, TwoDigitsWithALeadingZeroOrTheLastTwo) {
  struct Case {
    int n;
    const char* text;
  };
  for (Case c : {Case{0, "00"}, Case{7, "07"}, Case{59, "59"}, Case{1989, "89"}, Case{2000, "00"}})
    EXPECT_EQ(TwoDigits(c.n), c.text) << c.n;
}

TEST(Stamps, DateIsMonthDayYearAndTimeIsHoursMinutesSeconds) {
  const DateTime t{1989, 12, 31, 9, 5, 0};
  EXPECT_EQ(StampDate(t), "123189");
  EXPECT_EQ(StampTime(t), "090500");
}

}  // namespace
}  // namespace vantrel
