// FORM.DAT reading: numbers as text, the checks at open, and the form list.
#include <gtest/gtest.h>

#include "core/field_params.h"
#include "core/startup_fault.h"
#include "tests/support/fixtures.h"

namespace vantrel {
namespace {

using testing::FormDatBuilder;
using testing::TestProgram;

// Follows FORM.DAT from its bytes to the list of forms: numbers read from text, a 43-byte record
// encoded and decoded, the file checked at open, and records grouped into entries. FormDatBuilder
// makes the bytes and a TestProgram's folder holds them, so the file has to be written before
// OpenFieldParams, and LoadFormList comes after that. Both steps report a file they cannot use by
// throwing StartupFault.
struct DecimalCase {
  const char* id;
  const char* text;
  int value;
};

class ReadDecimalTest : public ::testing::TestWithParam<DecimalCase> {};

// Blanks are passed over wherever they stand, while a character that cannot belong to the number
// ends it: "1 2" gives 12, and "12A4" also gives 12 because the 4 comes after the letter.
TEST_P(ReadDecimalTest, ReadsLikeTheRecordNumbers) {
  EXPECT_EQ(ReadDecimal(GetParam().text), GetParam().value) << GetParam().id;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReadDecimalTest,
    ::testing::Values(DecimalCase{"blank-then-digit", " 9", 9}, DecimalCase{"digit-then-blank", "9 ", 9},
                      DecimalCase{"inner-blank", "1 2", 12}, DecimalCase{"all-blank", "  ", 0},
                      DecimalCase{"empty", "", 0}, DecimalCase{"minus", "-12", -12},
                      DecimalCase{"plus-blank", "+ 7", 7},
                      DecimalCase{"stops-at-letter", "12A4", 12},
                      DecimalCase{"stops-at-bracket", "060]", 60},
                      DecimalCase{"letters-only", "AB", 0},
                      DecimalCase{"position", " 66970", 66970}),
    [](const auto& tc) {
      // GoogleTest allows only letters, digits and underscores in a parameter name, so "all-blank"
      // becomes "all_blank".
      std::string id = tc.param.id;
      for (char& c : id)
        if (c == '-') c = '_';
      return id;
    });

TEST(FieldParamRecord, EncodesAndDecodesEveryColumn) {
  FieldParam p;
  p.screenName = "F1040S1";
  p.xmitTag = "[1030]";
  p.row = 12;
  p.col = 7;
  p.typeCode = " N";
  p.length = 12;
  p.minLength = 0;
  p.position = 66963;
  std::string rec = EncodeFieldParam(p);
  ASSERT_EQ(rec.size(), 43u);
  // Offsets count from 0. Text is padded on the right to its column width, here four blanks after
  // seven characters.
  EXPECT_EQ(rec.substr(4, 11), "F1040S1    ");
  EXPECT_EQ(rec.substr(15, 6), "[1030]");
  EXPECT_EQ(rec.substr(32, 2), "12");
  // The position is right-justified in the last six columns, which end the record at byte 43.
  EXPECT_EQ(rec.substr(37, 6), " 66963");
  FieldParam back = DecodeFieldParam(rec);
  EXPECT_EQ(back.row, 12);
  EXPECT_EQ(back.col, 7);
  EXPECT_EQ(back.length, 12);
  EXPECT_EQ(back.lengthText, "12");
  // Decoding keeps the padding: the two characters stored come back as seven, so a comparison with
  // the short form would fail.
  EXPECT_EQ(back.typeCode, " N     ");
  EXPECT_EQ(back.position, 66963);
}

class FormListTest : public ::testing::Test {
 protected:
  void Load(const FormDatBuilder& b) {
    t.folder.Write("FORM.DAT", b.Bytes());
    OpenFieldParams(t.p());
    LoadFormList(t.p());
  }
  const std::string& Entry(int k) { return t.p().st.FormList[k]; }
  TestProgram t;
};

// Nine records go in, headers included, and four entries come out. F1040S1 and F1040S2 are screens
// of one form and share an entry, but a key that returns after other forms starts another. One pad
// cell then brings four entries up to five.
TEST_F(FormListTest, OneEntryPerRunOfAKeyWithHeadersIgnored) {
  FormDatBuilder b;
  b.Header().Header()
      .Field("F1040S1", "[010]", 3, 5, " N-", 9)
      .Field("F1040S2", "[020]", 3, 5, " N-", 9)
      .Header()  // a HEADER record inside a form does not split it
      .Field("F1040S2", "[030]", 4, 5, " N-", 9)
      .Field("F1040ES1", "[010]", 3, 5, " N-", 9)
      .Field("SSES1", "[010]", 3, 5, " N-", 9)
      .Field("F1040S1", "[010]", 3, 5, " N-", 9);  // the key returns: a new entry
  Load(b);
  const ProgramState& st = t.p().st;
  EXPECT_EQ(st.FormCount, 4);
  EXPECT_EQ(st.FormPad, 1);
  EXPECT_EQ(Entry(1), "Form 1040       ");
  EXPECT_EQ(Entry(2), "Form 1040EZ     ");
  EXPECT_EQ(Entry(3), "Schedule SE     ");
  EXPECT_EQ(Entry(4), "Form 1040       ");
  EXPECT_EQ(Entry(5), "NOT USED        ");
  // The load progress shows the number of the last record read.
  EXPECT_EQ(t.Row(25, 1, 2), "9 ");
}

TEST_F(FormListTest, PadsToAMultipleOfFive) {
  struct Case {
    int forms, pad;
  };
  for (Case c : {Case{33, 2}, Case{30, 0}, Case{1, 4}}) {
    // Each case gets its own program and folder, so no list or file carries over from the case
    // before.
    TestProgram fresh;
    FormDatBuilder b;
    for (int k = 0; k < c.forms; ++k)
      b.Field("F" + std::to_string(1000 + k) + "S1", "[010]", 3, 1, " N-", 5);
    fresh.folder.Write("FORM.DAT", b.Bytes());
    OpenFieldParams(fresh.p());
    LoadFormList(fresh.p());
    EXPECT_EQ(fresh.p().st.FormCount, c.forms);
    EXPECT_EQ(fresh.p().st.FormPad, c.pad) << c.forms << " forms";
    if (c.pad > 0) {
      // The list counts from 1, so this is the last padded cell: 33 forms and 2 pads put it at 35.
      EXPECT_EQ(fresh.p().st.FormList[c.forms + c.pad],
                "NOT USED        ");
    }
  }
}

// The 36 distinct names make 36 forms, one more than fits. Opening the file must still succeed,
// since only LoadFormList is expected to throw.
TEST_F(FormListTest, MoreThanThirtyFiveCellsStopsStartUp) {
  FormDatBuilder b;
  for (int k = 0; k < 36; ++k) b.Field("F" + std::to_string(2000 + k) + "S1", "[010]", 3, 1, " N-", 5);
  t.folder.Write("FORM.DAT", b.Bytes());
  OpenFieldParams(t.p());
  EXPECT_THROW(LoadFormList(t.p()), StartupFault);
}

// The bytes are a std::string because the garbage case holds a zero byte, at which a plain C
// string would end.
struct BadFile {
  const char* id;
  std::string bytes;  // empty string with `missing` = no file
  bool missing;
  const char* mustSay;
};

class BadFormDatTest : public ::testing::TestWithParam<BadFile> {};

TEST_P(BadFormDatTest, NamesTheFileAndTheFault) {
  TestProgram t;
  if (!GetParam().missing) t.folder.Write("FORM.DAT", GetParam().bytes);
  try {
    OpenFieldParams(t.p());
    FAIL() << "no fault for " << GetParam().id;
  } catch (const StartupFault& f) {
    std::string m = f.what();
    EXPECT_NE(m.find("FORM.DAT"), std::string::npos) << m;
    EXPECT_NE(m.find(GetParam().mustSay), std::string::npos) << m;
    // Whatever the file holds, the message is plain text for a terminal.
    for (char c : m) EXPECT_TRUE(c >= 0x20 && c < 0x7f) << m;
  }
}

std::string GoodRecords() {
  return FormDatBuilder().Header().Field("F1040S1", "[010]", 3, 5, " N-", 9).Bytes();
}

// A nine-character field starting at byte 66970 would end past byte 66975.
std::string OutsideRecord() {
  return FormDatBuilder().Field("F1040S1", "[010]", 3, 5, " N-", 9, 0, 66970).Bytes();
}

// The truncated case keeps 60 bytes, one whole 43-byte record and 17 bytes of the next. The
// garbage record has the full 43 bytes, 4 + 11 + 28, so it gets past the size check and fails on
// its screen name; the explicit length 11 keeps the zero byte inside it.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadFormDatTest,
    ::testing::Values(
        BadFile{"missing", "", true, "cannot be opened"},
        BadFile{"empty", "", false, "empty"},
        BadFile{"truncated", GoodRecords().substr(0, 60), false, "truncated"},
        BadFile{"no_form_key", FormDatBuilder().Field("F1040X1", "[010]", 3, 5, " N-", 9).Bytes(),
                false, "record 1 has no form key"},
        // Garbage: terminal controls and bytes of no character set in the
        // screen name are quoted, never sent.
        BadFile{"garbage", "    " + std::string("a\x1b[2J\xff\x00\x07\\.\x9b", 11) + std::string(28, 'x'), false,
                "record 1 has no form key: its screen name \"a\\x1B[2J\\xFF\\x00\\x07\\x5C.\\x9B\""},
        BadFile{"outside_return_file",
                OutsideRecord(), false,
                "outside the 66975 bytes"}),
    [](const auto& tc) { return std::string(tc.param.id); });

}  // namespace
}  // namespace vantrel
