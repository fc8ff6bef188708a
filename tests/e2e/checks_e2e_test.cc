// "3) Validate & Build an Xmit File" end to end in a real terminal (tmux,
// 80 x 25): a blank return checked as Form 1040 with its report on the
// screen and on a file printer, and a clean return stamped with the build
// date and time.
#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "core/field_params.h"
#include "core/return_fields.h"
#include "platform/read_file.h"
#include "tests/e2e/tmux_session.h"
#include "tests/support/fixtures.h"
#include "tests/support/return_cases.h"

namespace vantrel {
namespace {

namespace fs = std::filesystem;
using testing::TempFolder;
using testing::TmuxSession;

const std::vector<std::string>& kBlankForm1040Messages = testing::BlankForm1040Messages();

// The terminal shows no trailing blanks.
std::string TrimRight(std::string text) {
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

class ValidateE2e : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::CopyDataSet(folder.path());
    table.Open(folder.path() / "FORM.DAT");
  }
  void WriteReturn(const std::vector<std::pair<int, std::string>>& fields) {
    ReturnImage image(table);
    for (const auto& [n, text] : fields) image.Write(n, text);
    std::string reason;
    ASSERT_TRUE(image.SaveFile(folder.path() / "12345678.9RT", &reason)) << reason;
  }
  std::unique_ptr<TmuxSession> StartAtMenu() {
    auto s = std::make_unique<TmuxSession>(folder.path(), VANTREL_VNT10_PATH);
    EXPECT_TRUE(s->ToMainMenu());
    return s;
  }
  // "3", the form type, and the first return of the list.
  void Validate(TmuxSession& s, const std::string& formType) {
    s.Type("3");
    ASSERT_TRUE(s.WaitForRow(14, "Create Xmit File Using:"));
    ASSERT_TRUE(s.WaitForRow(15, "(0)1040,  (1)1040A,  (2)1040EZ"));
    s.Type(formType);
    ASSERT_TRUE(s.WaitForRow(5, "12345678.9RT"));
    s.Keys("Enter");
  }
  std::string Field(int n) {
    const FieldParam& f = table.Read(n);
    return ReadWholeFile(folder.path() / "12345678.9RT").value_or("").substr(f.position - 1, f.length);
  }
  TempFolder folder;
  FieldParamFile table;
};

TEST_F(ValidateE2e, BlankReturnAsForm1040ReportedOnScreenAndOnPrinter) {
  WriteReturn({});
  folder.Write("VANTREL.INI", "[printer]\nlpt1 = " + (folder.path() / "errors.prn").string() + "\n");
  auto s = StartAtMenu();

  Validate(*s, "0");
  ASSERT_TRUE(s->WaitForRow(20, "Print Errors Encountered to (S)creen or (P)rinter"));
  // The count grew in place: its two digits stand at columns 33 and 34.
  EXPECT_EQ(TrimRight(s->Row(23)), "Number of Errors Encountered:   10");
  EXPECT_TRUE(fs::exists(folder.path() / "12345678.9ER"));
  s->Type("s");
  ASSERT_TRUE(s->WaitForRow(23, "Touch any Key to Continue"));
  for (std::size_t i = 0; i < kBlankForm1040Messages.size(); ++i)
    EXPECT_EQ(TrimRight(s->Row(3 + static_cast<int>(i))), TrimRight(kBlankForm1040Messages[i]));
  EXPECT_EQ(s->Row(13).find_first_not_of(' '), std::string::npos) << s->Row(13);
  s->Type(" ");
  ASSERT_TRUE(s->WaitFor("Your Choices Are:"));
  EXPECT_FALSE(fs::exists(folder.path() / "12345678.9ER"));

  Validate(*s, "0");
  ASSERT_TRUE(s->WaitForRow(20, "Print Errors Encountered to (S)creen or (P)rinter"));
  s->Type("P");
  ASSERT_TRUE(s->WaitFor("Your Choices Are:"));
  std::string expected = "Errors Encountered for Tax Return File: 12345678.9RT\r\n" + std::string(79, '=') + "\r\n";
  for (const std::string& m : kBlankForm1040Messages) expected += m + "\r\n";
  expected += "\f";
  EXPECT_EQ(ReadWholeFile(folder.path() / "errors.prn").value_or(""), expected);
  EXPECT_FALSE(fs::exists(folder.path() / "12345678.9ER"));

  s->Type("6");
  ASSERT_TRUE(s->WaitExit());
}

std::string Stamp(const char* format) {
  const std::time_t now = std::time(nullptr);
  char text[16];
  std::strftime(text, sizeof text, format, std::localtime(&now));
  return text;
}

TEST_F(ValidateE2e, CleanReturnIsStampedWithTheBuildDateAndTime) {
  WriteReturn({{347, "JOHN"}, {348, "DOE"}, {350, "123456789"}, {351, "   1 MAIN ST"}, {352, "ALBANY"},
               {353, "NY"}, {354, "12208"}, {356, "X"}});
  auto s = StartAtMenu();
  const std::string dayBefore = Stamp("%m%d%y");
  const std::string timeBefore = Stamp("%H%M%S");
  Validate(*s, "2");
  // What follows the checks of a clean return (the build) may end with a
  // message to acknowledge before the menu comes back.
  bool menu = false;
  for (int tries = 0; tries < 40 && !menu; ++tries) {
    menu = s->WaitFor("Your Choices Are:", std::chrono::milliseconds(250));
    if (!menu && s->WaitFor("Touch Any Key to Continue", std::chrono::milliseconds(1))) s->Type(" ");
  }
  ASSERT_TRUE(menu);
  const std::string dayAfter = Stamp("%m%d%y");
  const std::string timeAfter = Stamp("%H%M%S");

  const std::string date = Field(4).substr(0, 6);
  const std::string time = Field(5).substr(0, 6);
  EXPECT_TRUE(date == dayBefore || date == dayAfter) << date;
  // The same day: the stamp lies between the two readings of the clock.
  if (dayBefore == dayAfter) {
    EXPECT_GE(time, timeBefore);
    EXPECT_LE(time, timeAfter);
  }
  EXPECT_EQ(Field(351).substr(0, 10), "1 MAIN ST ");
  EXPECT_FALSE(fs::exists(folder.path() / "12345678.9ER"));
  s->Type("6");
  ASSERT_TRUE(s->WaitExit());
}

}  // namespace
}  // namespace vantrel
