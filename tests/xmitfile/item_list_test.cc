// Collecting a page's items from its fields, ordering them by tag number and
// finishing a record with its length, on a small FORM.DAT made for the case.
#include <gtest/gtest.h>

#include "core/field_params.h"
#include "core/return_fields.h"
#include "forms/xmit_record.h"
#include "tests/support/fixtures.h"
#include "xmitfile/answer_rules.h"
#include "xmitfile/item_list.h"

namespace vantrel {
namespace {

// Fields 1 to 7 are HEADER fields; 8 onwards carry the tags given.
class SmallTable : public ::testing::Test {
 protected:
  // Writes a new FORM.DAT and opens it again, so one test can run through several tables. The
  // seven headers take the numbers 1 to 7, which makes tags[0] field 8, tags[1] field 9 and so on.
  // An image made over an earlier table must not be used after this.
  void Use(const std::vector<std::string>& tags) {
    testing::FormDatBuilder b;
    for (int i = 0; i < 7; ++i) b.Header();
    for (const std::string& t : tags) b.Field("FTESTS1", t, 4, 10, " N-", 8);
    folder_.Write("FORM.DAT", b.Bytes());
    table_.Open(folder_.path() / "FORM.DAT");
  }
  // Texts are brought to 8 characters, so a short value is stored with trailing blanks that
  // collecting has to drop: "2" is stored as 2 and seven blanks.
  void Set(ReturnImage& image, int n, const std::string& text) {
    std::string padded = text;
    padded.resize(8, ' ');
    image.Write(n, padded);
  }
  // Declared before table_ and so destroyed after it: the table goes first, then the folder its
  // FORM.DAT lies in.
  testing::TempFolder folder_;
  FieldParamFile table_;
};

TEST_F(SmallTable, CollectsNonBlankFieldsUnderTheirTagsInTagNumberOrder) {
  struct Case {
    const char* what;
    std::vector<std::string> tags;          // fields 8, 9, ...
    std::vector<std::string> values;        // their stored texts
    std::string items;                      // after SortItems and JoinItems
  };
  // Built by count, because a plain "\0" literal would give an empty string.
  const std::string nul(1, '\0');
  const Case cases[] = {
      {"a number sort, not a text sort: 20 and 200 before 1030",
       {"[1030]", "[200] ", "[020] "}, {"1", "2", "3"}, "[020]3[200]2[1030]1"},
      {"equal tags keep their field order",
       {"[300] ", "[100] ", "[300] ", "[300] "}, {"C1", "A", "C2", "C3"}, "[100]A[300]C1[300]C2[300]C3"},
      {"an item out of place goes behind the earlier items of its own number",
       {"[100] ", "[300] ", "[100] ", "[200] "}, {"X1", "C", "X2", "B"}, "[100]X1[100]X2[200]B[300]C"},
      {"blanks and NULs alone give no item; trailing ones go, leading ones stay",
       {"[010] ", "[020] ", "[030] ", "[040] "}, {"  " + nul + " ", "12 ", "  7", "4" + nul + nul},
       "[020]12[030]  7[040]4"},
      {"a field without a tag gives no item", {"      ", "[050] "}, {"LOST", "KEPT"}, "[050]KEPT"},
      {"a page without values gives no items", {"[010] ", "[020] "}, {"", ""}, ""},
  };
  for (const Case& c : cases) {
    Use(c.tags);
    ReturnImage image(table_);
    for (std::size_t i = 0; i < c.values.size(); ++i)
      Set(image, 8 + static_cast<int>(i), c.values[i]);
    ItemList list;
    // An item is already in the list to show that CollectItems starts afresh. If it only appended,
    // [999] would stand at the end of each result.
    AddItem(list, 999, "[999]left from the last page");
    // Both ends of the field range are included: four tags fill fields 8 to 11, and 7 + 4 = 11.
    CollectItems(list, image, table_, 8, 7 + static_cast<int>(c.tags.size()));
    SortItems(list);
    EXPECT_EQ(JoinItems(list), c.items) << c.what;
    // The same items read in place, as a page without rules is built.
    std::vector<XmitItemView> views = {{999, "[999]", "left from the last page"}};
    ASSERT_TRUE(CollectItemViews(views, image, table_, 8, 7 + static_cast<int>(c.tags.size()))) << c.what;
    SortItems(views);
    // This form of JoinItems appends to the record it is given, where the one above returns a new
    // string. The text put in first must still be there afterwards.
    std::string joined = "record so far:";
    JoinItems(views, joined);
    EXPECT_EQ(joined, "record so far:" + c.items) << c.what;
  }
}

// The sort has to be stable: of two items numbered 60 the one added first stays first. AddItem
// takes the text as it is, so the blanks padding a short name in [050] survive.
TEST(ItemList, AddedItemsFollowCollectedOnesOfTheSameTagNumber) {
  ItemList list;
  AddItem(list, 60, "[060]first");
  AddItem(list, 50, "[050]ab  ");
  AddItem(list, 60, "[060]added");
  AddItem(list, 40, "[040]x");
  SortItems(list);
  EXPECT_EQ(JoinItems(list), "[040]x[050]ab  [060]first[060]added");
}

// An item has a sort number and a text that carries its own tag, and a rule may change one without
// the other. For Schedule C both change: No to 150 becomes number 157 and [157]X, which sorts
// after 155. For Form 2119 the text alone changes: No to 040 reads [050]X but is still number 40,
// ahead of 41.
TEST(ItemList, AnswerRewritesMoveOrKeepTheirPlaceInTheSort) {
  struct Case {
    const char* what;
    void (*rule)(ItemList&);
    std::vector<std::pair<int, std::string>> items;  // collected, in field order
    std::string sorted;
  };
  const Case cases[] = {
      {"Schedule C: No to 150 sorts at 157, after a 155", ScheduleCAnswers,
       {{150, "[150]N"}, {155, "[155]9"}, {163, "[163]Y"}}, "[155]9[157]X[163]X"},
      {"Schedule C: every answer of the table", ScheduleCAnswers,
       {{150, "[150]Y"}, {163, "[163]N"}, {177, "[177]Y"}, {177, "[177]N"}, {720, "[720]A"},
        {720, "[720]S"}},
       "[150]X[167]X[177]X[183]X[720]X[730]X"},
      {"Schedule C: other texts under these tags stay", ScheduleCAnswers,
       {{150, "[150]X"}, {720, "[720]C"}, {160, "[160]N"}}, "[150]X[160]N[720]C"},
      {"Form 2119: No to 040 reads [050]X but keeps 40's place before 041", Form2119Answers,
       {{40, "[040]N"}, {41, "[041]100000"}, {50, "[050]Y"}}, "[050]X[041]100000[050]Y"},
      {"Form 2119: S and B to 140 stay at 140", Form2119Answers,
       {{140, "[140]S"}, {145, "[145]1"}, {140, "[140]B"}, {210, "[210]N"}},
       "[150]X[160]X[145]1[220]X"},
  };
  for (const Case& c : cases) {
    ItemList list;
    for (const auto& [n, t] : c.items) AddItem(list, n, t);
    // The rule must run before the sort, since the numbers it changes decide the order.
    c.rule(list);
    SortItems(list);
    EXPECT_EQ(JoinItems(list), c.sorted) << c.what;
  }
}

// The length counts the whole record, including its four digits and the closing "#". Four digits
// are all there is room for, so 10043 keeps its last four and reads 0043.
TEST(ItemList, FinishRecordWritesTheLengthOverTheFirstFourCharacters) {
  struct Case {
    std::size_t length;
    std::string digits;
  };
  for (Case c : {Case{43, "0043"}, Case{227, "0227"}, Case{9999, "9999"}, Case{10043, "0043"}}) {
    // 4 digits, length - 5 fillers and the "#" add up to the length wanted.
    std::string record = "0000" + std::string(c.length - 5, 'x') + "#";
    FinishRecord(record);
    EXPECT_EQ(record.substr(0, 4), c.digits) << c.length;
    EXPECT_EQ(record.size(), c.length);
  }
}

TEST(ItemList, TagNumbersAreReadFromTheTagsCharactersTwoToFive) {
  struct Case {
    const char* tag;
    int number;
  };
  // The usual tags, then others read as every FORM.DAT number is: blanks
  // skipped, a sign before the digits, reading stopped at anything else.
  for (Case c : {Case{"[060] ", 60}, Case{"[1030]", 1030}, Case{"[999] ", 999}, Case{"[0000]", 0},
                 Case{"[ 05] ", 5}, Case{"      ", 0}, Case{"[060 ", 60}, Case{"[1 2] ", 12},
                 Case{"[-05] ", -5}, Case{"[12x4]", 12}, Case{"[", 0}}) {
    // In "[1 2] " the blank is skipped, giving 12, and in "[12x4]" reading stops at the x, also
    // giving 12. A tag with no digits, or one cut off after its bracket, gives 0.
    EXPECT_EQ(TagNumber(c.tag), c.number) << c.tag;
  }
  // A three-digit tag is stored with a blank behind it to fill six characters; the record gets it
  // without that blank.
  EXPECT_EQ(XmitTagText("[060] "), "[060]");
}

}  // namespace
}  // namespace vantrel
