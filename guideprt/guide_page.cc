// The printed page of the user's guide.  See guide_page.h.
#include "guideprt/guide_page.h"

#include <cstdio>

namespace vantrel::guide {
namespace {

constexpr std::string_view kTitle = "VANTREL USER'S GUIDE";
constexpr int kTitleEndColumn = 52;
constexpr std::string_view kPageWord = "Page:";
constexpr int kPageWordEndColumn = 71;
constexpr int kPageNumberWidth = 5;  // columns 72 to 76
constexpr std::string_view kIndent = "          ";

// Blanks up to the column before `text`, so that it ends at `endColumn`.
std::string EndingAt(std::string_view text, int endColumn) {
  std::string s(static_cast<std::size_t>(endColumn) - text.size(), ' ');
  s += text;
  return s;
}

}  // namespace

std::string HeaderLine(int page) {
  char number[16];
  std::snprintf(number, sizeof number, "%*d", kPageNumberWidth, page);
  std::string s = EndingAt(kTitle, kTitleEndColumn);
  s += '\r';
  s += EndingAt(kPageWord, kPageWordEndColumn);
  s += number;
  s += '\n';
  s += kLineEnd;
  return s;
}

std::string BodyLine(std::string_view line) {
  std::string s;
  s.reserve(kIndent.size() + line.size() + kLineEnd.size());
  s += kIndent;
  s += line;
  s += kLineEnd;
  return s;
}

}  // namespace vantrel::guide
