// The transmission file's record format, shared by the builder that writes
// it, the print engine and the modem code that read it, and the `vntxmit`
// viewer.  A transmission file ("...XT") is records written back to back, no
// line ends and nothing between them; each record begins with its own length
// and ends with "#", so a reader steps from one record to the next.  The last
// record is always the 227-character summary record.
//
// Page record (offsets from 0; the 1-based character positions in brackets):
//
//   offset width  content
//        0     4  record length, four digits with leading zeros, these four
//                 and the closing "#" counted                         [1-4]
//        4     4  "****"                                              [5-8]
//        8     1  "["                                                 [9]
//        9     3  kind: "RET" (the 1040, 1040A or 1040EZ itself),
//                 "SCH" (a schedule), "FRM" (any other form and the
//                 W-2, W-2G and W-2P statements)                      [10-12]
//       12     1  blank                                               [13]
//       13     6  form name, blank-padded: "1040  ", "SE    ", "W-2G  " [14-19]
//       19     2  copy "01", "02", ...; on RET records the form-type
//                 digit ("0", "1", "2") and a blank                    [20-21]
//       21     4  page "PG01", "PG02" or "PG03"                       [22-25]
//       25     1  blank                                               [26]
//       26     9  the primary SSN as stored                           [27-35]
//       35   ...  header end: RET page 1 " 8912 Z00000000000000100160190XXXXX0]"
//                 (37), RET page 2 " 8912 ]" (7), any other record "]" (1)
//      ...   ...  the items: "[" tag digits "]" value, back to back, in
//                 ascending tag-number order
//     last     1  "#"
//
// Summary record (always 227 characters, always last):
//
//   offset width  content
//        0     4  "0227"                        [1-4]
//        4     4  "****"                        [5-8]
//        8     5  "[SUM "                       [9-13]
//       13    13  blanks                        [14-26]
//       26     9  the primary SSN               [27-35]
//       35   120  blanks                        [36-155]
//      155     4  records in the file, this one included  [156-159]
//      159     2  W-2 records                   [160-161]
//      161     2  W-2G records                  [162-163]
//      163     2  W-2P records                  [164-165]
//      165     2  schedule records counted      [166-167]
//      167     3  form records counted          [168-170]
//      170     3  "000"                         [171-173]
//      173     1  has a W-2 ("0"/"1")           [174]
//      174     2  "00"                          [175-176]
//      176     1  page-two box ("0"/"1")        [177]
//      177     1  "0"                           [178]
//      178     1  has a W-2P                    [179]
//      179     1  has a W-2G                    [180]
//      180     1  has a Form 8283               [181]
//      181     1  "0"                           [182]
//      182     9  direct deposit: routing transit number   [183-191]
//      191    17  direct deposit: account number           [192-208]
//      208     1  direct deposit: source code              [209]
//      209     1  direct deposit: account type             [210]
//      210     1  direct deposit: ownership indicator      [211]
//      211    14  blanks                        [212-225]
//      225     2  "]#"                          [226-227]
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace vantrel {

namespace xmitrec {

// Page records.
inline constexpr std::size_t kLength = 0, kLengthWidth = 4;
inline constexpr std::size_t kStars = 4, kStarsWidth = 4;
inline constexpr std::string_view kStarsText = "****";
inline constexpr std::size_t kOpen = 8;  // "["
inline constexpr std::size_t kKind = 9, kKindWidth = 3;
inline constexpr std::size_t kKindBlank = 12;
inline constexpr std::size_t kFormName = 13, kFormNameWidth = 6;
inline constexpr std::size_t kCopy = 19, kCopyWidth = 2;
inline constexpr std::size_t kFormTypeDigit = 19;  // RET records
inline constexpr std::size_t kPage = 21, kPageWidth = 4;  // "PG01"
inline constexpr std::size_t kPageBlank = 25;
inline constexpr std::size_t kSsn = 26, kSsnWidth = 9;
inline constexpr std::size_t kHeaderEnd = 35;
static_assert(kStars == kLength + kLengthWidth);
static_assert(kOpen == kStars + kStarsWidth);
static_assert(kKind == kOpen + 1);
static_assert(kKindBlank == kKind + kKindWidth);
static_assert(kFormName == kKindBlank + 1);
static_assert(kCopy == kFormName + kFormNameWidth);
static_assert(kPage == kCopy + kCopyWidth);
static_assert(kPageBlank == kPage + kPageWidth);
static_assert(kSsn == kPageBlank + 1);
static_assert(kHeaderEnd == kSsn + kSsnWidth);

inline constexpr std::string_view kRet = "RET";
inline constexpr std::string_view kSch = "SCH";
inline constexpr std::string_view kFrm = "FRM";
inline constexpr std::string_view kSum = "SUM";
inline constexpr std::string_view kRetFormName = "1040  ";
static_assert(kRetFormName.size() == kFormNameWidth);

// The header ends after the SSN.
inline constexpr std::string_view kRetPage1End = " 8912 Z00000000000000100160190XXXXX0]";
inline constexpr std::string_view kRetPage2End = " 8912 ]";
inline constexpr std::string_view kPageEnd = "]";
static_assert(kRetPage1End.size() == 37);
static_assert(kRetPage2End.size() == 7);

// Whole header lengths: schedule or form 36, RET page 1 72, RET page 2 42.
inline constexpr std::size_t kHeaderSize = kHeaderEnd + kPageEnd.size();
inline constexpr std::size_t kRetPage1HeaderSize = kHeaderEnd + kRetPage1End.size();
inline constexpr std::size_t kRetPage2HeaderSize = kHeaderEnd + kRetPage2End.size();
static_assert(kHeaderSize == 36);
static_assert(kRetPage1HeaderSize == 72);
static_assert(kRetPage2HeaderSize == 42);

inline constexpr char kRecordEnd = '#';
inline constexpr char kTagOpen = '[';
inline constexpr char kTagClose = ']';
// The length digits of a record being built, patched when it is finished.
inline constexpr std::string_view kUnpatchedLength = "0000";
// The shortest record a reader accepts: a schedule or form head and "#".
inline constexpr std::size_t kShortestRecord = kHeaderSize + 1;
// The longest record its four length digits can give.
inline constexpr std::size_t kLongestRecord = 9999;

// Summary record.
inline constexpr std::size_t kSummarySize = 227;
inline constexpr std::string_view kSummaryLength = "0227";
inline constexpr std::size_t kSumTag = 8, kSumTagWidth = 5;  // "[SUM "
inline constexpr std::string_view kSumTagText = "[SUM ";
inline constexpr std::size_t kSumBlank1 = 13, kSumBlank1Width = 13;
inline constexpr std::size_t kSumSsn = 26;  // kSsnWidth characters
inline constexpr std::size_t kSumBlank2 = 35, kSumBlank2Width = 120;
inline constexpr std::size_t kSumRecords = 155, kSumRecordsWidth = 4;
inline constexpr std::size_t kSumW2s = 159, kSumW2sWidth = 2;
inline constexpr std::size_t kSumW2Gs = 161, kSumW2GsWidth = 2;
inline constexpr std::size_t kSumW2Ps = 163, kSumW2PsWidth = 2;
inline constexpr std::size_t kSumSchedules = 165, kSumSchedulesWidth = 2;
inline constexpr std::size_t kSumForms = 167, kSumFormsWidth = 3;
inline constexpr std::size_t kSumZeros1 = 170;  // "000"
inline constexpr std::string_view kSumZeros1Text = "000";
inline constexpr std::size_t kSumHasW2 = 173;
inline constexpr std::size_t kSumZeros2 = 174;  // "00"
inline constexpr std::string_view kSumZeros2Text = "00";
inline constexpr std::size_t kSumPageTwoBox = 176;
inline constexpr std::size_t kSumZero3 = 177;  // "0"
inline constexpr std::size_t kSumHasW2P = 178;
inline constexpr std::size_t kSumHasW2G = 179;
inline constexpr std::size_t kSumHas8283 = 180;
inline constexpr std::size_t kSumZero4 = 181;  // "0"
inline constexpr std::size_t kSumRouting = 182, kSumRoutingWidth = 9;
inline constexpr std::size_t kSumAccount = 191, kSumAccountWidth = 17;
inline constexpr std::size_t kSumSource = 208, kSumSourceWidth = 1;
inline constexpr std::size_t kSumAccountType = 209, kSumAccountTypeWidth = 1;
inline constexpr std::size_t kSumOwnership = 210, kSumOwnershipWidth = 1;
inline constexpr std::size_t kSumBlank3 = 211, kSumBlank3Width = 14;
inline constexpr std::size_t kSumEnd = 225;  // "]#"
inline constexpr std::string_view kSumEndText = "]#";
static_assert(kSumTag == kOpen && kSumTag + 1 == kKind);
static_assert(kSumBlank1 == kSumTag + kSumTagWidth);
static_assert(kSumSsn == kSumBlank1 + kSumBlank1Width && kSumSsn == kSsn);
static_assert(kSumBlank2 == kSumSsn + kSsnWidth);
static_assert(kSumRecords == kSumBlank2 + kSumBlank2Width);
static_assert(kSumW2s == kSumRecords + kSumRecordsWidth);
static_assert(kSumW2Gs == kSumW2s + kSumW2sWidth);
static_assert(kSumW2Ps == kSumW2Gs + kSumW2GsWidth);
static_assert(kSumSchedules == kSumW2Ps + kSumW2PsWidth);
static_assert(kSumForms == kSumSchedules + kSumSchedulesWidth);
static_assert(kSumZeros1 == kSumForms + kSumFormsWidth);
static_assert(kSumHasW2 == kSumZeros1 + kSumZeros1Text.size());
static_assert(kSumZeros2 == kSumHasW2 + 1);
static_assert(kSumPageTwoBox == kSumZeros2 + kSumZeros2Text.size());
static_assert(kSumZero3 == kSumPageTwoBox + 1);
static_assert(kSumHasW2P == kSumZero3 + 1);
static_assert(kSumHasW2G == kSumHasW2P + 1);
static_assert(kSumHas8283 == kSumHasW2G + 1);
static_assert(kSumZero4 == kSumHas8283 + 1);
static_assert(kSumRouting == kSumZero4 + 1);
static_assert(kSumAccount == kSumRouting + kSumRoutingWidth);
static_assert(kSumSource == kSumAccount + kSumAccountWidth);
static_assert(kSumAccountType == kSumSource + kSumSourceWidth);
static_assert(kSumOwnership == kSumAccountType + kSumAccountTypeWidth);
static_assert(kSumBlank3 == kSumOwnership + kSumOwnershipWidth);
static_assert(kSumEnd == kSumBlank3 + kSumBlank3Width);
static_assert(kSumEnd + kSumEndText.size() == kSummarySize);

// The transmission file of a return: the return file's name with "XT" in
// place of its last two characters (the first ten characters name the return).
inline constexpr std::size_t kReturnIdWidth = 10;
inline constexpr std::string_view kXmitSuffix = "XT";

}  // namespace xmitrec

// One record of a transmission file, as a view into the file's bytes.
struct XmitRecord {
  std::size_t offset = 0;  // byte offset of its first character in the file
  std::string_view text;   // the whole record, length digits to "#"

  std::string_view Kind() const { return text.substr(xmitrec::kKind, xmitrec::kKindWidth); }
  bool IsSummary() const { return Kind() == xmitrec::kSum; }
  std::string_view FormName() const {
    return text.substr(xmitrec::kFormName, xmitrec::kFormNameWidth);
  }
  // "01", "02", ... ; on RET records the form-type digit and a blank.
  std::string_view Copy() const { return text.substr(xmitrec::kCopy, xmitrec::kCopyWidth); }
  std::string_view Page() const { return text.substr(xmitrec::kPage, xmitrec::kPageWidth); }
  std::string_view Ssn() const { return text.substr(xmitrec::kSsn, xmitrec::kSsnWidth); }
  // The page number 1, 2 or 3 (0 when the page field is not "PGnn").
  int PageNumber() const;
  // Everything between the header and the closing "#": the items.  Empty for
  // the summary record.
  std::string_view Items() const;
};

// Where a reader takes a transmission file's bytes from: the whole file in
// memory, or the file itself, read one record at a time.
class XmitBytes {
 public:
  virtual ~XmitBytes() = default;
  virtual std::size_t Size() const = 0;
  // The `n` bytes from `offset` (offset + n never passes Size()); the view
  // stays valid until the next Read.
  virtual std::string_view Read(std::size_t offset, std::size_t n) = 0;
};

// A file's bytes held in memory; the views are into them.
class XmitBytesInMemory : public XmitBytes {
 public:
  explicit XmitBytesInMemory(std::string_view bytes) : bytes_(bytes) {}
  std::size_t Size() const override { return bytes_.size(); }
  std::string_view Read(std::size_t offset, std::size_t n) override { return bytes_.substr(offset, n); }

 private:
  std::string_view bytes_;
};

// How much of a file's structure a reader holds it to: the framing every
// reader relies on (four length digits, a length that fits the file and the
// head, the closing "#"), or the whole structure besides ("****" after the
// length, one summary record of 227 characters, last).
enum class XmitChecks { kFraming, kStructure };

enum class XmitFaultKind {
  kEmpty,            // the file holds no byte
  kCutShort,         // fewer bytes left than the four length digits
  kNoLength,         // the length is not four digits
  kShorterThanHead,  // the length is below the shortest record
  kPastEnd,          // the length runs past the end of the file
  kNoStars,          // no "****" after the length (structure)
  kNoRecordEnd,      // the record does not end with "#"
  kAfterSummary,     // a record follows the summary record (structure)
  kSummarySize,      // the summary record is not 227 characters (structure)
  kNoSummary,        // the file ends without its summary record (structure)
};

struct XmitFault {
  XmitFaultKind kind = XmitFaultKind::kEmpty;
  std::size_t record = 0;  // byte offset of the record at fault (the file's size at its end)
  std::size_t at = 0;      // byte offset of the fault itself
  std::string length;      // the record's length digits, as they stand
  std::size_t left = 0;    // bytes from the record's start to the end of the file
};

// Reads a transmission file one record at a time, each record checked when
// it is reached, so that a reader acts on the records before a fault.
class XmitReader {
 public:
  XmitReader(XmitBytes& bytes, XmitChecks checks) : bytes_(bytes), checks_(checks) {}

  enum class Step { kRecord, kEnd, kFault };
  // Reads the record after the last one read (the first at first): kRecord
  // with Record() set, kEnd when the file has no more bytes (a framing
  // reader is told nothing of a missing summary record), or kFault with
  // Fault() set; after kEnd or kFault nothing more is read.
  Step Next();

  // The record read last; its text is valid until the next Next.
  const XmitRecord& Record() const { return record_; }
  // 1 for the first record, 2 for the second, ...
  int Index() const { return index_; }
  const XmitFault& Fault() const { return fault_; }

 private:
  Step Fail(XmitFaultKind kind, std::size_t at);

  XmitBytes& bytes_;
  XmitChecks checks_;
  std::size_t next_ = 0;  // where the next record begins
  bool done_ = false;
  XmitRecord record_;
  std::string length_;
  int index_ = 0;
  XmitFault fault_;
};

// The fault in the words of the viewer and the checks of a written file:
// "record length 0250 runs past the end of the file (40 bytes left)".
std::string XmitFaultText(const XmitFault& fault);

// One item of a page record: "[060]" and "JOHN<SMITH".
struct XmitItem {
  std::size_t offset = 0;  // byte offset of its "[" (of its first byte when it has no tag)
  std::string_view tag;    // "[060]", "[1030]"; empty for bytes before the first "["
  std::string_view value;  // the text up to the next "[" (may be empty)
  bool closed = true;      // false for a tag whose "]" does not come before the next "["
};

// Steps through the items of a record's text from byte `from` on: each "["
// begins an item whose tag runs to its "]" and whose value runs to the next
// "[" or the end of the text.  Bytes before the first "[" come first as an
// item without a tag.  Offsets are counted from the start of `text`.
class XmitItemScanner {
 public:
  XmitItemScanner(std::string_view text, std::size_t from) : text_(text), at_(from) {}
  // False when the text has no more items.
  bool Next(XmitItem& item);

 private:
  std::string_view text_;
  std::size_t at_;
};

// A file split into records, or the first fault found with its byte offset.
struct XmitFile {
  std::vector<XmitRecord> records;
  bool ok = true;
  std::size_t faultOffset = 0;
  std::string fault;  // e.g. "record length 0250 runs past the end of the file"
};

// Splits the bytes of a transmission file into records, holding them to the
// whole structure (XmitChecks::kStructure): the records read before a fault
// come back with it.  The records are views into `bytes`, which must outlive
// them.
XmitFile SplitXmitFile(std::string_view bytes);

// Splits a page record's items (after its header, before its "#"), offsets
// counted in the file.
std::vector<XmitItem> SplitItems(const XmitRecord& record);

// The tag number of a tag text, read as FORM.DAT numbers are: the digits
// after "[" up to "]" ("[060]" gives 60, "[1030]" 1030).
int TagNumber(std::string_view tag);

// Four digits, nothing else: a record's length text.
bool AllDigits(std::string_view text);

}  // namespace vantrel
