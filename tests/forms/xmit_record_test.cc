// Reading a transmission file back: records by their lengths, their head
// fields and items, and the byte offset of the first fault of a broken file.
#include <gtest/gtest.h>

#include "forms/xmit_record.h"

namespace vantrel {
namespace {

// The four digits that open a record count all its bytes, themselves and the closing "#" included.
// The head takes 72 bytes here, then "[040]" with its nine digits 14 and "#" one: 87.
const std::string kRet1 =
    "0087****[RET 1040  0 PG01 123456789 8912 Z00000000000000100160190XXXXX0][040]123456789#";
// A head of 36 bytes, "[010]SHOP" with 9, "[150]X" with 6 and "#" make 52.
const std::string kSch = "0052****[SCH C     02PG01 123456789][010]SHOP[150]X#";
// The blanks and zeros fill fixed widths that bring the record to 227 bytes; changing one of them
// means changing another or the length.
const std::string kSum = "0227****[SUM " + std::string(13, ' ') + "123456789" + std::string(120, ' ') +
                         "0003" + std::string(23, '0') + std::string(43, ' ') + "]#";

TEST(XmitRecordReader, SplitsAFileIntoRecordsWithTheirHeadFieldsAndItems) {
  // The offsets expected below are sums of these sizes. A slip in a literal stops the test here
  // instead of looking like a fault of the reader.
  ASSERT_EQ(kRet1.size(), 87u);
  ASSERT_EQ(kSch.size(), 52u);
  ASSERT_EQ(kSum.size(), 227u);
  const std::string bytes = kRet1 + kSch + kSum;
  XmitFile f = SplitXmitFile(bytes);
  ASSERT_TRUE(f.ok) << f.fault;
  ASSERT_EQ(f.records.size(), 3u);
  EXPECT_EQ(f.records[1].offset, 87u);
  EXPECT_EQ(f.records[1].Kind(), "SCH");
  EXPECT_EQ(f.records[1].FormName(), "C     ");
  EXPECT_EQ(f.records[1].Copy(), "02");
  EXPECT_EQ(f.records[1].PageNumber(), 1);
  EXPECT_EQ(f.records[1].Ssn(), "123456789");
  // The copy field is two characters wide and keeps its blank, as the form name above keeps its
  // five.
  EXPECT_EQ(f.records[0].Copy(), "0 ");
  EXPECT_TRUE(f.records[2].IsSummary());

  std::vector<XmitItem> ret = SplitItems(f.records[0]);
  ASSERT_EQ(ret.size(), 1u);
  EXPECT_EQ(ret[0].tag, "[040]");
  EXPECT_EQ(ret[0].value, "123456789");
  EXPECT_EQ(ret[0].offset, 72u);
  std::vector<XmitItem> sch = SplitItems(f.records[1]);
  ASSERT_EQ(sch.size(), 2u);
  EXPECT_EQ(sch[1].tag, "[150]");
  EXPECT_EQ(sch[1].value, "X");
  // Item offsets count from the start of the file, not of the record: 87 bytes of the first
  // record, 36 of this head and 9 of "[010]SHOP" give 132.
  EXPECT_EQ(sch[1].offset, 87u + 36 + 9);
  EXPECT_TRUE(SplitItems(f.records[2]).empty());
}

// The head of a second RET page is 42 bytes long, against 72 on page 1, so the first item cannot
// be sought at one fixed place for both. "[920]" directly before "[940]" is an item with an empty
// value, not a missing one.
TEST(XmitRecordReader, ItemsWithEmptyValuesAndTheRetPage2Head) {
  const std::string bytes = "0054****[RET 1040  1 PG02 123456789 8912 ][920][940]5#" + kSum;
  XmitFile f = SplitXmitFile(bytes);
  ASSERT_TRUE(f.ok) << f.fault;
  std::vector<XmitItem> items = SplitItems(f.records[0]);
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[0].tag, "[920]");
  EXPECT_EQ(items[0].value, "");
  EXPECT_EQ(items[1].value, "5");
}

TEST(XmitRecordReader, ReportsTheFirstFaultWithItsByteOffset) {
  struct Case {
    const char* what;
    std::string bytes;
    std::size_t offset;
    std::string fault;  // part of the message
  };
  const std::string sch = kSch;
  // Most cases put the whole of kRet1 first, so a broken second record begins at byte 87. The
  // offset points at the spot itself: the missing "#" at the record's last byte (87 + 51), the
  // stars after the four digits (87 + 4), and a missing summary at the end of the file (87 + 52).
  const Case cases[] = {
      {"an empty file", "", 0, "empty"},
      {"a length running past the end", kRet1 + "0300" + sch.substr(4) + kSum.substr(0, 100), 87,
       "runs past the end"},
      {"a record without its #", kRet1 + sch.substr(0, 51) + "X" + kSum, 87 + 51, "\"#\""},
      {"no summary record", kRet1 + sch, 87 + 52, "summary"},
      {"a length that is not four digits", kRet1 + "00a0" + sch.substr(4) + kSum, 87, "four digits"},
      {"a length shorter than a head", kRet1 + "0010****[SCH#" + kSum, 87, "shorter"},
      {"stars missing", kRet1 + "0052----" + sch.substr(8) + kSum, 87 + 4, "****"},
      {"a record after the summary", kRet1 + kSum + sch, 87 + 227, "follows the summary"},
  };
  for (const Case& c : cases) {
    XmitFile f = SplitXmitFile(c.bytes);
    EXPECT_FALSE(f.ok) << c.what;
    EXPECT_EQ(f.faultOffset, c.offset) << c.what << ": " << f.fault;
    EXPECT_NE(f.fault.find(c.fault), std::string::npos) << c.what << ": " << f.fault;
  }
}

TEST(XmitRecordReader, EachRecordIsReadBeforeTheFaultOfALaterOne) {
  // The third record runs past the end: the first two are read first.
  const std::string bytes = kRet1 + kSch + "0300" + kSum.substr(4, 100);
  XmitBytesInMemory source(bytes);
  XmitReader reader(source, XmitChecks::kFraming);
  ASSERT_EQ(reader.Next(), XmitReader::Step::kRecord);
  EXPECT_EQ(reader.Record().text, kRet1);
  ASSERT_EQ(reader.Next(), XmitReader::Step::kRecord);
  EXPECT_EQ(reader.Record().offset, 87u);
  EXPECT_EQ(reader.Index(), 2);
  ASSERT_EQ(reader.Next(), XmitReader::Step::kFault);
  EXPECT_EQ(reader.Fault().kind, XmitFaultKind::kPastEnd);
  // The fault gives the start of the failing record, here 139. The 104 bytes left below count from
  // there too: the four digits and the 100 bytes after them.
  EXPECT_EQ(reader.Fault().record, 87u + 52);
  EXPECT_EQ(reader.Fault().length, "0300");
  EXPECT_EQ(reader.Fault().left, 104u);
  EXPECT_EQ(reader.Next(), XmitReader::Step::kEnd);  // nothing more once it failed
}

TEST(XmitRecordReader, FramingAloneLetsThroughWhatOnlyTheWholeStructureRefuses) {
  const std::string noStars = "0052----" + kSch.substr(8);
  // The length is true (13 + 38 + 1 = 52), so the framing holds and only the size of a summary
  // record is wrong.
  const std::string shortSum = "0052****[SUM " + std::string(38, ' ') + "#";
  struct Case {
    const char* what;
    std::string bytes;
    XmitFaultKind structureFault;
    int framingRecords;  // records a framing reader takes before the file ends
  };
  const Case cases[] = {
      {"stars missing", kRet1 + noStars + kSum, XmitFaultKind::kNoStars, 3},
      {"a summary record of another length", kRet1 + shortSum, XmitFaultKind::kSummarySize, 2},
      {"a record after the summary", kRet1 + kSum + kSch, XmitFaultKind::kAfterSummary, 3},
      {"no summary record", kRet1 + kSch, XmitFaultKind::kNoSummary, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    XmitBytesInMemory source(c.bytes);
    XmitReader structure(source, XmitChecks::kStructure);
    XmitReader::Step step;
    // The body is empty because only the last step matters: it must be a fault and not the end.
    while ((step = structure.Next()) == XmitReader::Step::kRecord) {
    }
    ASSERT_EQ(step, XmitReader::Step::kFault);
    EXPECT_EQ(structure.Fault().kind, c.structureFault);
    // A second reader on the same source begins at the first record again, so the count covers the
    // whole file, including the record the structure check refused.
    XmitReader framing(source, XmitChecks::kFraming);
    int records = 0;
    while ((step = framing.Next()) == XmitReader::Step::kRecord) ++records;
    EXPECT_EQ(step, XmitReader::Step::kEnd);
    EXPECT_EQ(records, c.framingRecords);
  }
}

// An open tag ends where the next "[" begins and has no value: "[06[070]X" gives the open "[06"
// and then "[070]" with "X". Text before the first tag becomes an item with an empty tag, so no
// byte is lost.
TEST(XmitRecordReader, AnItemsTagClosesOnlyBeforeTheNextTag) {
  struct Case {
    const char* text;
    std::vector<std::string> tags;  // "!" marks a tag left open
    std::vector<std::string> values;
  };
  const Case cases[] = {
      {"[010]A[020]B", {"[010]", "[020]"}, {"A", "B"}},
      {"xx[010]A", {"", "[010]"}, {"xx", "A"}},
      {"[06[070]X", {"![06", "[070]"}, {"", "X"}},
      {"[010]A[02", {"[010]", "![02"}, {"A", ""}},
      {"[920][930]5", {"[920]", "[930]"}, {"", "5"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    std::vector<std::string> tags, values;
    XmitItemScanner scan(c.text, 0);
    for (XmitItem item; scan.Next(item);) {
      tags.push_back((item.closed ? "" : "!") + std::string(item.tag));
      values.emplace_back(item.value);
    }
    EXPECT_EQ(tags, c.tags);
    EXPECT_EQ(values, c.values);
  }
}

// The leading zero must not turn the number into an octal one: "[060]" read that way would be 48.
TEST(XmitRecordReader, TagNumbersAreReadAsNumbers) {
  EXPECT_EQ(TagNumber("[060]"), 60);
  EXPECT_EQ(TagNumber("[1030]"), 1030);
  EXPECT_EQ(TagNumber("[798]"), 798);
}

}  // namespace
}  // namespace vantrel
