// Reading a transmission file back: records by their length digits, items by
// their tags.  See xmit_record.h for the layout.
#include "forms/xmit_record.h"

#include "forms/field_param.h"

namespace vantrel {

using namespace xmitrec;

namespace {

// Any RET page other than 1 or 2, like every other kind, takes the plain 36-character header.
std::size_t HeaderSize(const XmitRecord& r) {
  if (r.Kind() == kRet) {
    if (r.PageNumber() == 1) return kRetPage1HeaderSize;
    if (r.PageNumber() == 2) return kRetPage2HeaderSize;
  }
  return kHeaderSize;
}

}  // namespace

// Takes text of any length but zero, so a caller that needs a width sets it first, as PageNumber
// and Next do.
bool AllDigits(std::string_view s) {
  if (s.empty()) return false;
  for (char c : s)
    if (c < '0' || c > '9') return false;
  return true;
}

int XmitRecord::PageNumber() const {
  std::string_view p = Page();
  // The size test comes first, so that p[2] and p[3] below are in range.
  if (p.size() != kPageWidth || p.substr(0, 2) != "PG" || !AllDigits(p.substr(2))) return 0;
  return (p[2] - '0') * 10 + (p[3] - '0');
}

std::string_view XmitRecord::Items() const {
  if (IsSummary()) return {};
  std::size_t head = HeaderSize(*this);
  // The reader accepts records from 37 characters up, yet a RET page 1 header takes 72: a
  // 50-character one has no items, and without this test the unsigned subtraction below would
  // wrap.
  if (text.size() < head + 1) return {};
  return text.substr(head, text.size() - head - 1);
}

XmitReader::Step XmitReader::Fail(XmitFaultKind kind, std::size_t at) {
  done_ = true;
  // next_ still points at the record at fault, since Next moves it only after every check has
  // passed.
  fault_ = {kind, next_, at, length_, bytes_.Size() - std::min(next_, bytes_.Size())};
  return Step::kFault;
}

XmitReader::Step XmitReader::Next() {
  if (done_) return Step::kEnd;
  const std::size_t size = bytes_.Size();
  const bool structure = checks_ == XmitChecks::kStructure;
  // Cleared so that a fault found before the digits are read does not report those of the record
  // before.
  length_.clear();
  if (size == 0) return Fail(XmitFaultKind::kEmpty, 0);
  if (next_ >= size) {
    // The file is not empty here, so at least one record has been read and its Kind() is in range.
    if (structure && !record_.IsSummary()) return Fail(XmitFaultKind::kNoSummary, size);
    done_ = true;
    return Step::kEnd;
  }
  const std::size_t left = size - next_;
  if (left < kLengthWidth) return Fail(XmitFaultKind::kCutShort, next_);
  // Copied, because the view ends with the next Read and the fault texts need the digits later.
  length_ = std::string(bytes_.Read(next_, kLengthWidth));
  if (!AllDigits(length_)) return Fail(XmitFaultKind::kNoLength, next_);
  const std::size_t length = static_cast<std::size_t>(ReadDecimal(length_));
  // From here on the text has at least 37 characters, which the fixed-offset reads below rely on;
  // it also means next_ always advances.
  if (length < kShortestRecord) return Fail(XmitFaultKind::kShorterThanHead, next_);
  if (length > left) return Fail(XmitFaultKind::kPastEnd, next_);
  const bool afterSummary = index_ > 0 && record_.IsSummary();
  const XmitRecord r{next_, bytes_.Read(next_, length)};
  if (structure && r.text.substr(kStars, kStarsWidth) != kStarsText)
    return Fail(XmitFaultKind::kNoStars, next_ + kStars);
  if (r.text.back() != kRecordEnd) return Fail(XmitFaultKind::kNoRecordEnd, next_ + length - 1);
  if (structure && afterSummary) return Fail(XmitFaultKind::kAfterSummary, next_);
  if (structure && r.IsSummary() && length != kSummarySize)
    return Fail(XmitFaultKind::kSummarySize, next_);
  // Set only once all checks have passed: after a fault, Record() and Index() still give the last
  // good record.
  record_ = r;
  next_ += length;
  ++index_;
  return Step::kRecord;
}

std::string XmitFaultText(const XmitFault& f) {
  switch (f.kind) {
    case XmitFaultKind::kEmpty:
      return "the file is empty: no summary record";
    case XmitFaultKind::kCutShort:
    case XmitFaultKind::kNoLength:
      return "record length is not four digits";
    case XmitFaultKind::kShorterThanHead:
      return "record length " + f.length + " is shorter than a record head";
    case XmitFaultKind::kPastEnd:
      return "record length " + f.length + " runs past the end of the file (" +
             std::to_string(f.left) + " bytes left)";
    case XmitFaultKind::kNoStars:
      return "record without \"****\" after its length";
    case XmitFaultKind::kNoRecordEnd:
      return "record does not end with \"#\"";
    case XmitFaultKind::kAfterSummary:
      return "a record follows the summary record";
    case XmitFaultKind::kSummarySize:
      return "summary record of " + f.length + " characters instead of 0227";
    case XmitFaultKind::kNoSummary:
      return "the file ends without its summary record";
  }
  return {};
}

bool XmitItemScanner::Next(XmitItem& item) {
  if (at_ >= text_.size()) return false;
  // Starts one past the item's own "[", or the search would find that one and the scan would never
  // advance.
  std::size_t next = text_.find(kTagOpen, at_ + (text_[at_] == kTagOpen ? 1 : 0));
  if (next == std::string_view::npos) next = text_.size();
  item = XmitItem{at_, {}, {}, true};
  if (text_[at_] != kTagOpen) {
    item.value = text_.substr(at_, next - at_);
  } else {
    const std::size_t close = text_.find(kTagClose, at_);
    // In "[060[070]X" the first "]" lies beyond the next "[", so the first item is the unclosed
    // tag "[060" with no value, and "[070]" with "X" follows.
    if (close == std::string_view::npos || close > next) {
      item.tag = text_.substr(at_, next - at_);  // a tag never closed
      item.closed = false;
    } else {
      item.tag = text_.substr(at_, close + 1 - at_);
      item.value = text_.substr(close + 1, next - close - 1);
    }
  }
  at_ = next;
  return true;
}

XmitFile SplitXmitFile(std::string_view bytes) {
  XmitFile f;
  XmitBytesInMemory source(bytes);
  XmitReader reader(source, XmitChecks::kStructure);
  for (;;) {
    switch (reader.Next()) {
      case XmitReader::Step::kRecord:
        // The stored views outlast later reads because the in-memory source hands out views into
        // `bytes` itself.
        f.records.push_back(reader.Record());
        continue;
      case XmitReader::Step::kEnd:
        return f;
      case XmitReader::Step::kFault:
        f.ok = false;
        f.faultOffset = reader.Fault().at;
        f.fault = XmitFaultText(reader.Fault());
        return f;
    }
  }
}

std::vector<XmitItem> SplitItems(const XmitRecord& record) {
  std::vector<XmitItem> items;
  const std::string_view body = record.Items();
  // Items() may return a view with no data pointer, which the subtraction below must not use.
  if (body.empty()) return items;
  // For a schedule record at offset 500 the items begin at 536, so the scanner's offset 0 becomes
  // 536.
  const std::size_t base = record.offset + static_cast<std::size_t>(body.data() - record.text.data());
  XmitItemScanner scan(body, 0);
  for (XmitItem item; scan.Next(item);) {
    item.offset += base;
    items.push_back(item);
  }
  return items;
}

int TagNumber(std::string_view tag) {
  if (tag.size() < 2) return 0;
  const std::string_view digits = tag.substr(1, 4);
  // "[nnn]" and "[nnnn]", the tags FORM.DAT has, are read here at once (the
  // number ReadDecimal gives them): the builder reads a tag for every item.
  auto digit = [](char c) { return c >= '0' && c <= '9'; };
  // "[060]" leaves "060]", which gives 60 at the bracket; "[1030]" leaves "1030", which gives 103
  // * 10 + 0. Shorter tags such as "[45]" go to ReadDecimal.
  if (digits.size() == 4 && digit(digits[0]) && digit(digits[1]) && digit(digits[2])) {
    const int three = (digits[0] - '0') * 100 + (digits[1] - '0') * 10 + (digits[2] - '0');
    if (digits[3] == xmitrec::kTagClose) return three;
    if (digit(digits[3])) return three * 10 + (digits[3] - '0');
  }
  return ReadDecimal(digits);
}

}  // namespace vantrel
