// The one-second tick: it counts whole seconds of clock time while armed.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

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

// A keyboard that notes how long each wait may last.
class LimitRecorder : public Keyboard {
 public:
  Key Poll() override { return Key::None(); }
  Key Wait(std::optional<std::chrono::milliseconds> limit) override {
    limits.push_back(limit ? limit->count() : -1);
    return Key::None();
  }
  std::vector<long long> limits;  // -1: no limit
};

TEST(Tick, WaitsWakeOnlyForTheNextWholeSecond) {
  struct Case {
    const char* id;
    bool armed;
    std::int64_t sinceTick;  // ms since the last counted second
    std::optional<std::int64_t> askedMs;
    long long limit;
  };
  const Case cases[] = {
      {"not armed: no limit at all", false, 300, std::nullopt, -1},
      {"not armed: the caller's limit", false, 300, 45000, 45000},
      {"armed: the rest of the second", true, 300, std::nullopt, 700},
      {"armed: a shorter limit of the caller", true, 300, 200, 200},
      {"armed: a second already due", true, 1500, std::nullopt, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    FakePlatform fake;
    LimitRecorder keyboard;
    Program p(Platform{fake.screen, fake.display, keyboard, fake.clock, fake.speaker, fake.shell,
                       fake.printer, fake.serial});
    if (c.armed) ArmTick(p);
    fake.clock.Advance(c.sinceTick);
    EXPECT_TRUE(NextKey(p, c.askedMs).IsNone());
    EXPECT_EQ(keyboard.limits, std::vector<long long>{c.limit});
    EXPECT_EQ(p.st.SecondsCounter, c.armed ? c.sinceTick / 1000 : 0);
    EXPECT_EQ(fake.display.presents, 1);
  }
}

}  // namespace
}  // namespace vantrel
