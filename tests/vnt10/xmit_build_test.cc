// The main menu's "3" on a return that passes its checks: the transmission
// file is built and recorded in XmitList, once however often the return is
// rebuilt; a file that cannot be written is shown, waits for a key and is
// not recorded, so "4" and "5" still beep.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/directory_scan.h"
#include "core/program.h"
#include "core/return_fields.h"
#include "tests/support/fixtures.h"
#include "tests/support/return_cases.h"
#include "vnt10/main_menu.h"

namespace vantrel {
namespace {

namespace fs = std::filesystem;

class XmitBuildMenu : public ::testing::Test {
 protected:
  void SetUp() override {
    t.UseRealData();
    ReturnImage image(t.p().fieldParams);
    for (const auto& [n, text] : testing::CleanForm1040()) image.Write(n, text);
    std::string reason;
    ASSERT_TRUE(image.SaveFile(t.folder.path() / "12345678.9RT", &reason)) << reason;
    ListReturns(t.p());
    ASSERT_EQ(t.p().st.ReturnCount, 1);
  }
  // "3", form type 0 and the first return of the list.
  void Validate() { t.keys().Type("30").Enter(); }
  testing::TestProgram t;
};

TEST_F(XmitBuildMenu, ABuiltFileIsRecordedOnceAndPrintingNoLongerBeeps) {
  Validate();
  t.keys().Then([&] {
    EXPECT_TRUE(fs::is_regular_file(t.folder.path() / "12345678.9XT"));
    EXPECT_EQ(t.p().st.XmitCount, 1);
    EXPECT_EQ(t.p().st.XmitList[1], "12345678.9XT");
    EXPECT_FALSE(t.p().channel.IsOpen());
    EXPECT_EQ(t.Row(6, 28, 44), "Your Choices Are:");
  });
  Validate();
  t.keys().Then([&] { EXPECT_EQ(t.p().st.XmitCount, 1); });
  // "4" now opens the list of transmission files instead of beeping.
  t.keys().Type("4").Then([&] { EXPECT_EQ(t.fake.speaker.beeps, 0); }).Escape();
  t.keys().Type("6");
  MainMenu(t.p());
  EXPECT_TRUE(t.keys().Done());
}

TEST_F(XmitBuildMenu, AFileThatCannotBeWrittenIsShownAndNotRecorded) {
  const fs::path xt = t.folder.path() / "12345678.9XT";
  fs::create_directory(xt);
  Validate();
  t.keys().Then([&] {
    EXPECT_EQ(t.Row(24, 1, 60), "Xmit File 12345678.9XT Could Not Be Written: Is a directory ");
    EXPECT_EQ(t.Row(25, 1, 25), "Touch Any Key to Continue");
  });
  t.keys().Type(" ").Then([&] {
    EXPECT_EQ(t.p().st.XmitCount, 0);
    EXPECT_TRUE(fs::is_directory(xt));
    EXPECT_EQ(t.Row(23), std::string(80, ' '));  // nothing was built
  });
  t.keys().Type("4").Then([&] { EXPECT_EQ(t.fake.speaker.beeps, 1); });
  t.keys().Type("6");
  MainMenu(t.p());
  EXPECT_TRUE(t.keys().Done());
}

TEST_F(XmitBuildMenu, ABuildAndAPrintJobThatWentThroughAreToldOnRow23UntilTheNextKey) {
  fs::copy_file(testing::RealDataDir() / "8453.dat", t.folder.path() / "8453.dat");
  std::vector<std::string> withLine;
  auto screen = [&] {
    std::vector<std::string> rows;
    for (int row = 1; row <= 25; ++row) rows.push_back(t.Row(row));
    return rows;
  };
  auto expectLineThenGone = [&](const std::string& line) {
    t.keys().Then([&, line] {
      EXPECT_EQ(t.Row(23), line + std::string(80 - line.size(), ' '));
      withLine = screen();
    });
    // A key the menu does nothing with takes the line away, and only it.
    t.keys().Type("x").Then([&] {
      std::vector<std::string> now = screen();
      EXPECT_EQ(now[22], std::string(80, ' '));
      now[22] = withLine[22];
      EXPECT_EQ(now, withLine);
    });
  };
  Validate();
  expectLineThenGone("12345678.9XT built");
  t.keys().Type("4").Enter();
  expectLineThenGone("12345678.9XT printed to LPT1");
  // A job that fails tells its fault and nothing more.
  t.keys().Then([&] { t.fake.printer.failOpen = PrinterError::kOutOfPaper; });
  t.keys().Type("4").Enter().Type(" ").Then([&] {
    EXPECT_EQ(t.Row(6, 28, 44), "Your Choices Are:");
    EXPECT_EQ(t.Row(23), std::string(80, ' '));
  });
  t.keys().Type("6");
  MainMenu(t.p());
  EXPECT_TRUE(t.keys().Done());
}

}  // namespace
}  // namespace vantrel
