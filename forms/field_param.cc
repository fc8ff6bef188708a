// FORM.DAT record reading and writing.  See field_param.h.
#include "forms/field_param.h"

#include <cstdio>

namespace vantrel {

int ReadDecimal(std::string_view text) {
  long value = 0;
  bool negative = false;
  bool signSeen = false;
  bool digitSeen = false;
  for (char c : text) {
    if (c == ' ') continue;
    // A sign counts only once and only before the first digit: "5-" reads as 5, and "--5" stops at
    // the second minus and reads as 0.
    if ((c == '-' || c == '+') && !signSeen && !digitSeen) {
      signSeen = true;
      negative = c == '-';
      continue;
    }
    if (c < '0' || c > '9') break;
    digitSeen = true;
    // Further digits are dropped once the value reaches 100000000, so the result has at most nine
    // digits and fits an int: "12345678901" reads as 123456789.
    if (value < 100000000) value = value * 10 + (c - '0');
  }
  return static_cast<int>(negative ? -value : value);
}

FieldParam DecodeFieldParam(std::string_view r) {
  using namespace formdat;
  // A short record is filled with blanks, so its missing numbers read as 0 and the slices below
  // stay in range.
  std::string padded(r.substr(0, kRecordSize));
  padded.resize(kRecordSize, ' ');
  std::string_view rec(padded);
  FieldParam p;
  p.screenName = std::string(rec.substr(kScreenName, kScreenNameWidth));
  p.xmitTag = std::string(rec.substr(kXmitTag, kXmitTagWidth));
  p.typeCode = std::string(rec.substr(kTypeCode, kTypeCodeWidth));
  p.lengthText = std::string(rec.substr(kLength, kLengthWidth));
  p.row = ReadDecimal(rec.substr(kRow, kRowWidth));
  p.col = ReadDecimal(rec.substr(kCol, kColWidth));
  p.length = ReadDecimal(rec.substr(kLength, kLengthWidth));
  p.minLength = ReadDecimal(rec.substr(kMinLength, kMinLengthWidth));
  p.position = ReadDecimal(rec.substr(kPosition, kPositionWidth));
  return p;
}

namespace {
// Stops at the end of the text or of the place, whichever comes first, so a long text cannot run
// into the next item.
void Put(std::string& rec, std::size_t at, std::size_t width, std::string_view text) {
  for (std::size_t i = 0; i < width && i < text.size(); ++i) rec[at + i] = text[i];
}
// Right-aligns the number, so 7 in two columns becomes " 7". Callers must pass numbers that fit,
// since Put cuts from the right.
void PutNumber(std::string& rec, std::size_t at, std::size_t width, int value) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%*d", static_cast<int>(width), value);
  Put(rec, at, width, buf);
}
}  // namespace

// Length is written from the number; lengthText is not used, so changing only that text has no
// effect on the record.
std::string EncodeFieldParam(const FieldParam& p) {
  using namespace formdat;
  std::string rec(kRecordSize, ' ');
  Put(rec, kScreenName, kScreenNameWidth, p.screenName);
  Put(rec, kXmitTag, kXmitTagWidth, p.xmitTag);
  PutNumber(rec, kRow, kRowWidth, p.row);
  PutNumber(rec, kCol, kColWidth, p.col);
  Put(rec, kTypeCode, kTypeCodeWidth, p.typeCode);
  PutNumber(rec, kLength, kLengthWidth, p.length);
  PutNumber(rec, kMinLength, kMinLengthWidth, p.minLength);
  PutNumber(rec, kPosition, kPositionWidth, p.position);
  return rec;
}

}  // namespace vantrel
