// Reading a transmission file back: records by their length digits, items by
// their tags.  See xmit_record.h for the layout.
#include "forms/xmit_record.h"

#include "forms/field_param.h"

namespace vantrel {

using namespace xmitrec;

namespace {

// Empty text is refused, so a true result promises at least one digit to convert.
bool AllDigits(std::string_view s) {
  if (s.empty()) return false;
  for (char c : s)
    if (c < '0' || c > '9') return false;
  return true;
}

// A RET record whose page is neither 1 nor 2 falls through to the plain 36-character header.
std::size_t HeaderSize(const XmitRecord& r) {
  if (r.Kind() == kRet) {
    if (r.PageNumber() == 1) return kRetPage1HeaderSize;
    if (r.PageNumber() == 2) return kRetPage2HeaderSize;
  }
  return kHeaderSize;
}

// Records split before the fault stay in the result, so a caller can still show them.
XmitFile Fault(XmitFile f, std::size_t offset, std::string why) {
  f.ok = false;
  f.faultOffset = offset;
  f.fault = std::move(why);
  return f;
}

}  // namespace

int XmitRecord::PageNumber() const {
  std::string_view p = Page();
  if (p.size() != kPageWidth || p.substr(0, 2) != "PG" || !AllDigits(p.substr(2))) return 0;
  return (p[2] - '0') * 10 + (p[3] - '0');
}

// The extra 1 is the closing "#". A RET page 1 record may pass the 37-character minimum and still
// be shorter than its 72-character header; the size test then gives no items instead of letting
// the subtraction wrap around.
std::string_view XmitRecord::Items() const {
  if (IsSummary()) return {};
  std::size_t head = HeaderSize(*this);
  if (text.size() < head + 1) return {};
  return text.substr(head, text.size() - head - 1);
}

XmitFile SplitXmitFile(std::string_view bytes) {
  XmitFile f;
  if (bytes.empty()) return Fault(std::move(f), 0, "the file is empty: no summary record");
  std::size_t at = 0;
  while (at < bytes.size()) {
    std::string_view rest = bytes.substr(at);
    if (rest.size() < kLengthWidth || !AllDigits(rest.substr(0, kLengthWidth)))
      return Fault(std::move(f), at, "record length is not four digits");
    std::size_t length = static_cast<std::size_t>(ReadDecimal(rest.substr(0, kLengthWidth)));
    std::string lengthText(rest.substr(0, kLengthWidth));
    // This must come before the record is taken apart: the fixed-offset fields need these
    // characters, and a length of 0000 would never advance the loop.
    if (length < kShortestRecord)
      return Fault(std::move(f), at,
                   "record length " + lengthText + " is shorter than a record head");
    // substr would silently cut the record short, so the overrun is caught here first.
    if (length > rest.size())
      return Fault(std::move(f), at,
                   "record length " + lengthText + " runs past the end of the file (" +
                       std::to_string(rest.size()) + " bytes left)");
    XmitRecord r{at, rest.substr(0, length)};
    if (r.text.substr(kStars, kStarsWidth) != kStarsText)
      return Fault(std::move(f), at + kStars, "record without \"****\" after its length");
    if (r.text.back() != kRecordEnd)
      return Fault(std::move(f), at + length - 1, "record does not end with \"#\"");
    // Found only when another record follows, and only after that record has passed the checks
    // above.
    if (!f.records.empty() && f.records.back().IsSummary())
      return Fault(std::move(f), at, "a record follows the summary record");
    if (r.IsSummary() && length != kSummarySize)
      return Fault(std::move(f), at,
                   "summary record of " + lengthText + " characters instead of 0227");
    f.records.push_back(r);
    at += length;
  }
  // There is at least one record here, since the input was not empty and each pass either adds one
  // or returns.
  if (!f.records.back().IsSummary())
    return Fault(std::move(f), bytes.size(), "the file ends without its summary record");
  return f;
}

std::vector<XmitItem> SplitItems(const XmitRecord& record) {
  std::vector<XmitItem> items;
  std::string_view body = record.Items();
  if (body.empty()) return items;
  // The distance between the two views turns positions in the body into file offsets.
  std::size_t base = record.offset + static_cast<std::size_t>(body.data() - record.text.data());
  std::size_t at = 0;
  if (body[0] != kTagOpen) {
    std::size_t next = body.find(kTagOpen);
    if (next == std::string_view::npos) next = body.size();
    items.push_back({base, {}, body.substr(0, next)});
    at = next;
  }
  while (at < body.size()) {
    std::size_t close = body.find(kTagClose, at);
    // Starting at at + 1 skips the current "[", so every pass moves forward.
    std::size_t next = body.find(kTagOpen, at + 1);
    if (next == std::string_view::npos) next = body.size();
    XmitItem item{base + at, {}, {}};
    // In "[06[070]X" the first "]" lies beyond the next "[", so "[06" becomes a tag without a
    // value and "[070]" starts afresh.
    if (close == std::string_view::npos || close > next) {
      item.tag = body.substr(at, next - at);  // a tag never closed
    } else {
      item.tag = body.substr(at, close + 1 - at);
      item.value = body.substr(close + 1, next - close - 1);
    }
    items.push_back(item);
    at = next;
  }
  return items;
}

// For "[060]" the text handed on is "060]", bracket included; four characters are enough for
// "1030". The empty tag of stray leading bytes gives 0.
int TagNumber(std::string_view tag) {
  if (tag.size() < 2) return 0;
  return ReadDecimal(tag.substr(1, 4));
}

}  // namespace vantrel
