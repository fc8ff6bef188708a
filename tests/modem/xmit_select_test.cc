// The transmission-file list: rescan, status texts, the highlight, and which
// choices are taken or refused for printing and for sending.
#include "modem/xmit_select.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "core/program.h"
#include "tests/support/fixtures.h"

namespace vantrel {
namespace {

using testing::TestProgram;

// A return file with `stamp` at bytes 75 onwards.
std::string ReturnWithStamp(const std::string& stamp) {
  std::string r(66975, ' ');
  // Byte 75 counted from 1 is offset 74. As many blanks are replaced as the stamp has characters,
  // so the length stays 66975, and an empty stamp leaves only blanks.
  r.replace(74, stamp.size(), stamp);
  return r;
}

// Tests that open the list script their keys and screen checks before calling xmitrec, because the
// call returns only once a key has ended the list. A check given to Then runs at its place among
// the keys, while the list is still up.
class XmitSelectTest : public ::testing::Test {
 protected:
  void AddPair(const std::string& base, const std::string& stamp) {
    t.folder.Write(base + "XT", "xmit records");
    t.folder.Write(base + "RT", ReturnWithStamp(stamp));
  }
  // With ReturnCount at 0, xmitrec would return at once and draw nothing.
  void Start() { t.p().st.ReturnCount = 1; }
  std::string Row(int row, int from = 1, int to = 80) { return t.Row(row, from, to); }
  TestProgram t;
};

// Only the first six characters, month, day and year, reach the text: 123189143000 gives 12/31/89
// and the rest is dropped. The stamps with NUL bytes are built with a length of 6, since a plain
// literal would end at its first NUL.
TEST(XmitStatusTextTest, StampShowsAsDateOrReady) {
  struct Case {
    std::string stamp;
    std::string text;
  } cases[] = {
      {"010290", " Xmitted on 01/02/90"},
      {"123189143000", " Xmitted on 12/31/89"},
      {"      ", " Ready for Xmit"},
      {std::string(6, '\0'), " Ready for Xmit"},
      {std::string("  \0 \0 ", 6), " Ready for Xmit"},
  };
  for (const auto& c : cases) EXPECT_EQ(XmitStatusText(c.stamp), c.text) << c.stamp;
}

TEST_F(XmitSelectTest, ListsEachFileWithItsStatusAndHelp) {
  AddPair("11111111.1", "010290");
  AddPair("22222222.2", "");
  Start();
  t.keys().Then([&] {
    EXPECT_EQ(Row(5, 28, 59), "11111111.1XT Xmitted on 01/02/90");
    EXPECT_EQ(Row(6, 28, 54), "22222222.2XT Ready for Xmit");
    EXPECT_EQ(t.screen().At(5, 28).fg, 15);
    EXPECT_EQ(t.screen().At(5, 28).bg, 3);
    EXPECT_EQ(t.screen().At(6, 28).fg, 3);
    // The name 11111111.1XT fills columns 28 to 39, so column 40 is where the status text begins.
    EXPECT_EQ(t.screen().At(5, 40).fg, 3);  // the status beside the highlight is plain
    EXPECT_EQ(Row(24, 1, 70),
              "Use Cursor Keys to Highlight Return to Xmit then Press Enter/Return.  ");
    EXPECT_EQ(t.screen().At(24, 56).fg, 15);
    EXPECT_EQ(Row(25, 1, 44), "Or Press ESCAPE to go back to previous menu.");
  });
  t.keys().Escape();
  EXPECT_EQ(xmitrec(t.p(), XmitPurpose::kTransmit), std::nullopt);
  EXPECT_EQ(t.p().st.XmitCount, 2);
}

TEST_F(XmitSelectTest, HelpLineNamesThePurpose) {
  AddPair("11111111.1", "");
  Start();
  t.keys().Then([&] {
    EXPECT_EQ(Row(24, 1, 71),
              "Use Cursor Keys to Highlight Return to print then Press Enter/Return.  ");
  });
  t.keys().Escape();
  EXPECT_EQ(xmitrec(t.p(), XmitPurpose::kPrint), std::nullopt);
}

TEST_F(XmitSelectTest, SentFileIsRefusedForSendingButTakenForPrinting) {
  AddPair("11111111.1", "010290");
  AddPair("22222222.2", "");
  for (XmitPurpose purpose : {XmitPurpose::kTransmit, XmitPurpose::kPrint}) {
    const bool printing = purpose == XmitPurpose::kPrint;
    SCOPED_TRACE(printing);
    // Both passes share one program, so the count must start again from 0.
    t.fake.speaker.beeps = 0;
    Start();
    // The highlight opens on the first file, the one already stamped 010290.
    t.keys().Enter();
    if (!printing) t.keys().Ext(80).Enter();  // the beep keeps the list: move on
    EXPECT_EQ(xmitrec(t.p(), purpose), printing ? "11111111.1XT" : "22222222.2XT");
    EXPECT_EQ(t.fake.speaker.beeps, printing ? 0 : 1);
    EXPECT_FALSE(t.p().channel.IsOpen());
  }
}

// Row 5 is the first file; 80 moves down and 72 up. With five files, 72 twice goes from row 5
// round to 9 and then to 8; with three, 80 three times passes 6 and 7 and ends at 5.
TEST_F(XmitSelectTest, HighlightWrapsAndTheChosenRowComesBack) {
  struct Case {
    int files;
    std::vector<std::uint8_t> moves;
    int row;
  } cases[] = {
      {1, {72}, 5}, {1, {80}, 5}, {3, {80, 80, 80}, 5}, {3, {72}, 7}, {3, {80, 80}, 7},
      {5, {72, 72}, 8},
  };
  for (const auto& c : cases) {
    // A fresh program and folder for each case keep the files of one case out of the next one's
    // list.
    TestProgram run;
    for (int k = 1; k <= c.files; ++k) {
      std::string base = std::string(8, static_cast<char>('0' + k)) + "." + std::to_string(k);
      run.folder.Write(base + "XT", "x");
      run.folder.Write(base + "RT", ReturnWithStamp(""));
    }
    run.p().st.ReturnCount = 1;
    for (auto m : c.moves) run.keys().Ext(m);
    run.keys().Then([&] {
      for (int r = 5; r < 5 + c.files; ++r)
        EXPECT_EQ(run.screen().At(r, 28).bg, r == c.row ? 3 : 0) << "row " << r;
      EXPECT_EQ(run.Row(c.row, 41, 54), "Ready for Xmit");  // status left as written
    });
    run.keys().Enter();
    // Row 5 holds file 1, so row 8 gives the digit 4 and the name 44444444.4XT.
    std::string want = std::string(8, static_cast<char>('0' + c.row - 4)) + "." +
                       std::to_string(c.row - 4) + "XT";
    EXPECT_EQ(xmitrec(run.p(), XmitPurpose::kTransmit), want);
  }
}

TEST_F(XmitSelectTest, OnlyFiveFilesAreListed) {
  for (int k = 1; k <= 7; ++k) AddPair(std::string(8, static_cast<char>('0' + k)) + ".1", "");
  Start();
  t.keys().Then([&] {
    EXPECT_EQ(Row(9, 28, 39), "55555555.1XT");
    EXPECT_EQ(Row(10, 28, 39), std::string(12, ' '));
  });
  t.keys().Escape();
  xmitrec(t.p(), XmitPurpose::kPrint);
  // The count stops at the five rows shown, though seven files are in the folder.
  EXPECT_EQ(t.p().st.XmitCount, 5);
}

TEST_F(XmitSelectTest, MissingReturnFileIsListedButNotSent) {
  // Only the XT file exists. With no stamp to read, it is listed as ready, and the refusal comes
  // only on Enter.
  t.folder.Write("33333333.3XT", "x");
  Start();
  t.keys().Then([&] { EXPECT_EQ(Row(5, 28, 54), "33333333.3XT Ready for Xmit"); });
  t.keys().Enter().Then([&] {
    EXPECT_EQ(Row(24, 1, 60), "Cannot open the return file 33333333.3RT; it cannot be sent.");
  });
  t.keys().Type("k").Then([&] {
    // The list stays, its help lines back.
    EXPECT_EQ(Row(24, 1, 38), "Use Cursor Keys to Highlight Return to");
  });
  t.keys().Escape();
  EXPECT_EQ(xmitrec(t.p(), XmitPurpose::kTransmit), std::nullopt);
}

TEST_F(XmitSelectTest, NoFileLeftSaysSoAndGoesBackToTheMenu) {
  Start();
  t.p().st.XmitCount = 1;  // counted at start-up, removed since
  t.keys().Then([&] { EXPECT_EQ(Row(24, 1, 28), "No Transmission Files Found."); });
  t.keys().Type("k");
  EXPECT_EQ(xmitrec(t.p(), XmitPurpose::kTransmit), std::nullopt);
  // The rescan has replaced the stale count of 1.
  EXPECT_EQ(t.p().st.XmitCount, 0);
}

TEST_F(XmitSelectTest, NoReturnsShowsNothingAndPicksNothing) {
  AddPair("11111111.1", "");
  t.p().st.ReturnCount = 0;
  EXPECT_EQ(xmitrec(t.p(), XmitPurpose::kPrint), std::nullopt);
  EXPECT_EQ(t.p().st.XmitCount, 0);
  EXPECT_EQ(t.fake.display.presents, 0);
}

TEST_F(XmitSelectTest, StampIsWrittenAtBytes75To86) {
  AddPair("11111111.1", "");
  // Each part is written as two digits with a leading zero and the year without its century, so
  // 9:05:07 on 2 January 1990 becomes 010290 followed by 090507.
  DateTime now{1990, 1, 2, 9, 5, 7};
  ASSERT_TRUE(WriteXmitStamp(t.p(), "11111111.1XT", now));
  const std::string r = t.folder.Read("11111111.1RT");
  ASSERT_EQ(r.size(), 66975u);
  EXPECT_EQ(r.substr(74, 12), "010290090507");
  EXPECT_EQ(r.substr(0, 74), std::string(74, ' '));
  EXPECT_EQ(r.substr(86), std::string(66975 - 86, ' '));
  EXPECT_FALSE(t.p().channel.IsOpen());
  EXPECT_FALSE(WriteXmitStamp(t.p(), "22222222.2XT", now));  // no return file
  // The list now shows it as sent.
  t.p().st.ReturnCount = 1;
  t.keys().Then([&] { EXPECT_EQ(Row(5, 28, 59), "11111111.1XT Xmitted on 01/02/90"); });
  t.keys().Escape();
  xmitrec(t.p(), XmitPurpose::kTransmit);
}

}  // namespace
}  // namespace vantrel
