// FORM.DAT, the field-parameter file: one 43-byte record per data field.
// Field n is described by record n (counted from 1).  See docs/form-dat.md.
//
// Record layout (plain ASCII, no separators, no line ends):
//
//   offset width  name        meaning
//        0     4  Spare1      not read
//        4    11  ScreenName  form key, "S", screen part; "HEADER..." = no form
//       15     6  XmitTag     "[nnn]" or "[nnnn]", blank-padded on the right
//       21     2  Row         screen row, 1-25
//       23     2  Col         screen column, 1-80
//       25     7  TypeCode    content type (allowed characters)
//       32     2  Length      field length in characters
//       34     2  MinLength   least length before Enter/Up/Down may leave
//       36     1  Spare2      not read
//       37     6  Position    1-based byte position in the return file
//
// Numbers are decimal text: blanks are ignored wherever they stand, an
// optional sign is allowed, reading stops at the first other character, and
// text with no digits reads as 0.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace vantrel {

namespace formdat {
inline constexpr std::size_t kSpare1 = 0, kSpare1Width = 4;
inline constexpr std::size_t kScreenName = 4, kScreenNameWidth = 11;
inline constexpr std::size_t kXmitTag = 15, kXmitTagWidth = 6;
inline constexpr std::size_t kRow = 21, kRowWidth = 2;
inline constexpr std::size_t kCol = 23, kColWidth = 2;
inline constexpr std::size_t kTypeCode = 25, kTypeCodeWidth = 7;
inline constexpr std::size_t kLength = 32, kLengthWidth = 2;
inline constexpr std::size_t kMinLength = 34, kMinLengthWidth = 2;
inline constexpr std::size_t kSpare2 = 36, kSpare2Width = 1;
inline constexpr std::size_t kPosition = 37, kPositionWidth = 6;
inline constexpr std::size_t kRecordSize = 43;
static_assert(kPosition + kPositionWidth == kRecordSize);
static_assert(kSpare2 + kSpare2Width == kPosition);
static_assert(kMinLength + kMinLengthWidth == kSpare2);
static_assert(kLength + kLengthWidth == kMinLength);
static_assert(kTypeCode + kTypeCodeWidth == kLength);
static_assert(kCol + kColWidth == kTypeCode);
static_assert(kRow + kRowWidth == kCol);
static_assert(kXmitTag + kXmitTagWidth == kRow);
static_assert(kScreenName + kScreenNameWidth == kXmitTag);
static_assert(kSpare1 + kSpare1Width == kScreenName);
inline constexpr std::string_view kHeaderName = "HEADER";
// Field numbers are 16-bit integers: a larger file is no FORM.DAT.
inline constexpr std::size_t kMostRecords = 32767;
inline constexpr std::size_t kFileBound = kRecordSize * kMostRecords;
}  // namespace formdat

// One FORM.DAT record, with its text fields as stored and its numbers read.
struct FieldParam {
  std::string screenName;  // 11 characters
  std::string xmitTag;     // 6 characters
  std::string typeCode;    // 7 characters
  std::string lengthText;  // the 2 characters of Length, as stored
  int row = 0;
  int col = 0;
  int length = 0;
  int minLength = 0;
  int position = 0;
};

// Reads decimal text the way every number in FORM.DAT is read.
int ReadDecimal(std::string_view text);

// Splits a 43-byte record.
FieldParam DecodeFieldParam(std::string_view record);

// Builds a 43-byte record (numbers right-aligned and blank-padded).
std::string EncodeFieldParam(const FieldParam& p);

}  // namespace vantrel
