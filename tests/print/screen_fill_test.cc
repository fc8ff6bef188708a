// Filling screen images: equal tags in field order, values cut at column 80,
// places off the screen, elements used once, and the name split back into
// its three parts.
#include "print/screen_fill.h"

#include <gtest/gtest.h>

#include "tests/print/print_support.h"

namespace vantrel::print {
namespace {

using testing::PrintBench;
using testing::Printed;

ElementTable Parsed(const std::string& items) {
  static std::string record;  // the views of the table point into it
  record = "0000****[SCH A     01PG01 123456789]" + items;
  ElementTable t;
  EXPECT_EQ(ParseElements(record, 35, t), ParseResult::kOk);
  return t;
}

TEST(SplitNameValueTest, GivesTheThreeParts) {
  struct Case {
    std::string value, first, last, suffix;
  } cases[] = {
      {"JOHN A<DOE", "JOHN A", "DOE", ""},
      {"JOHN A<DOE<JR", "JOHN A", "DOE", "JR"},
      {"JOHN A<DOE<", "JOHN A", "DOE", ""},
      {"JOHN & MARY<DOE<III", "JOHN & MARY", "DOE", "III"},
      {"<DOE", "", "DOE", ""},
      {"CHER", "CHER", "", ""},
  };
  for (const Case& c : cases) {
    NameParts n = SplitNameValue(c.value);
    EXPECT_EQ(n.first, c.first) << c.value;
    EXPECT_EQ(n.last, c.last) << c.value;
    EXPECT_EQ(n.suffix, c.suffix) << c.value;
  }
}

TEST(FillFieldsTest, PlacesEachFieldFromTheFirstUnusedElementOfItsTag) {
  PrintBench bench({
      {1, "[010]", 3, 10},
      {2, "[500]", 4, 10},   // repeated lines: one tag, three fields
      {3, "[500]", 5, 10},
      {4, "[500]", 6, 10},
      {5, "[020]", 7, 75},   // the value runs past column 80
      {6, "[030]", 23, 1},   // below the screen
      {7, "", 8, 10},        // no tag: takes nothing
      {8, "[999]", 9, 10},   // no element of its tag
  });
  ElementTable t = Parsed("[010]A[030]OFF[500]1ST[500]2ND[020]ABCDEFGHIJ[XXX]NONE");
  PrintImage image;
  image.Load(bench.screens, 7);
  FillFields(image, bench.table, t, 1, 8);
  EXPECT_EQ(image.PrintedLines(),
            Printed(7, {{3, 10, "A"}, {4, 10, "1ST"}, {5, 10, "2ND"}, {7, 75, "ABCDEF"}}));
  // The element for the place below the screen counts as used; the one no
  // field carries does not.
  EXPECT_TRUE(t.entries[2].consumed);
  EXPECT_FALSE(t.entries[6].consumed);
}

TEST(FillFieldsTest, AnElementUsedOnOneScreenIsNotUsedAgainOnTheNext) {
  PrintBench bench({{1, "[010]", 3, 10}, {2, "[010]", 4, 20}});
  ElementTable t = Parsed("[010]ONCE");
  PrintImage first, second;
  first.Load(bench.screens, 5);
  FillFields(first, bench.table, t, 1, 1);
  second.Load(bench.screens, 6);
  FillFields(second, bench.table, t, 2, 2);
  EXPECT_EQ(first.PrintedLines(), Printed(5, {{3, 10, "ONCE"}}));
  EXPECT_EQ(second.PrintedLines(), Printed(6));
  // Filling without using up writes an element already used, and leaves it so.
  PrintImage again;
  again.Load(bench.screens, 6);
  t.entries[1].consumed = false;
  FillFields(again, bench.table, t, 2, 2, false);
  EXPECT_EQ(again.PrintedLines(), Printed(6, {{4, 20, "ONCE"}}));
  EXPECT_FALSE(t.entries[1].consumed);
}

TEST(SplitNameTest, WritesThePartsAtTheNameFieldsCutToEachField) {
  PrintBench bench({{8, "[010]", 4, 63, 16}, {9, "[020]", 5, 13, 4}, {10, "[030]", 5, 37, 3}});
  ElementTable t = Parsed("[060]JOHN A<DOEWORTH<JR");
  PrintImage image;
  image.Load(bench.screens, 3);
  NameParts n = SplitName(image, bench.table, t, 8, 9, 10);
  EXPECT_EQ(n.last, "DOEWORTH");
  EXPECT_EQ(image.PrintedLines(), Printed(3, {{4, 63, "JOHN A"}, {5, 13, "DOEW"}, {5, 37, "JR"}}));

  ElementTable none = Parsed("[070]X");
  PrintImage blank;
  blank.Load(bench.screens, 3);
  n = SplitName(blank, bench.table, none, 8, 9, 10);
  EXPECT_EQ(n.first + n.last + n.suffix, "");
  EXPECT_EQ(blank.PrintedLines(), Printed(3));
}

}  // namespace
}  // namespace vantrel::print
