// What a run that never finished left in the working folder goes when VNT10
// starts: a customer file (it holds a card number) and the temporary files
// of writes cut short, first thing, even when the start-up itself fails;
// other files stay.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/startup_fault.h"
#include "tests/support/fixtures.h"
#include "tests/support/keyscript.h"
#include "vnt10/main_menu.h"

namespace vantrel {
namespace {

TEST(StartUp, RemovesACustomerFileLeftBehind) {
  testing::TestProgram t;
  testing::FormDatBuilder b;
  for (int k = 0; k < 7; ++k) b.Header();
  b.Field("F1040S1", "[010]", 3, 5, " N-", 9);
  t.folder.Write("FORM.DAT", b.Bytes());
  t.folder.Write("SCREENS.DAT", testing::ScreensDat(132));
  t.folder.Write("12345678.9CL", "JOHN\r\n...\r\n4111-1111\r\n");
  t.folder.Write("12345678.9RT", std::string(66975, ' '));
  t.folder.Write("12345678.9XT", "x");
  t.keys().Type("t").Type("c").Then([&] {
    EXPECT_FALSE(std::filesystem::exists(t.folder.path() / "12345678.9CL"));
  });
  t.keys().Type("6");
  Startup(t.p());
  EXPECT_TRUE(std::filesystem::exists(t.folder.path() / "12345678.9RT"));
  EXPECT_TRUE(std::filesystem::exists(t.folder.path() / "12345678.9XT"));
  EXPECT_EQ(t.p().st.ReturnCount, 1);
}

TEST(StartUp, LeftoversGoFirstEvenWhenTheStartFails) {
  struct Case {
    const char* name;
    bool removed;
  };
  const Case files[] = {
      {"12345678.9CL", true},          // a call's customer file
      {"12345678.9RT.a1B2c3", true},   // a return being made
      {"12345678.9XT.WWFq52", true},   // a transmission file being built
      {"12345678.9ER.Zz09Yy", true},   // an error file being written
      {"12345678.9ER.new", true},      // an error file of earlier versions
      {"12345678.9RT", false},
      {"12345678.9XT", false},
      {"12345678.9XT.WWFq5", false},   // not the pattern: five characters
      {"12345678.9XT.WWF-52", false},
      {"12345678.9CL.a1B2c3", false},  // customer files are never made that way
      {"NOTES.TXT.backup", false},
      {"letter.a1B2c3", false},
  };
  // A start without its screen library fails at once.
  for (const bool screensThere : {true, false}) {
    SCOPED_TRACE(screensThere ? "a start that works" : "SCREENS.DAT missing");
    testing::TestProgram t;
    testing::FormDatBuilder b;
    for (int k = 0; k < 7; ++k) b.Header();
    t.folder.Write("FORM.DAT", b.Bytes());
    if (screensThere) t.folder.Write("SCREENS.DAT", testing::ScreensDat(132));
    for (const Case& c : files) t.folder.Write(c.name, "x");
    t.keys().Type("tc6");
    if (screensThere)
      Startup(t.p());
    else
      EXPECT_THROW(Startup(t.p()), StartupFault);
    for (const Case& c : files)
      EXPECT_EQ(std::filesystem::exists(t.folder.path() / c.name), !c.removed) << c.name;
  }
}

}  // namespace
}  // namespace vantrel
