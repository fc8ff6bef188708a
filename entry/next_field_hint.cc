// The hint of an upward move in data entry.  See next_field_hint.h.
#include "entry/next_field_hint.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "core/colours.h"
#include "core/field_params.h"
#include "core/program.h"

namespace vantrel {
namespace {

constexpr int kHintRow = 23;
constexpr std::size_t kLongestHint = 54;  // the insert state starts at column 56

bool IsLineNumber(std::string_view word) {
  std::size_t digits = 0;
  while (digits < word.size() && std::isdigit(static_cast<unsigned char>(word[digits]))) ++digits;
  if (digits == 0 || digits > 2) return false;
  return word.size() == digits ||
         (word.size() == digits + 1 && std::islower(static_cast<unsigned char>(word[digits])));
}

bool IsSubLineLetter(std::string_view word) {
  return word.size() == 1 && std::islower(static_cast<unsigned char>(word[0]));
}

// The words of a label: the field markers, the frame's bar and the dot
// leaders are no part of it.
std::vector<std::string> Words(std::string_view text) {
  std::vector<std::string> words;
  std::string word;
  auto flush = [&] {
    while (!word.empty() && word.back() == '.') word.pop_back();
    if (!word.empty()) words.push_back(word);
    word.clear();
  };
  for (unsigned char c : text) {
    if (c == ' ' || c == '[' || c == ']' || c == '_' || c == 0xB3) {
      flush();
    } else {
      word += static_cast<char>(c);
    }
  }
  flush();
  // A word of dots alone is a leader.
  words.erase(std::remove_if(words.begin(), words.end(),
                             [](const std::string& w) { return w.find_first_not_of('.') == std::string::npos; }),
              words.end());
  return words;
}

}  // namespace

std::string NextFieldHint(std::string_view rowText, int labelFrom, int fieldCol, std::string_view lineAbove) {
  const std::size_t from = static_cast<std::size_t>(std::max(labelFrom, 1) - 1);
  const std::size_t to = static_cast<std::size_t>(std::max(fieldCol, 1) - 1);
  if (from >= to || from >= rowText.size()) return {};
  const std::vector<std::string> label = Words(rowText.substr(from, to - from));
  if (label.empty()) return {};
  std::string hint;
  if (IsLineNumber(label.front())) {
    hint = "Next: line " + label.front();
  } else if (IsSubLineLetter(label.front())) {
    // "b" beside line 12a is line 12b: the number the row begins with, or
    // for a row of sub-lines the line above them, names it.
    const std::vector<std::string> row = Words(rowText.substr(0, from));
    std::string number = !row.empty() && IsLineNumber(row.front()) ? row.front() : std::string(lineAbove);
    while (!number.empty() && std::islower(static_cast<unsigned char>(number.back()))) number.pop_back();
    hint = number.empty() ? "Next: " + label.front() : "Next: line " + number + label.front();
  }
  if (hint.empty()) {
    hint = "Next:";
    for (const std::string& w : label) hint += " " + w;
  }
  if (hint.size() > kLongestHint) {
    // Cut at the last whole word that fits.
    const std::size_t blank = hint.rfind(' ', kLongestHint);
    hint.resize(blank != std::string::npos && blank > 5 ? blank : kLongestHint);
    while (!hint.empty() && (hint.back() == ',' || hint.back() == ';' || hint.back() == ':')) hint.pop_back();
  }
  return hint;
}

std::string UpwardMoveHint(const FieldParamFile& params, int first, int last, int from, int to,
                           const Screen& screen) {
  const FieldParam& left = params.Read(from);
  const FieldParam& next = params.Read(to);
  if (next.row >= left.row || next.row < 1 || next.row > Screen::kRows) return {};
  int labelFrom = 1;
  for (int f = first; f <= last; ++f) {
    if (f == to) continue;
    const FieldParam& other = params.Read(f);
    if (other.row == next.row && other.col < next.col) labelFrom = std::max(labelFrom, other.col + other.length);
  }
  // The nearest row above that begins with a line number, for a field of a
  // row of sub-lines.
  std::string lineAbove;
  for (int r = next.row - 1; r >= 1 && lineAbove.empty(); --r) {
    const std::vector<std::string> words = Words(screen.RowText(r));
    if (!words.empty() && IsLineNumber(words.front())) lineAbove = words.front();
  }
  return NextFieldHint(screen.RowText(next.row), labelFrom, next.col, lineAbove);
}

void ShowNextFieldHint(Program& p, int first, int last, int from, int to) {
  const std::string hint = UpwardMoveHint(p.fieldParams, first, last, from, to, p.screen());
  if (hint.empty()) return;
  Colour(p, colours::kNotice);
  PrintAt(p, kHintRow, 1, hint);
  Colour(p, colours::kPlain);
}

}  // namespace vantrel
