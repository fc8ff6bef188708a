// "4) Print a Return + 8453" on the main menu: the file list, the job, the
// channels closed and the menu back; a beep when nothing can be printed.
#include <gtest/gtest.h>

#include "core/program.h"
#include "tests/print/print_support.h"
#include "tests/support/fixtures.h"
#include "vnt10/main_menu.h"

namespace vantrel {
namespace {

using testing::TestProgram;

// The return and its transmission file are both listed, since the menu needs both before it
// prints. The lists are filled from index 1.
void WriteBuiltReturn(TestProgram& t, const std::string& stamp) {
  t.UseRealData();
  std::filesystem::copy_file(testing::RealDataDir() / "8453.dat", t.folder.path() / "8453.dat");
  std::string rt(66975, ' ');
  // The stamp is the date of sending as month, day and year at offset 74: "010290" shows as
  // 01/02/90. An empty stamp leaves blanks there.
  rt.replace(74, stamp.size(), stamp);
  t.folder.Write("12345678.9RT", rt);
  t.folder.Write("12345678.9XT", print::testing::RetPage1('0', "[060]JOHN<DOE") +
                                     print::testing::RetPage2('0', "") + print::testing::Summary());
  ProgramState& st = t.p().st;
  st.ReturnCount = 1;
  st.ReturnList[1] = "12345678.9RT";
  st.XmitCount = 1;
  st.XmitList[1] = "12345678.9XT";
}

TEST(PrintMenuTest, FourPrintsThePickedFileEvenWhenAlreadySentAndReturnsToTheMenu) {
  TestProgram t;
  WriteBuiltReturn(t, "010290");  // sent on 2 January 1990
  t.keys().Type("4");
  // This check runs between two keys, so the row is read while the file list is still open.
  t.keys().Then([&] { EXPECT_EQ(t.Row(5, 28, 59), "12345678.9XT Xmitted on 01/02/90"); });
  t.keys().Enter();
  t.keys().Then([&] {
    EXPECT_EQ(t.fake.printer.jobs.size(), 1u);
    EXPECT_FALSE(t.fake.printer.open);
    EXPECT_FALSE(t.p().channel.IsOpen());
    EXPECT_EQ(t.Row(6, 28, 44), "Your Choices Are:");
  });
  // The 6 leaves the menu, so that MainMenu returns to the test.
  t.keys().Type("6");
  MainMenu(t.p());
  EXPECT_TRUE(t.keys().Done());
  EXPECT_EQ(t.fake.speaker.beeps, 0);
  EXPECT_NE(t.fake.printer.printed.find("JOHN"), std::string::npos);
}

TEST(PrintMenuTest, FourBeepsWithoutATransmissionFileOrWithoutAReturn) {
  // With 1 there is a return but no transmission file; with 0 it is the other way round, as
  // XmitCount stays 1. Either one missing is enough for the beep.
  for (int returns : {1, 0}) {
    TestProgram t;
    WriteBuiltReturn(t, "");
    if (returns == 1) t.p().st.XmitCount = 0;
    t.p().st.ReturnCount = returns;
    t.keys().Type("46");
    MainMenu(t.p());
    EXPECT_EQ(t.fake.speaker.beeps, 1) << returns;
    EXPECT_TRUE(t.fake.printer.jobs.empty()) << returns;
  }
}

}  // namespace
}  // namespace vantrel
