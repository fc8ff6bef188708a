// "3) Validate & Build an Xmit File" of a filled Form 1040 return end to end
// in a real terminal (tmux, 80 x 25): a transmission file that cannot be
// written is reported under the last progress text and not recorded; once
// it can be written the build is silent, and `vntxmit show` reads the file.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <thread>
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

std::string TrimRight(std::string text) {
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

bool WaitForFile(const fs::path& path) {
  for (int i = 0; i < 200; ++i) {
    std::error_code ec;
    if (fs::is_regular_file(path, ec)) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return false;
}

std::string RunCommand(const std::string& command, int* status) {
  std::string out;
  FILE* p = ::popen(command.c_str(), "r");
  if (!p) return out;
  char buf[4096];
  for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, p)) > 0;) out.append(buf, n);
  const int st = ::pclose(p);
  *status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
  return out;
}

class XmitE2e : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::CopyDataSet(folder.path());
    table.Open(folder.path() / "FORM.DAT");
    ReturnImage image(table);
    for (const auto& [n, text] : testing::CleanForm1040()) image.Write(n, text);
    std::string reason;
    ASSERT_TRUE(image.SaveFile(folder.path() / "12345678.9RT", &reason)) << reason;
  }
  std::unique_ptr<TmuxSession> StartAtMenu() {
    auto s = std::make_unique<TmuxSession>(folder.path(), VANTREL_VNT10_PATH);
    EXPECT_TRUE(s->ToMainMenu());
    return s;
  }
  void Validate(TmuxSession& s) {
    s.Type("3");
    ASSERT_TRUE(s.WaitForRow(14, "Create Xmit File Using:"));
    s.Type("0");
    ASSERT_TRUE(s.WaitForRow(5, "12345678.9RT"));
    s.Keys("Enter");
  }
  TempFolder folder;
  FieldParamFile table;
};

TEST_F(XmitE2e, AFilledForm1040ReturnGetsItsTransmissionFile) {
  // A folder in the file's place: the build cannot replace it.
  const fs::path xt = folder.path() / "12345678.9XT";
  fs::create_directory(xt);
  auto s = StartAtMenu();
  Validate(*s);
  ASSERT_TRUE(s->WaitForRow(24, "Xmit File 12345678.9XT Could Not Be Written: Is a directory"))
      << s->Row(24);
  // The checks passed and every form was processed: the last text stays.
  EXPECT_EQ(TrimRight(s->Row(23)), "Processing Form 8606(s)");
  EXPECT_EQ(s->Row(25).substr(0, 25), "Touch Any Key to Continue");
  s->Type(" ");
  ASSERT_TRUE(s->WaitFor("Your Choices Are:"));
  EXPECT_TRUE(fs::is_directory(xt));

  fs::remove(xt);
  Validate(*s);
  ASSERT_TRUE(WaitForFile(xt));
  ASSERT_TRUE(s->WaitForRow(6, "Your Choices Are:"));
  EXPECT_EQ(TrimRight(s->Row(24)),
            "Use Cursor Keys to Highlight Option then Press Enter/Return");
  s->Type("6");
  ASSERT_TRUE(s->WaitExit());

  int status = -1;
  const std::string listing =
      RunCommand("cd '" + folder.path().string() + "' && '" + VANTREL_TEST_TOOLS_DIR + "/vntxmit' show 12345678.9XT",
          &status);
  EXPECT_EQ(status, 0) << listing;
  for (const char* line : {
           "record 1 at byte 0, length ",
           "  RET  form 1040  form type 0  page 1  SSN 123456789\n",
           "  [060]   \"JOHN & MARY<PUBLIC\"",
           "  [200]   \"JANE<PUBLIC\"",
           "  RET  form 1040  form type 0  page 2  SSN 123456789\n",
           "  FRM  form W-2  copy 01  page 1  SSN 123456789\n",
           "  [020]   \"ACME WIDGET CO\"",
           "  records 0004  W-2 01  W-2G 00  W-2P 00  schedules 00  forms 001\n",
           "  has W-2 1  page-two box 0",
       })
    EXPECT_NE(listing.find(line), std::string::npos) << line << "\n" << listing;
  // The file holds the three page records and the summary, nothing else.
  const std::string bytes = ReadWholeFile(xt).value_or("");
  EXPECT_EQ(bytes.find('\n'), std::string::npos);
  EXPECT_EQ(bytes.substr(bytes.size() - 227, 4), "0227");
}

}  // namespace
}  // namespace vantrel
