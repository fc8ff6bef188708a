// Writing the transmission file: the menu's build beside the open return, a
// rebuild giving the same bytes, the return left as it was (its transmission
// stamp above all).  How the file is replaced whole is tested with its
// routine (tests/platform/replace_file_unit_test.cc).
#include <gtest/gtest.h>

#include <filesystem>

#include "core/program.h"
#include "core/return_file.h"
#include "forms/page_table.h"
#include "forms/return_layout.h"
#include "forms/xmit_record.h"
#include "platform/fakes.h"
#include "tests/support/fixtures.h"
#include "tests/xmitfile/xmit_fixture.h"
#include "xmitfile/build_xmit_file.h"

namespace vantrel {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> FilesIn(const fs::path& dir) {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

TEST(XmitFileWrite, TheMenuBuildWritesBesideTheReturnAndLeavesTheReturnAsItWas) {
  testing::TestProgram t;
  t.UseRealData();
  Program& p = t.p();
  ASSERT_TRUE(CreateReturn(p, "12345678.9RT"));
  WriteField(p, 11, "123456789");
  WriteField(p, 9, "SMITH");
  WriteField(p, 4534, "250");
  // An earlier transmission's stamp.
  ASSERT_TRUE(p.channel.WriteBytes(static_cast<int>(returnfile::kStampDate), "122489093015"));
  const std::string before = p.channel.ReadBytes(1, static_cast<int>(returnfile::kFileSize));

  std::string reason;
  ASSERT_TRUE(BuildXmitFile(p, 0, &reason)) << reason;
  const std::string first = t.folder.Read("12345678.9XT");
  XmitFile file = SplitXmitFile(first);
  ASSERT_TRUE(file.ok) << file.fault;
  ASSERT_EQ(file.records.size(), 4u);
  EXPECT_EQ(file.records[2].text, "0045****[SCH A     01PG01 123456789][010]250#");
  EXPECT_EQ(p.channel.ReadBytes(1, static_cast<int>(returnfile::kFileSize)), before);
  EXPECT_TRUE(p.channel.IsOpen());
  // The last progress text stays on row 23.
  EXPECT_EQ(t.Row(23), "Processing Form 8606(s)" + std::string(57, ' '));

  ASSERT_TRUE(BuildXmitFile(p, 0, &reason)) << reason;
  EXPECT_EQ(t.folder.Read("12345678.9XT"), first);
  p.channel.Close();
  EXPECT_EQ(FilesIn(t.folder.path()),
            (std::vector<std::string>{"12345678.9RT", "12345678.9XT", "FORM.DAT", "SCREENS.DAT"}));
}

// Row 23 each time the screen reaches the terminal.
class Row23Display : public Display {
 public:
  void Present(const Screen& screen) override { rows.push_back(screen.RowText(23)); }
  std::vector<std::string> rows;
};

TEST(XmitFileWrite, EachProgressTextReachesTheTerminalAndCoversTheOneBefore) {
  FakePlatform fake;
  Row23Display display;
  testing::TempFolder folder;
  Program p(Platform{fake.screen, display, fake.keyboard, fake.clock, fake.speaker, fake.shell,
                     fake.printer, fake.serial},
            folder.path());
  p.fieldParams.Open(testing::RealDataDir() / "FORM.DAT");
  ASSERT_TRUE(CreateReturn(p, "12345678.9RT"));
  // The builder takes a return that names its taxpayer.
  ASSERT_TRUE(WriteField(p, KeyFieldsOf(0).primarySsn, "123456789"));
  // A longer text on the row before: the first progress text must cover it.
  PrintAt(p, 23, 1, std::string(80, '*'));
  std::vector<std::string> shown;
  testing::XmitFixture().Build(0, &shown);
  std::string reason;
  ASSERT_TRUE(BuildXmitFile(p, 0, &reason)) << reason;
  ASSERT_EQ(display.rows.size(), shown.size());
  std::string before(80, '*');
  for (std::size_t i = 0; i < shown.size(); ++i) {
    // The text, then what the row held past its end.
    std::string expected = shown[i] + before.substr(shown[i].size());
    EXPECT_EQ(display.rows[i], expected) << i;
    before = expected;
  }
  EXPECT_EQ(display.rows.front(), "Processing 1040 Page 1" + std::string(24, ' ') + std::string(34, '*'));
  // The longest text, Schedule SE's, reached column 46.
  EXPECT_EQ(display.rows.back(), "Processing Form 8606(s)" + std::string(23, ' ') + std::string(34, '*'));
}

TEST(XmitFileWrite, FormTypes1And2AreShownInThePlainColour) {
  for (int type : {1, 2}) {
    testing::TestProgram t;
    t.UseRealData();
    Program& p = t.p();
    ASSERT_TRUE(CreateReturn(p, "12345678.9RT"));
    ASSERT_TRUE(WriteField(p, KeyFieldsOf(type).primarySsn, "123456789"));
    Colour(p, 14, 1);
    std::string reason;
    ASSERT_TRUE(BuildXmitFile(p, type, &reason)) << reason;
    EXPECT_EQ(t.screen().At(23, 1).fg, 7) << type;
    EXPECT_EQ(t.screen().At(23, 1).bg, 0) << type;
  }
}

TEST(XmitFileWrite, TheFileIsNamedAfterTheReturn) {
  EXPECT_EQ(XmitFileName("12345678.9RT"), "12345678.9XT");
  EXPECT_EQ(XmitFileName("98765432.1RT  "), "98765432.1XT");
}

}  // namespace
}  // namespace vantrel
