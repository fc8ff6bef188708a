// Whole transmission files of small returns over the real FORM.DAT, byte for
// byte: the return's own records, schedule and form pages with their copies,
// the page-2 rule, the independent pages, Form 4684 held back to its place,
// the statements, the summary record and the progress texts.
#include <gtest/gtest.h>

#include <filesystem>

#include "forms/page_table.h"
#include "forms/xmit_record.h"
#include "tests/support/fixtures.h"
#include "tests/xmitfile/xmit_fixture.h"

namespace vantrel {
namespace {

using testing::Head;
using testing::Record;
using testing::RetHead;
using testing::Summary;
using testing::XmitFixture;
using testing::XmitValues;

// Form 1040 keeps the first name in field 8, the last name in field 9 and the primary SSN in field
// 11. A return with no more than these gives two RET records and a summary, so whatever else a
// case gets comes from the fields it adds.
const XmitValues kName1040 = {{8, "JOHN"}, {9, "PUBLIC"}, {11, "123456789"}};
// What page 1 of Form 1040 makes of kName1040: [050] takes the first four letters of the last
// name, so PUBLIC gives PUBL, and [060] joins first and last name with "<". Change this text
// together with kName1040.
const std::string kRet1Items1040 = "[040]123456789[050]PUBL[060]JOHN<PUBLIC";

// The first list is taken by value, so the caller's own list, such as the const before of a
// progress case, is left as it was.
std::vector<std::string> Join(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// The records are spelled out here instead of made by Record and RetHead, so this test does not
// lean on those helpers for the lengths. Page 1 is 8 characters of length and asterisks, a
// 64-character head, 39 of items and the closing "#": 112. Page 2 has no items and a 34-character
// head: 8 + 34 + 1 = 43. It is written although it is empty.
TEST(BuildXmitFile, AReturnWithOnlyItsNameGivesTheTwoReturnRecordsAndTheSummary) {
  XmitFixture r(kName1040);
  const std::string expected = "0112****[RET 1040  0 PG01 123456789 8912 Z00000000000000100160190XXXXX0]"
                               "[040]123456789[050]PUBL[060]JOHN<PUBLIC#"
                               "0043****[RET 1040  0 PG02 123456789 8912 ]#" +
                               Summary(3, 0, 0, 0, 0, 0);
  XmitBuild b = r.Build(0);
  EXPECT_EQ(b.bytes, expected);
  // The summary is the last 227 bytes, so its offsets are counted back from the end of the file.
  // It opens with its own length, and at offset 155 stands the number of records, which includes
  // the summary itself: 2 RET records + 1 = 3.
  EXPECT_EQ(b.bytes.substr(b.bytes.size() - 227, 4), "0227");
  EXPECT_EQ(b.bytes.substr(b.bytes.size() - 227 + 155, 4), "0003");
}

// Each case adds a few fields to the named return and expects exactly the records they cause. The
// arguments of Summary are, in order, all records, W-2, W-2G, W-2P, schedules and forms, then the
// flags where a case sets any. Statements count among the forms too: one W-2, two W-2G and one
// W-2P give 4 forms.
TEST(BuildXmitFile, SchedulesAndFormsGiveOneRecordPerPageWithData) {
  struct Case {
    const char* what;
    XmitValues values;
    std::vector<std::string> records;  // after the two RET records
    std::string summary;
  };
  // LOST stands in field 4711, page 2 of a Schedule C whose page 1 is blank, so it is not written
  // and uses up no copy number: SHOP and CAR become copy 01 and FARM copy 02. That makes three
  // records but two schedules, since page 2 of Schedule C is not counted, while the two Schedule E
  // pages count one each. Slots of a repeated form lie a fixed number of fields apart: 34 for the
  // W-2, so the eleventh starts at 2992 + 340, 21 for the W-2G and 34 for Form 6198.
  const Case cases[] = {
      {"one six-character item: 36 + 6 + 1 = 43", {{4534, "7"}},
       {"0043****[SCH A     01PG01 123456789][010]7#"}, Summary(4, 0, 0, 0, 1, 0)},
      {"page 2 only when page 1 gave a record; a later page 1 takes the next copy",
       {{4711, "LOST"}, {4719, "SHOP"}, {4789, "CAR"}, {4797, "FARM"}},
       {Record(Head("SCH C     ", "01", 1), "[010]SHOP"), Record(Head("SCH C     ", "01", 2), "[010]CAR"),
        Record(Head("SCH C     ", "02", 1), "[010]FARM")},
       Summary(6, 0, 0, 0, 2, 0)},
      {"Schedule E page 2 alone is written and counts one schedule", {{5172, "RENTAL"}},
       {Record(Head("SCH E     ", "01", 2), "[300]RENTAL")}, Summary(4, 0, 0, 0, 1, 0)},
      {"both Schedule E pages count", {{5067, "A"}, {5172, "B"}},
       {Record(Head("SCH E     ", "01", 1), "[010]A"), Record(Head("SCH E     ", "01", 2), "[300]B")},
       Summary(5, 0, 0, 0, 2, 0)},
      {"the eleventh W-2 alone is copy 01", {{2992 + 340, "ACME"}},
       {Record(Head("FRM W-2   ", "01", 1), "[010]ACME")}, Summary(4, 1, 0, 0, 0, 1, "10000")},
      {"statements of all three kinds, in that order, copies counted per kind",
       {{4302, "P1"}, {3672 + 21 * 4, "G5"}, {3672 + 21 * 29, "G30"}, {2992, "W1"}},
       {Record(Head("FRM W-2   ", "01", 1), "[010]W1"), Record(Head("FRM W-2G  ", "01", 1), "[002]G5"),
        Record(Head("FRM W-2G  ", "02", 1), "[002]G30"), Record(Head("FRM W-2P  ", "01", 1), "[010]P1")},
       Summary(7, 1, 2, 1, 0, 4, "10110")},
      {"Form 8283 sets its flag; its page 2 counts no form", {{2448, "GIFT"}, {2507, "ART"}},
       {Record(Head("FRM 8283  ", "01", 1), "[002]GIFT"), Record(Head("FRM 8283  ", "01", 2), "[051]ART")},
       Summary(5, 0, 0, 0, 0, 1, "00001")},
      {"Form 8582 page 3 follows page 1 when page 2 is blank", {{2666, "P1"}, {2864, "P3"}},
       {Record(Head("FRM 8582  ", "01", 1), "[002]P1"), Record(Head("FRM 8582  ", "01", 3), "[440]P3")},
       Summary(5, 0, 0, 0, 0, 1)},
      {"every Form 6198 slot with data, copies numbered in order", {{2196 + 34, "THIRD"}, {2196, "SECOND"}},
       {Record(Head("FRM 6198  ", "01", 1), "[001]SECOND"), Record(Head("FRM 6198  ", "02", 1), "[001]THIRD")},
       Summary(5, 0, 0, 0, 0, 2)},
      {"Schedule C answers become X items at the tag of the answer",
       {{4641, "JO"}, {4654, "N"}, {4655, "Y"}, {4710, "S"}},
       {Record(Head("SCH C     ", "01", 1), "[010]JO[157]X[163]X[730]X")}, Summary(4, 0, 0, 0, 1, 0)},
      {"Form 2119 answers keep the place of their question",
       {{531, "N"}, {536, "S"}, {538, "100000"}},
       {Record(Head("FRM 2119  ", "01", 1), "[050]X[041]100000[150]X")}, Summary(4, 0, 0, 0, 0, 1)},
      {"Form 6252 records carry 6252", {{2310 + 46, "SALE"}},
       {Record(Head("FRM 6252  ", "01", 1), "[002]SALE")}, Summary(4, 0, 0, 0, 0, 1)},
  };
  for (const Case& c : cases) {
    // A fresh return for each case, since fields set for one case would add records to the next.
    XmitFixture r(kName1040);
    r.Set(c.values);
    std::vector<std::string> expected = {Record(RetHead(0, 1), kRet1Items1040), Record(RetHead(0, 2), "")};
    expected = Join(expected, c.records);
    expected.push_back(c.summary);
    // Compared as whole lists, so an extra record, a missing one or a wrong order fails as well as
    // a wrong text.
    EXPECT_EQ(r.Records(0), expected) << c.what;
  }
}

// Two things pull against each other here: the return's first page needs to know whether page 1 of
// Form 4684 has data, for its [460] item, yet the form's own records belong between Forms 4562 and
// 4797. Both neighbours are therefore filled in each case, so that a record put too early or too
// late shows.
TEST(BuildXmitFile, Form4684IsBuiltFirstAndWrittenAfterForm4562) {
  struct Case {
    const char* what;
    XmitValues values;
    std::string ret1Items;
    std::vector<std::string> forms;
    int formCount;
  };
  // Form 4562 uses four-digit tags, so its first item reads [0010] where Form 4797 has [010].
  const std::string r4562 = Record(Head("FRM 4562  ", "01", 1), "[0010]TRUCK");
  const std::string r4797 = Record(Head("FRM 4797  ", "01", 1), "[010]BARN");
  const Case cases[] = {
      {"both pages: page 1 names Form 4684 on the return's first page",
       {{1615, "CAR"}, {1661, "BOAT"}}, "[040]123456789[050]PUBL[060]JOHN<PUBLIC[460]F4684",
       {r4562, Record(Head("FRM 4684  ", "01", 1), "[011]CAR"), Record(Head("FRM 4684  ", "01", 2), "[011]BOAT"), r4797},
       4},
      {"page 2 alone: written and counted, no [460] item", {{1661, "BOAT"}}, kRet1Items1040,
       {r4562, Record(Head("FRM 4684  ", "01", 2), "[011]BOAT"), r4797}, 3},
  };
  for (const Case& c : cases) {
    XmitFixture r(kName1040);
    r.Set({{751, "TRUCK"}, {1730, "BARN"}}).Set(c.values);
    std::vector<std::string> expected = {Record(RetHead(0, 1), c.ret1Items), Record(RetHead(0, 2), "")};
    expected = Join(expected, c.forms);
    // The size is taken before the summary is added, hence the + 1 for the summary itself. With
    // both pages of Form 4684 that is 2 RET records + 4 form records + 1 = 7, and each page of
    // Form 4684 counts as a form.
    expected.push_back(Summary(static_cast<int>(expected.size()) + 1, 0, 0, 0, 0, c.formCount));
    EXPECT_EQ(r.Records(0), expected) << c.what;
  }
}

// Looks at the two RET records alone: the items collected from the fields, and those the builder
// adds or replaces according to the form type.
TEST(BuildXmitFile, ReturnPageItemsAndAddedItems) {
  struct Case {
    const char* what;
    int formType;
    XmitValues values;
    std::string page1Items, page2Items;
  };
  // In the Form 1040EZ cases field 362 decides. Blank, it gives [160]X, [167]1 and [360]01, and
  // the 5100 of field 363 goes out as [798]3100 and [810]2000. With an X it gives [167]0 and
  // [360]00, and the amount stays whole as [789]2500. The amounts in a case differ from each
  // other, so the expected text shows which of them is repeated under which tags. An item such as
  // [770] or [920] is written even when its value is empty.
  const Case cases[] = {
      {"equal tags in field order; 130 before 150 though its field comes later", 0,
       {{8, "JOHN"}, {9, "PUBLIC"}, {10, "JR"}, {11, "123456789"}, {26, "88"}, {27, "5"},
        {31, "ANN"}, {36, "BOB"}, {104, "30000"}},
       "[040]123456789[050]PUBL[060]JOHN<PUBLIC<JR[130]5[150]88[200]ANN[200]BOB", "[770]30000"},
      {"a two-letter last name is padded to four in [050]", 0, {{8, "AL"}, {9, "LI"}, {11, "123456789"}},
       "[040]123456789[050]LI  [060]AL<LI", ""},
      {"Form 1040A: [920] with an empty value when field 244 is blank", 1,
       {{164, "ANN"}, {165, "ROE"}, {167, "123456789"}},
       "[040]123456789[050]ROE [060]ANN<ROE", "[920]"},
      {"Form 1040A: [920] repeats field 244", 1,
       {{164, "ANN"}, {165, "ROE"}, {167, "123456789"}, {244, "1500"}},
       "[040]123456789[050]ROE [060]ANN<ROE", "[860]1500[920]1500"},
      {"Form 1040EZ, nobody can claim the filer: the standard amounts", 2,
       {{347, "JO"}, {348, "DOE"}, {350, "123456789"}, {361, "9000"}, {363, "5100"},
        {365, "200"}, {366, "50"}, {367, "100"}},
       "[040]123456789[050]DOE [060]JO<DOE[130]1[160]X[167]1[360]01[600]9000[750]9000",
       "[770]9000[798]3100[810]2000[860]100[920]100[1030]100[1130]100[1134]100[1160]200"
       "[1250]200[1260]50[1270]50"},
      {"Form 1040EZ, someone can claim the filer: the worksheet amount stays", 2,
       {{347, "JO"}, {348, "DOE"}, {350, "123456789"}, {361, "9000"}, {362, "X"}, {363, "2500"}},
       "[040]123456789[050]DOE [060]JO<DOE[130]1[167]0[360]00[600]9000[750]9000",
       "[770]9000[785]X[789]2500"},
      {"Form 1040EZ without a [750] amount: [770] is empty", 2,
       {{347, "JO"}, {348, "DOE"}, {350, "123456789"}},
       "[040]123456789[050]DOE [060]JO<DOE[130]1[160]X[167]1[360]01", "[770]"},
  };
  for (const Case& c : cases) {
    XmitFixture r(c.values);
    std::vector<std::string> records = r.Records(c.formType);
    // Two RET records and a summary are the least a built return has. Stopping here keeps the
    // lines below from reading a record that does not exist.
    ASSERT_GE(records.size(), 3u) << c.what << ": " << records[0];
    EXPECT_EQ(records[0], Record(RetHead(c.formType, 1), c.page1Items)) << c.what;
    EXPECT_EQ(records[1], Record(RetHead(c.formType, 2), c.page2Items)) << c.what;
  }
}

// The flags are five characters, the second of which is the page-2 box. The deposit text is 29
// characters wide: 9 for the first field, 17 for the second and one for each of the last three.
TEST(BuildXmitFile, SummaryCarriesThePageTwoBoxAndTheDirectDepositTexts) {
  struct Case {
    const char* what;
    int formType;
    XmitValues values;
    std::string flags, deposit;
  };
  // The second deposit field loses its leading blanks and is filled up on the right: "  98765"
  // becomes 98765 and 12 blanks. A blank field still takes its full width, so the 1040A case
  // starts with 9 blanks and ends with 3. The box counts when either of its two fields on Form
  // 1040 holds X; the Y in field 106 leaves the flag at 0.
  const Case cases[] = {
      {"Form 1040, second box and every deposit text", 0,
       {{108, "X"}, {159, "123456780"}, {160, "  98765"}, {161, "1"}, {162, "C"}, {163, "2"}},
       "01000", "123456780" "98765" + std::string(12, ' ') + "1C2"},
      {"Form 1040A, first box", 1, {{232, "X"}, {268, "ACCOUNT 7"}}, "01000",
       std::string(9, ' ') + "ACCOUNT 7" + std::string(8, ' ') + "   "},
      {"Form 1040EZ has no box; its deposit fields are its own", 2, {{377, "111000025"}},
       "00000", "111000025" + std::string(20, ' ')},
      {"a box holding anything but X is not checked", 0, {{106, "Y"}}, "00000", std::string(29, ' ')},
  };
  for (const Case& c : cases) {
    XmitFixture r(c.values);
    // The cases leave the SSN out because its field depends on the form type: 11 on Form 1040, 167
    // on Form 1040A and 350 on Form 1040EZ.
    r.Set(KeyFieldsOf(c.formType).primarySsn, "123456789");
    EXPECT_EQ(r.Records(c.formType).back(), Summary(3, 0, 0, 0, 0, 0, c.flags, c.deposit)) << c.what;
  }
}

// The texts a build shows, outside the W-2, W-2G and W-2P loops.
std::vector<std::string> FormTexts(const std::vector<std::string>& shown) {
  std::vector<std::string> out;
  // The texts of the three statement loops hold "Number#:" and those of the other pages do not, so
  // this alone tells them apart.
  for (const std::string& s : shown)
    if (s.find("Number#:") == std::string::npos) out.push_back(s);
  return out;
}

// The number is how many blanks follow the text, not a total width. A longer text therefore gives
// a longer line: "Processing W-2 Number#:1" with 16 blanks is 40 characters, number 11 is 41.
std::string Pad(const std::string& text, std::size_t blanks) { return text + std::string(blanks, ' '); }

TEST(BuildXmitFile, ProgressTextsKeepTheirLengths) {
  struct Case {
    int formType;
    std::vector<std::string> before, after;  // around the statement texts
  };
  // The blanks belong to the form type as well as to the form: Form 2441 is followed by 25 on a
  // Form 1040 and by 37 on a Form 1040A. Form 1040EZ shows one text although it writes two RET
  // records, and has no schedules or forms around its statements.
  const Case cases[] = {
      {0,
       {Pad("Processing 1040 Page 1", 24), Pad("Processing 1040 Page 2", 24),
        Pad("Processing Schedule A", 24), Pad("Processing Schedule B", 24),
        Pad("Processing Schedule C(s)", 21), Pad("Processing Schedule D", 24),
        Pad("Processing Schedule E Page 1", 17), Pad("Processing Schedule E Page 2", 17),
        Pad("Processing Schedule F(s)", 21), Pad("Processing Schedule R", 24),
        Pad("Processing Schedule SE(s)", 21)},
       {Pad("Processing Form 2106(s)", 21), Pad("Processing Form 2119", 25),
        Pad("Processing Form 2441", 25), Pad("Processing Form 3903", 25),
        Pad("Processing Form 4136", 25), Pad("Processing Form 4137(s)", 21),
        Pad("Processing Form 4255", 25), Pad("Processing Form 4562(s)", 21),
        Pad("Processing Form 4797", 25), Pad("Processing Form 4835", 25),
        Pad("Processing Form 5329(s)", 21), Pad("Processing Form 6198(s)", 21),
        Pad("Processing Form 6251", 25), Pad("Processing Form 6562(s)", 21),
        Pad("Processing Form 8283(s)", 21), Pad("Processing Form 8582(s)", 21),
        Pad("Processing Form 8606(s)", 21)}},
      {1,
       {Pad("Processing 1040A Page 1", 24), Pad("Processing 1040A Page 2", 24),
        Pad("Processing Schedule B", 24)},
       {Pad("Processing Form 2441", 37), Pad("Processing Form 8606(s)", 21)}},
      {2, {Pad("Processing 1040EZ", 26)}, {}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> shown;
    // The same nearly empty return serves all three form types, so these texts are shown for pages
    // and statement slots that give no record.
    XmitFixture(kName1040).Build(c.formType, &shown);
    EXPECT_EQ(FormTexts(shown), Join(c.before, c.after)) << "form type " << c.formType;
    // The statement texts stand between them: 20 W-2, 30 W-2G, 10 W-2P slots.
    ASSERT_EQ(shown.size(), c.before.size() + c.after.size() + 60) << "form type " << c.formType;
    // Index of the first statement text. From there the W-2 texts take offsets 0 to 19, the W-2G
    // texts 20 to 49 and the W-2P texts 50 to 59, so the checks below hit the first and last slots
    // of the loops and the step to a two-digit number.
    std::size_t at = c.before.size();
    EXPECT_EQ(shown[at], Pad("Processing W-2 Number#:1", 16));
    EXPECT_EQ(shown[at + 10], Pad("Processing W-2 Number#:11", 16));
    EXPECT_EQ(shown[at + 20], Pad("Processing W-2G Number#:1", 19));
    EXPECT_EQ(shown[at + 49], Pad("Processing W-2G Number#:30", 19));
    EXPECT_EQ(shown[at + 59], Pad("Processing W-2P Number#:10", 19));
  }
}

// Form types run from 0 to 2. For 3 the result is empty, without even a summary record.
TEST(BuildXmitFile, AnUnknownFormTypeBuildsNothing) {
  EXPECT_TRUE(XmitFixture(kName1040).Build(3).bytes.empty());
}

}  // namespace
}  // namespace vantrel

namespace vantrel {
namespace {

// A return is built for a form type only when it names its taxpayer on that
// form; otherwise the builder says which form the return seems to hold and
// writes nothing.
TEST(FormTypeMismatch, NamesTheFormTheReturnSeemsToHold) {
  struct Case {
    const char* name;
    int ssnField;  // where the SSN stands; 0 for nowhere
    int asked;
    std::string refusal;  // empty: built
  };
  // The SSN is the one field these returns hold, so its place alone decides: field 11 points to
  // Form 1040, 167 to Form 1040A and 350 to Form 1040EZ. With no SSN in any of them there is no
  // form to suggest, and the text asks for the return to be entered.
  const Case cases[] = {
      {"Form 1040 asked of a Form 1040 return", 11, 0, ""},
      {"Form 1040A asked of a Form 1040 return", 11, 1,
       "the return holds no primary SSN on Form 1040A (form type 1); it seems to hold Form 1040: build it with "
       "form type 0"},
      {"Form 1040 asked of a Form 1040EZ return", 350, 0,
       "the return holds no primary SSN on Form 1040 (form type 0); it seems to hold Form 1040EZ: build it "
       "with form type 2"},
      {"Form 1040EZ asked of a Form 1040A return", 167, 2,
       "the return holds no primary SSN on Form 1040EZ (form type 2); it seems to hold Form 1040A: build it "
       "with form type 1"},
      {"a blank return", 0, 1,
       "the return holds no primary SSN on Form 1040A (form type 1), nor on any other form: enter the return "
       "first"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing::XmitFixture ret;
    if (c.ssnField > 0) ret.Set(c.ssnField, "123456789");
    EXPECT_EQ(FormTypeMismatch(c.asked, ret.Image()), c.refusal);
    // A new folder for each case, so that a file found in it can only come from this build.
    testing::TempFolder folder;
    std::string reason;
    const bool built =
        BuildXmitFile(c.asked, ret.Image(), testing::XmitFieldTable(), folder.path() / "12345678.9XT", {}, &reason);
    // Result, reason and file must agree. A refusal leaves no file behind, not even an empty one,
    // and a build that succeeds leaves the reason empty.
    EXPECT_EQ(built, c.refusal.empty());
    EXPECT_EQ(reason, c.refusal);
    EXPECT_EQ(std::filesystem::exists(folder.path() / "12345678.9XT"), built);
  }
}

}  // namespace
}  // namespace vantrel
