// Captions and lines read off a data-entry picture.  See screen_captions.h.
#include "forms/screen_captions.h"

#include <algorithm>
#include <array>

#include "forms/screen_image.h"

namespace vantrel {
namespace {

constexpr int kWidth = static_cast<int>(screensdat::kLineWidth);
constexpr int kRows = static_cast<int>(screensdat::kLines);

std::string_view Row(std::string_view picture, int row) {
  const std::size_t at = static_cast<std::size_t>(row - 1) * screensdat::kLineWidth;
  if (row < 1 || row > kRows || at >= picture.size()) return {};
  return picture.substr(at, screensdat::kLineWidth);
}

// A row with the brackets around its fields blanked, into `text`.
void Blank(std::string_view row, std::string& text) {
  text.assign(row);
  for (char& c : text)
    if (c == '[' || c == ']') c = ' ';
}

// Columns from..to (1-based, inclusive) of a blanked row.
std::string_view Columns(std::string_view row, int from, int to) {
  from = std::max(from, 1);
  to = std::min(to, static_cast<int>(row.size()));
  if (from > to) return {};
  return row.substr(static_cast<std::size_t>(from - 1), static_cast<std::size_t>(to - from + 1));
}

// The pieces of a text: runs parted by two or more blanks, each trimmed,
// into `pieces`.
void Split(std::string_view text, std::vector<std::string_view>& pieces) {
  pieces.clear();
  std::size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && text[i] == ' ') ++i;
    if (i >= text.size()) break;
    std::size_t end = i;
    while (end < text.size() && !(text[end] == ' ' && (end + 1 >= text.size() || text[end + 1] == ' ')))
      ++end;
    pieces.push_back(text.substr(i, end - i));
    i = end;
  }
}

std::string_view FirstWord(std::string_view piece) { return piece.substr(0, piece.find(' ')); }

std::string_view AfterFirstWord(std::string_view piece) {
  const auto blank = piece.find(' ');
  return blank == std::string_view::npos ? std::string_view() : piece.substr(blank + 1);
}

bool IsSmallLetter(char c) { return c >= 'a' && c <= 'z'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// "7", "16", "8a", "16b"; or a lone small letter.
bool IsLineWord(std::string_view w) {
  if (w.size() == 1 && IsSmallLetter(w[0])) return true;
  std::size_t digits = 0;
  while (digits < w.size() && IsDigit(w[digits])) ++digits;
  if (digits < 1 || digits > 2) return false;
  return w.size() == digits || (w.size() == digits + 1 && IsSmallLetter(w.back()));
}

// Leader dots out, blanks collapsed, a last lone full stop dropped.
std::string CleanLabel(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Leader dots, the rules drawn with line characters (code page 437
    // codes above 127) that stand for a place to sign, and control codes,
    // which no caption holds.
    const unsigned char u = static_cast<unsigned char>(text[i]);
    const bool leader = (text[i] == '.' && ((i + 1 < text.size() && text[i + 1] == '.') ||
                                            (i > 0 && text[i - 1] == '.'))) ||
                        u > 127 || u < 32;
    const char c = leader ? ' ' : text[i];
    if (c == ' ' && (out.empty() || out.back() == ' ')) continue;
    out += c;
  }
  while (!out.empty() && out.back() == ' ') out.pop_back();
  if (out.size() >= 2 && out.back() == '.' && out[out.size() - 2] == ' ') out.resize(out.size() - 2);
  while (!out.empty() && out.back() == ' ') out.pop_back();
  if (out == ".") out.clear();
  return out;
}

// The line numbers named so far, in reading order, to give a lone letter
// its number: "b" follows the latest line ending in "a", and so on.
class LineTrail {
 public:
  // The full line of a line word, or empty when a lone letter has nothing
  // to follow.
  std::string Resolve(std::string_view word) {
    if (!(word.size() == 1 && IsSmallLetter(word[0]))) {
      Note(std::string(word));
      return std::string(word);
    }
    const char letter = word[0];
    std::string number;
    if (letter == 'a')
      number = lastBare_;
    else if (!byLetter_[static_cast<std::size_t>(letter - 'a' - 1)].empty())
      number = byLetter_[static_cast<std::size_t>(letter - 'a' - 1)];
    else if (!lastLettered_.empty())
      number = lastLettered_;
    else
      number = lastBare_;
    if (number.empty()) return {};
    Note(number + letter);
    return number + letter;
  }

 private:
  void Note(const std::string& line) {
    if (IsSmallLetter(line.back())) {
      const std::string number = line.substr(0, line.size() - 1);
      byLetter_[static_cast<std::size_t>(line.back() - 'a')] = number;
      lastLettered_ = number;
    } else {
      lastBare_ = line;
    }
  }

  std::string lastBare_;
  std::string lastLettered_;
  std::array<std::string, 26> byLetter_;
};

// The line number a text opens one of its pieces with, and the text after
// it ("Part III 10 ..." has its number after the part's name).
struct LineToken {
  int piece = -1;  // which piece; -1: none
  std::string_view word;
  std::string_view after;
};

LineToken FindToken(const std::vector<std::string_view>& pieces) {
  LineToken token;
  for (int i = static_cast<int>(pieces.size()) - 1; i >= 0; --i) {
    const std::string_view piece = pieces[static_cast<std::size_t>(i)];
    std::string_view candidate = FirstWord(piece);
    std::string_view rest = AfterFirstWord(piece);
    if (candidate == "Part" && !rest.empty()) {
      rest = AfterFirstWord(rest);
      candidate = FirstWord(rest);
      rest = AfterFirstWord(rest);
    }
    if (IsLineWord(candidate)) return {i, candidate, rest};
  }
  return token;
}

}  // namespace

std::vector<Caption> ScreenCaptions(std::string_view picture, const std::vector<FieldSpot>& spots) {
  std::vector<Caption> captions(spots.size());
  // The spots on the picture in reading order; one outside it keeps its
  // empty caption.
  std::vector<std::size_t> order;
  for (std::size_t i = 0; i < spots.size(); ++i)
    if (spots[i].row >= 1 && spots[i].row <= kRows && spots[i].col >= 1 && spots[i].col <= kWidth)
      order.push_back(i);
  std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    return spots[a].row != spots[b].row ? spots[a].row < spots[b].row : spots[a].col < spots[b].col;
  });

  LineTrail trail;
  std::string lastLine;  // the line last named above or on this row
  std::size_t k = 0;
  std::vector<std::size_t> onRow;
  std::string blanked;
  std::vector<std::string_view> pieces, after, rest;
  // Rows below the last field name nothing a field needs.
  for (int r = 1; r <= kRows && k < order.size(); ++r) {
    if (Row(picture, r).empty()) break;
    Blank(Row(picture, r), blanked);
    const std::string_view row = blanked;
    // The fields of this row, left to right.
    onRow.clear();
    while (k < order.size() && spots[order[k]].row == r) onRow.push_back(order[k++]);

    int from = 1;
    for (std::size_t i = 0; i < onRow.size(); ++i) {
      const FieldSpot& spot = spots[onRow[i]];
      const bool firstOnRow = i == 0;
      const std::string_view before = Columns(row, from, spot.col - 1);
      Split(before, pieces);
      LineToken token = FindToken(pieces);
      // An entry number at the margin of a table row ("2 [") is no line:
      // the row goes on with the line above.
      const bool entry = token.piece == 0 && firstOnRow && pieces.size() == 1 &&
                         pieces[0] == token.word && token.word.size() == 1 &&
                         IsDigit(token.word[0]) && row.substr(0, 1) == token.word;
      if (entry) token = {};

      Caption& caption = captions[onRow[i]];
      std::string line = token.piece >= 0 ? trail.Resolve(token.word) : std::string();
      if (!line.empty()) {
        caption.line = std::move(line);
      } else if (!firstOnRow) {
        caption.line = captions[onRow[i - 1]].line;
      } else {
        // An indented row, or a field with nothing before it, goes on with
        // the line above.
        const auto textStart = before.find_first_not_of(' ');
        if (entry || textStart == std::string_view::npos || textStart >= 2) caption.line = lastLine;
      }
      if (!caption.line.empty()) lastLine = caption.line;

      // The caption: the text from the line number on, or the last piece;
      // with nothing before the field (a box before its text), the text
      // after it; else the caption of the field before it on the row.
      std::string label;
      if (token.piece >= 0) {
        std::string text(token.after);
        for (std::size_t p = static_cast<std::size_t>(token.piece) + 1; p < pieces.size(); ++p)
          text.append("  ").append(pieces[p]);
        label = CleanLabel(text);
      } else if (pieces.size() >= 2 && pieces.back().size() <= 3) {
        // A box's short answer ("Yes") goes with the question before it.
        std::string text(pieces[pieces.size() - 2]);
        text.append(" ").append(pieces.back());
        label = CleanLabel(text);
      } else if (!pieces.empty()) {
        label = CleanLabel(pieces.back());
      }
      if (label.empty()) {
        const int to = i + 1 < onRow.size() ? spots[onRow[i + 1]].col - 1 : kWidth;
        Split(Columns(row, spot.col + spot.length, to), after);
        if (!after.empty() && !IsLineWord(FirstWord(after.front()))) label = CleanLabel(after.front());
      }
      if (label.empty() && !firstOnRow) label = captions[onRow[i - 1]].label;
      caption.label = label;
      from = spot.col + spot.length;
    }
    // Text after the last field, or a row without fields ("6c Dependents:"),
    // may name a line the rows below go on with.
    Split(Columns(row, from, kWidth), rest);
    const LineToken token = FindToken(rest);
    if (token.piece >= 0 && !(onRow.empty() && token.piece == 0 && rest[0] == token.word &&
                              row.substr(0, 1) == token.word)) {
      const std::string line = trail.Resolve(token.word);
      if (!line.empty()) lastLine = line;
    }
  }
  return captions;
}

std::string PictureForm(std::string_view picture) {
  const std::string_view title = Row(picture, 1);
  std::size_t end = title.find(" (1989)");
  if (end == std::string_view::npos) end = title.find(" 1989");
  if (end == std::string_view::npos) return {};
  const std::string form(title.substr(0, end));
  if (form.rfind("Form ", 0) != 0 && form.rfind("Schedule ", 0) != 0) return {};
  return form;
}

}  // namespace vantrel
