// Screen source reader.  See screen_source.h.
#include "tools/vntdata/screen_source.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>

#include "platform/cp437.h"

namespace vantrel::data {
namespace {

// A picture of 22 rows by 80 columns gives the 1760 bytes of one SCREENS.DAT record, so neither
// size can change alone.
constexpr int kRows = 22;
constexpr int kCols = 80;

// Keywords such as "picture" and "end" are compared after this cut, so blanks behind them do no
// harm. Tabs are kept.
std::string TrimRight(std::string s) {
  while (!s.empty() && (s.back() == ' ' || s.back() == '\r')) s.pop_back();
  return s;
}

// Blank lines count as comments too. The "#" must stand in the first column; an indented one is
// ordinary text.
bool IsComment(const std::string& line) {
  std::string t = TrimRight(line);
  return t.empty() || t[0] == '#';
}

// One run of underscores in a picture, which is the place of one field. Row and column count from
// 1, and `taken` keeps two field lines from getting the same run.
struct Marker {
  int row, col, length;
  bool taken = false;
};

// Parses `[tag] "type" min [at=R,C] label`.
bool ParseFieldLine(const std::string& line, SourceField& f, int& atRow, int& atCol,
                    std::string& error) {
  // The index i moves through the line part by part, and each part must be found where the one
  // before it ended. The first fault ends the parse with its text in `error`; f may then be partly
  // filled, and the caller drops it.
  std::size_t i = 0;
  auto skip = [&] {
    while (i < line.size() && line[i] == ' ') ++i;
  };
  skip();
  if (i >= line.size() || line[i] != '[') {
    error = "field line must begin with its tag, e.g. [130]";
    return false;
  }
  std::size_t close = line.find(']', i);
  if (close == std::string::npos) {
    error = "tag without closing ]";
    return false;
  }
  // The tag keeps its brackets; only the check below works on the digits between them, "130" for
  // "[130]".
  f.tag = line.substr(i, close - i + 1);
  std::string digits = f.tag.substr(1, f.tag.size() - 2);
  if (digits.size() < 3 || digits.size() > 4 ||
      !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    error = "tag " + f.tag + " must be [ followed by three or four digits and ]";
    return false;
  }
  i = close + 1;
  skip();
  if (i >= line.size() || line[i] != '"') {
    error = "type code must follow the tag, in double quotes";
    return false;
  }
  std::size_t endq = line.find('"', i + 1);
  if (endq == std::string::npos) {
    error = "type code without closing quote";
    return false;
  }
  f.typeCode = line.substr(i + 1, endq - i - 1);
  if (f.typeCode.empty() || f.typeCode.size() > 7) {
    error = "type code must have 1 to 7 characters";
    return false;
  }
  i = endq + 1;
  skip();
  std::size_t startNum = i;
  while (i < line.size() && std::isdigit(static_cast<unsigned char>(line[i]))) ++i;
  if (i == startNum) {
    error = "minimum length (a number) must follow the type code";
    return false;
  }
  // The scan took digits only, so a minimum with a sign never gets this far.
  f.minLength = std::stoi(line.substr(startNum, i - startNum));
  skip();
  // Row 0 tells the caller that the line has no at=, as picture rows begin at 1.
  atRow = atCol = 0;
  if (line.compare(i, 3, "at=") == 0) {
    std::size_t end = line.find(' ', i);
    // The place ends at the next blank or at the end of the line: "at=5,12 Name" gives "5,12", so
    // row 5 and column 12, with "Name" left for the label. No blank may follow the comma.
    const std::string place = line.substr(i + 3, end == std::string::npos ? std::string::npos : end - i - 3);
    int r = 0, c = 0;
    char comma = 0;
    std::istringstream in(place);  // "ROW,COLUMN"
    if (!(in >> r >> comma >> c) || comma != ',') {
      error = "at= must read at=ROW,COLUMN";
      return false;
    }
    atRow = r;
    atCol = c;
    i = end == std::string::npos ? line.size() : end;
    skip();
  }
  // The label is whatever remains, and it may be empty.
  f.label = TrimRight(line.substr(std::min(i, line.size())));
  return true;
}

}  // namespace

// Each screen is a 'screen N' line, 'picture', 22 lines, 'end', then an optional 'fields' block
// with its own 'end'. Screens are added to `out`, so several files can fill one vector. A fault
// that leaves the reader unsure of its place ends the file there, and the screens already read
// stay in `out`; after other faults it reads on to report more.
void ReadScreenSource(const std::string& path, std::vector<SourceScreen>& out,
                      Problems& problems) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    problems.Add(path + ": cannot be read");
    return;
  }
  std::vector<std::string> lines;
  for (std::string l; std::getline(in, l);) {
    // The file is opened as binary, so the carriage return of a CR LF line end is still there and
    // would count as a picture character.
    if (!l.empty() && l.back() == '\r') l.pop_back();
    lines.push_back(l);
  }
  std::size_t n = 0;
  auto at = [&](std::size_t index) { return SourcePos{path, static_cast<int>(index) + 1}; };
  while (n < lines.size()) {
    if (IsComment(lines[n])) {
      ++n;
      continue;
    }
    std::istringstream head(lines[n]);
    std::string word;
    head >> word;
    if (word != "screen") {
      problems.Add(at(n), "expected 'screen N', found: " + TrimRight(lines[n]));
      // Only this one line is skipped, so stray lines are reported one by one until the next
      // 'screen'.
      ++n;
      continue;
    }
    SourceScreen sc;
    sc.pos = at(n);
    if (!(head >> sc.record) || sc.record < 1) {
      problems.Add(at(n), "screen needs a record number of 1 or more");
      return;
    }
    std::getline(head, sc.description);
    ++n;
    while (n < lines.size() && IsComment(lines[n])) ++n;
    if (n >= lines.size() || TrimRight(lines[n]) != "picture") {
      // At the end of the file n is past the last line, so the message is placed on the last one.
      // The loop has been entered, so there is at least one line.
      problems.Add(at(std::min(n, lines.size() - 1)), "expected 'picture' after 'screen'");
      return;
    }
    ++n;
    std::vector<Marker> markers;
    for (int r = 0; r < kRows; ++r, ++n) {
      // Inside a picture only a lone "end" has a meaning. Lines that are blank or begin with "#"
      // are picture rows here, not comments.
      if (n >= lines.size() || TrimRight(lines[n]) == "end") {
        problems.Add(at(std::min(n, lines.size() - 1)),
                     "picture of screen " + std::to_string(sc.record) + " has " +
                         std::to_string(r) + " lines; it needs 22");
        return;
      }
      const std::string& raw = lines[n];
      if (raw.find('\t') != std::string::npos) problems.Add(at(n), "tab in picture");
      std::size_t bad = 0;
      auto bytes = Utf8ToCp437(raw, &bad);
      if (!bytes) {
        problems.Add(at(n), "character " + std::to_string(bad + 1) +
                                " of the picture line is not in code page 437");
        // A blank row stands in for the line that cannot be converted, so the remaining rows can
        // still be checked. Its markers are lost, so a message about the marker count may follow.
        bytes = std::string(kCols, ' ');
      }
      // The width is measured after the conversion, when each character is one byte and one
      // column; in UTF-8 a box-drawing character takes three bytes.
      if (static_cast<int>(bytes->size()) > kCols) {
        problems.Add(at(n), "picture line has " + std::to_string(bytes->size()) +
                                " characters; at most 80");
        bytes->resize(kCols);
      }
      bytes->resize(kCols, ' ');
      // The loop header has no step: each branch moves c on by itself, past one character or past
      // a whole run.
      for (int c = 0; c < kCols;) {
        if ((*bytes)[static_cast<std::size_t>(c)] != '_') {
          ++c;
          continue;
        }
        // A run becomes one marker and is blanked in the picture. "Name: ____" starts at index 6,
        // giving column 7 and length 4. Two fields side by side need some other character between
        // them, or they would count as one.
        int start = c;
        while (c < kCols && (*bytes)[static_cast<std::size_t>(c)] == '_') {
          (*bytes)[static_cast<std::size_t>(c)] = ' ';
          ++c;
        }
        markers.push_back({r + 1, start + 1, c - start});
      }
      sc.lines[static_cast<std::size_t>(r)] = *bytes;
    }
    if (n >= lines.size() || TrimRight(lines[n]) != "end") {
      problems.Add(at(std::min(n, lines.size() - 1)),
                   "picture of screen " + std::to_string(sc.record) +
                       " must end with 'end' after exactly 22 lines");
      while (n < lines.size() && TrimRight(lines[n]) != "end") ++n;
    }
    ++n;
    while (n < lines.size() && IsComment(lines[n])) ++n;
    // Runs parallel to sc.fields: entry k is the at= place of field k. Both grow together, and a
    // line that fails to parse adds to neither.
    std::vector<std::pair<int, int>> ats;
    // The block may be left out, as for a screen that has no markers.
    if (n < lines.size() && TrimRight(lines[n]) == "fields") {
      ++n;
      for (; n < lines.size() && TrimRight(lines[n]) != "end"; ++n) {
        if (IsComment(lines[n])) continue;
        SourceField f;
        f.pos = at(n);
        int ar = 0, ac = 0;
        std::string error;
        if (!ParseFieldLine(lines[n], f, ar, ac, error)) {
          problems.Add(at(n), error);
          continue;
        }
        sc.fields.push_back(f);
        ats.emplace_back(ar, ac);
      }
      if (n >= lines.size()) {
        problems.Add(sc.pos, "fields block of screen " + std::to_string(sc.record) +
                                 " has no closing 'end'");
      }
      ++n;
    }
    // Markers with at= first, then the rest in reading order.
    for (std::size_t k = 0; k < sc.fields.size(); ++k) {
      const auto ar = ats[k].first;
      const auto ac = ats[k].second;
      if (ar == 0) continue;
      // The place must be the first column of a run; a column further inside it finds nothing.
      auto it = std::find_if(markers.begin(), markers.end(),
                             [&](const Marker& m) { return m.row == ar && m.col == ac; });
      if (it == markers.end()) {
        problems.Add(sc.fields[k].pos, "no field marker starts at row " + std::to_string(ar) +
                                           ", column " + std::to_string(ac));
      } else if (it->taken) {
        problems.Add(sc.fields[k].pos, "the marker at row " + std::to_string(ar) +
                                           ", column " + std::to_string(ac) + " is taken twice");
      } else {
        it->taken = true;
        sc.fields[k].row = it->row;
        sc.fields[k].col = it->col;
        sc.fields[k].length = it->length;
      }
    }
    // The second pass gives the free markers, row by row and left to right, to the fields without
    // at=. With three markers and a first field placed on the second one, the next two fields get
    // the first and the third. `next` never moves back, because markers behind it are all taken.
    std::size_t next = 0;
    for (std::size_t k = 0; k < sc.fields.size(); ++k) {
      if (ats[k].first != 0) continue;
      while (next < markers.size() && markers[next].taken) ++next;
      // Fields left without a marker are reported by the count comparison below.
      if (next >= markers.size()) break;
      markers[next].taken = true;
      sc.fields[k].row = markers[next].row;
      sc.fields[k].col = markers[next].col;
      sc.fields[k].length = markers[next].length;
    }
    if (markers.size() != sc.fields.size()) {
      problems.Add(sc.pos, "screen " + std::to_string(sc.record) + " has " +
                               std::to_string(markers.size()) + " field markers but " +
                               std::to_string(sc.fields.size()) + " field lines");
    }
    for (const auto& f : sc.fields) {
      if (f.length > 99) problems.Add(f.pos, "field longer than 99 characters");
      // A field of length 0 is passed over here, so the minimum is compared only where a marker
      // gave a length.
      if (f.minLength > f.length && f.length > 0)
        problems.Add(f.pos, "minimum length above the field's length");
    }
    // A screen with problems is added as well, so callers must look at `problems` before they rely
    // on its contents.
    out.push_back(std::move(sc));
  }
}

}  // namespace vantrel::data
