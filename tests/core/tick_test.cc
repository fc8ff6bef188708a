// The one-second tick: it counts whole seconds of clock time while armed.
#include <gtest/gtest.h>

#include "tests/support/fixtures.h"

namespace vantrel {
namespace {

TEST(Tick, CountsWholeSecondsOnlyWhileArmed) {
  testing::TestProgram t;
  Program& p = t.p();
  t.keys().Idle(10);
  t.fake.clock.Advance(5000);
  PollKey(p);  // not armed: nothing counts
  EXPECT_EQ(p.st.SecondsCounter, 0);

  ArmTick(p);
  t.fake.clock.Advance(999);
  PollKey(p);
  EXPECT_EQ(p.st.SecondsCounter, 0);
  t.fake.clock.Advance(1);
  PollKey(p);
  EXPECT_EQ(p.st.SecondsCounter, 1);
  t.fake.clock.Advance(2500);  // two whole seconds; the half carries over
  PollKey(p);
  EXPECT_EQ(p.st.SecondsCounter, 3);
  t.fake.clock.Advance(500);
  PollKey(p);
  EXPECT_EQ(p.st.SecondsCounter, 4);

  DisarmTick(p);
  t.fake.clock.Advance(10000);
  PollKey(p);
  EXPECT_EQ(p.st.SecondsCounter, 4);
}

}  // namespace
}  // namespace vantrel
