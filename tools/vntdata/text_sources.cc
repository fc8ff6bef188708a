// Template and guide compilation.  See text_sources.h.
#include "tools/vntdata/text_sources.h"

#include <fstream>
#include <vector>

#include "platform/cp437.h"

namespace vantrel::data {
namespace {

// Turns UTF-8 text files into CP437 bytes in two layouts: fixed-width records without line ends,
// and lines that each end in carriage return and line feed. Both compilers read the whole file as
// lines, drop one trailing carriage return from each, and pass every line they use through the
// same conversion and checks. Faults in a line go into the caller's Problems without stopping the
// work, so one run can report many; the caller has to look there before using the returned bytes.
bool ReadLines(const std::string& path, std::vector<std::string>& lines, Problems& problems) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    problems.Add(path + ": cannot be read");
    return false;
  }
  for (std::string l; std::getline(in, l);) {
    if (!l.empty() && l.back() == '\r') l.pop_back();
    lines.push_back(l);
  }
  return true;
}

// A line that cannot be converted comes back empty and skips the tab and width checks. A tab or
// too great a width is only reported; the text still comes back whole.
std::string Convert(const std::string& path, int lineNo, const std::string& text,
                    std::size_t maxWidth, Problems& problems) {
  std::size_t bad = 0;
  auto bytes = Utf8ToCp437(text, &bad);
  if (!bytes) {
    problems.Add(SourcePos{path, lineNo},
                 "character " + std::to_string(bad + 1) + " is not in code page 437");
    return std::string();
  }
  if (text.find('\t') != std::string::npos) problems.Add(SourcePos{path, lineNo}, "tab in line");
  if (bytes->size() > maxWidth)
    problems.Add(SourcePos{path, lineNo}, "line has " + std::to_string(bytes->size()) +
                                              " characters; at most " + std::to_string(maxWidth));
  return *bytes;
}

}  // namespace

std::string Compile8453(const std::string& path, Problems& problems) {
  constexpr std::size_t kWidth = 136;
  constexpr std::size_t kRecords = 127;
  std::vector<std::string> lines;
  if (!ReadLines(path, lines, problems)) return {};
  if (lines.size() != kRecords)
    problems.Add(path + ": has " + std::to_string(lines.size()) + " lines; the template needs 127");
  std::string out;
  for (std::size_t i = 0; i < lines.size() && i < kRecords; ++i) {
    std::string rec = Convert(path, static_cast<int>(i) + 1, lines[i], kWidth, problems);
    // Pads a short record with blanks and cuts a long one, so record i starts at byte i * 136 even
    // after a fault: the third (i = 2) at byte 272.
    rec.resize(kWidth, ' ');
    out += rec;
  }
  return out;
}

std::string CompileGuide(const std::string& path, Problems& problems) {
  std::vector<std::string> lines;
  if (!ReadLines(path, lines, problems)) return {};
  std::string out;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    out += Convert(path, static_cast<int>(i) + 1, lines[i], 70, problems);
    out += "\r\n";
  }
  return out;
}

}  // namespace vantrel::data
