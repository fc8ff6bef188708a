// Taking a transmission record apart: tags and values, an empty value, the
// scan start inside the header, and the records that cannot be read.
#include "print/element_table.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace vantrel::print {
namespace {

using Pairs = std::vector<std::pair<std::string, std::string>>;

Pairs Entries(const ElementTable& t) {
  Pairs out;
  for (int k = 1; k <= t.count; ++k)
    out.emplace_back(std::string(t.entries[k].tag), std::string(t.entries[k].value));
  return out;
}

TEST(ParseElementsTest, SplitsTagsAndValues) {
  // A record as the engine holds it: header of a schedule record (36
  // characters), the elements, the closing "#" already dropped.
  const std::string head = "0043****[SCH A     01PG01 123456789]";
  struct Case {
    std::string items;
    Pairs expected;
  } cases[] = {
      {"[010]A[020]BC", {{"[010]", "A"}, {"[020]", "BC"}}},
      // An empty value leaves the element after it whole.
      {"[920][930]5", {{"[920]", ""}, {"[930]", "5"}}},
      {"[010]X[770]", {{"[010]", "X"}, {"[770]", ""}}},
      {"[1030]12 500[1130]-4", {{"[1030]", "12 500"}, {"[1130]", "-4"}}},
      {"[060]JOHN A<DOE<JR", {{"[060]", "JOHN A<DOE<JR"}}},
  };
  for (const Case& c : cases) {
    const std::string record = head + c.items;  // the table's views point into it
    ElementTable t;
    EXPECT_EQ(ParseElements(record, 35, t), ParseResult::kOk) << c.items;
    EXPECT_EQ(Entries(t), c.expected) << c.items;
  }
}

TEST(ParseElementsTest, ScanStartSkipsTheHeaderOfEachRecordKind) {
  struct Case {
    std::string record;
    int start;
  } cases[] = {
      {"0000****[RET 1040  0 PG01 123456789 8912 Z00000000000000100160190XXXXX0][060]A<B", 71},
      {"0000****[RET 1040  0 PG02 123456789 8912 ][060]A<B", 41},
      {"0000****[FRM W-2   01PG01 123456789][060]A<B", 35},
  };
  for (const Case& c : cases) {
    ElementTable t;
    ASSERT_EQ(ParseElements(c.record, c.start, t), ParseResult::kOk);
    EXPECT_EQ(Entries(t), (Pairs{{"[060]", "A<B"}})) << c.record;
  }
}

TEST(ParseElementsTest, RecordsWithoutReadableElements) {
  ElementTable t;
  t.count = 3;
  EXPECT_EQ(ParseElements("0043****[RET 1040  0 PG02 123456789 8912 ]", 41, t),
            ParseResult::kNoElement);
  EXPECT_EQ(t.count, 0);
  EXPECT_EQ(ParseElements("0043****[SCH A     01PG01 123456789][010]A[02", 35, t),
            ParseResult::kUnclosedTag);
  // A "]" beyond the next "[" closes no tag: the record is read as the
  // viewer reads it, not with a tag "[02[030]".
  EXPECT_EQ(ParseElements("0043****[SCH A     01PG01 123456789][010]A[02[030]B", 35, t),
            ParseResult::kUnclosedTag);
}

TEST(ParseElementsTest, FillsAtMost275Entries) {
  std::string record = "0000****[SCH A     01PG01 123456789]";
  for (int k = 1; k <= 300; ++k) record += "[" + std::to_string(100 + k) + "]" + std::to_string(k);
  ElementTable t;
  ASSERT_EQ(ParseElements(record, 35, t), ParseResult::kOk);
  EXPECT_EQ(t.count, kMaxElements);
  EXPECT_EQ(t.entries[275].tag, "[375]");
  EXPECT_EQ(t.entries[275].value, "275");
}

}  // namespace
}  // namespace vantrel::print
