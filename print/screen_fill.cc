// Screen images filled from the element table.  See screen_fill.h.
#include "print/screen_fill.h"

#include <algorithm>

#include "forms/screen_image.h"

namespace vantrel::print {
namespace {

constexpr int kLines = static_cast<int>(screensdat::kLines);
constexpr int kWidth = static_cast<int>(screensdat::kLineWidth);
// The last line of a screen image is not printed.
constexpr int kPrintedLines = kLines - 1;

std::string_view TrimTrailingBlanks(std::string_view s) {
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

}  // namespace

// A place outside the screen is ignored, and a value too long for its line is cut at the line's
// end, so it never runs into the next line. At column kWidth there is room for one character.
void PrintImage::Put(int row, int col, std::string_view value) {
  if (row < 1 || row > kLines || col < 1 || col > kWidth) return;
  // An image without its full size is made all blanks before the first value goes in.
  if (bytes_.size() != screensdat::kRecordSize) bytes_.assign(screensdat::kRecordSize, ' ');
  const std::size_t room = static_cast<std::size_t>(kWidth - col + 1);
  const std::size_t n = std::min(room, value.size());
  bytes_.replace(static_cast<std::size_t>((row - 1) * kWidth + (col - 1)), n, value.substr(0, n));
}

std::string_view PrintImage::PrintedLines() const {
  return std::string_view(bytes_).substr(0, static_cast<std::size_t>(kPrintedLines * kWidth));
}

// row must lie between 1 and kLines. The view is good only until the image changes.
std::string_view PrintImage::Line(int row) const {
  return std::string_view(bytes_).substr(static_cast<std::size_t>((row - 1) * kWidth),
                                         static_cast<std::size_t>(kWidth));
}

void FillFields(PrintImage& image, const FieldParamFile& fields, ElementTable& table, int first,
                int last, bool consume) {
  // A Blank step has 0 and 0 here, which leaves the image as it was.
  if (first <= 0 || last <= 0) return;
  for (int f = first; f <= last; ++f) {
    const FieldParam& param = fields.Read(f);
    const std::string_view tag = TrimTrailingBlanks(param.xmitTag);
    if (tag.empty()) continue;
    // With consume, a tag that occurs twice gives its first value to the first field and its
    // second to the next. Without it, elements stay available to later screens.
    const int k = consume ? table.FindUnused(tag) : table.FindAny(tag);
    // Index 0 means no such element, so entries count from 1 and the field keeps what the image
    // had.
    if (k == 0) continue;
    image.Put(param.row, param.col, table.entries[k].value);
    if (consume) table.entries[k].consumed = true;
  }
}

// "ANN<LEE<JR" has marks at 3 and 7: the first name is "ANN", the last name is 3 characters from
// 4, "LEE", and the suffix is "JR". Without a "<" the whole value is the first name.
NameParts SplitNameValue(std::string_view value) {
  NameParts parts;
  const std::size_t first = value.find('<');
  if (first == std::string_view::npos) {
    parts.first = value;
    return parts;
  }
  parts.first = value.substr(0, first);
  const std::size_t second = value.find('<', first + 1);
  if (second == std::string_view::npos) {
    parts.last = value.substr(first + 1);
    return parts;
  }
  parts.last = value.substr(first + 1, second - first - 1);
  parts.suffix = value.substr(second + 1);
  return parts;
}

NameParts SplitName(PrintImage& image, const FieldParamFile& fields, const ElementTable& table,
                    int firstField, int lastField, int suffixField) {
  // The element must still be unused, so no field filled earlier may have taken "[060]". It is not
  // marked used here.
  const int k = table.FindUnused("[060]");
  if (k == 0) return {};
  NameParts parts = SplitNameValue(table.entries[k].value);
  auto put = [&](int field, const std::string& text) {
    const FieldParam& param = fields.Read(field);
    const std::size_t room = static_cast<std::size_t>(std::max(param.length, 0));
    // Each part is cut to its field's length; a negative length counts as 0. The parts returned
    // are uncut.
    image.Put(param.row, param.col, std::string_view(text).substr(0, std::min(room, text.size())));
  };
  put(firstField, parts.first);
  put(lastField, parts.last);
  put(suffixField, parts.suffix);
  return parts;
}

}  // namespace vantrel::print
