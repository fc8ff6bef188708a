// Golden files.  See golden.h.
#include "tests/support/golden.h"

#include <cstdio>
#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "platform/cp437.h"
#include "platform/read_file.h"

namespace vantrel::testing {
namespace {

// Longest piece of a printer job, its line feed included.
constexpr std::size_t kPrintedLine = 80;

// The pieces of an output, one golden line each.
std::vector<std::string_view> Pieces(std::string_view bytes, GoldenKind kind) {
  // The pieces are views into `bytes`, so the caller must keep those bytes alive while using them.
  std::vector<std::string_view> pieces;
  std::size_t at = 0;
  while (at < bytes.size()) {
    std::size_t length = bytes.size() - at;
    if (kind == GoldenKind::kXmitFile) {
      // A record begins with its length in four digits; anything else is
      // kept whole as the last piece.
      const std::string_view head = bytes.substr(at, 4);
      // Checking for four digits first means std::stoi below cannot throw.
      if (head.size() == 4 && head.find_first_not_of("0123456789") == std::string_view::npos) {
        const std::size_t record = static_cast<std::size_t>(std::stoi(std::string(head)));
        // A length under 5 would cover no more than its own digits, and 0 would stop the loop from
        // advancing. A length beyond the bytes left is ignored too, and the rest becomes one
        // piece.
        if (record >= 5 && record <= length) length = record;
      }
    } else {
      const std::size_t feed = bytes.find('\n', at);
      // The line feed may be at most the 80th byte. A line of 80 characters followed by "\r\n"
      // therefore gives two pieces, one of 80 bytes and one of 2.
      if (feed != std::string_view::npos && feed - at < kPrintedLine) length = feed - at + 1;
      else length = std::min(length, kPrintedLine);
    }
    pieces.push_back(bytes.substr(at, length));
    at += length;
  }
  return pieces;
}

std::string Escaped(std::string_view piece) {
  std::string out;
  for (std::size_t i = 0; i < piece.size(); ++i) {
    // Unsigned, so that bytes from 0x80 up compare as 128 to 255 and not as negative numbers.
    const auto c = static_cast<unsigned char>(piece[i]);
    const bool last = i + 1 == piece.size();
    if (c == '\\') {
      out += "\\\\";
    } else if (c >= 0x80) {
      // Control bytes, line feeds among them, become \xHH, so an escaped piece never holds a real
      // line end. Of several closing blanks only the final one is escaped, which is enough to keep
      // it visible: "A" and two blanks become "A \x20".
      out += EncodeUtf8(Cp437ToUnicode(c));
    } else if (c < 0x20 || c == 0x7F || (last && c == ' ')) {
      char hex[5];
      std::snprintf(hex, sizeof hex, "\\x%02X", c);
      out += hex;
    } else {
      out += static_cast<char>(c);
    }
  }
  return out;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

std::string Unescaped(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Line ends only separate pieces; a line feed that belongs to the output is written \x0A.
    if (text[i] == '\n') continue;
    // Tested before the \x form, so that an escaped backslash followed by "x41" stays a backslash
    // and three characters instead of turning into "A". A backslash that starts neither form is
    // kept as it is.
    if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == '\\') {
      out += '\\';
      ++i;
    } else if (text[i] == '\\' && i + 3 < text.size() && text[i + 1] == 'x' && HexDigit(text[i + 2]) >= 0 &&
               HexDigit(text[i + 3]) >= 0) {
      out += static_cast<char>(HexDigit(text[i + 2]) * 16 + HexDigit(text[i + 3]));
      i += 3;
    } else if (static_cast<unsigned char>(text[i]) >= 0x80) {
      // A character of code page 437 written as its glyph in UTF-8.
      std::size_t end = i;
      while (end < text.size() && static_cast<unsigned char>(text[end]) >= 0x80) ++end;
      const std::string_view run = text.substr(i, end - i);
      // The whole run is converted at once because one glyph takes several bytes in UTF-8. If it
      // cannot be converted, its bytes are kept unchanged.
      out += Utf8ToCp437(run).value_or(std::string(run));
      i = end - 1;
    } else {
      out += text[i];
    }
  }
  return out;
}

// Where piece `index` stands, for a message.
std::string Where(const std::vector<std::string_view>& pieces, std::size_t index, GoldenKind kind) {
  // `index` counts from 0 and may equal pieces.size() when one output ends early, hence the bounds
  // checks; the message counts from 1.
  if (kind == GoldenKind::kXmitFile) {
    std::string where = "record " + std::to_string(index + 1);
    if (index < pieces.size()) {
      const std::string_view p = pieces[index];
      const std::size_t open = p.find('['), close = p.find(']');
      if (open != std::string_view::npos && close != std::string_view::npos && open < close)
        where += " " + std::string(p.substr(open, close - open + 1));
    }
    return where;
  }
  // A form feed ends a sheet; the lines of the next count from the piece
  // after it.
  int sheet = 1;
  std::size_t sheetStart = 0;
  for (std::size_t i = 0; i < index && i < pieces.size(); ++i)
    if (pieces[i].find('\f') != std::string_view::npos) {
      ++sheet;
      sheetStart = i + 1;
    }
  std::string where = "sheet " + std::to_string(sheet) + ", line " + std::to_string(index - sheetStart + 1);
  // The sheet's first line names the form it prints.
  for (std::size_t i = sheetStart; i < index && i < pieces.size(); ++i) {
    std::string_view first = pieces[i];
    while (!first.empty() && (first.back() == ' ' || first.back() == '\r' || first.back() == '\n'))
      first.remove_suffix(1);
    if (first.empty()) continue;
    where += " of the sheet that begins \"" + Escaped(first) + "\"";
    break;
  }
  return where;
}

}  // namespace

std::filesystem::path GoldenDir() { return std::filesystem::path(VANTREL_TEST_SOURCE_DIR) / "tests" / "golden"; }

std::string GoldenBytes(const std::string& name) {
  // A golden file that cannot be read gives an empty string, just as an empty one does.
  return Unescaped(ReadWholeFile(GoldenDir() / name).value_or(std::string()));
}

std::string GoldenText(std::string_view bytes, GoldenKind kind) {
  std::string text;
  for (std::string_view piece : Pieces(bytes, kind)) text += Escaped(piece) + "\n";
  return text;
}

::testing::AssertionResult MatchesGolden(const std::string& name, std::string_view bytes,
                                         GoldenKind kind) {
  const std::filesystem::path path = GoldenDir() / name;
  const char* update = std::getenv("VANTREL_UPDATE_GOLDEN");
  // An empty variable counts as unset. In update mode nothing is compared, so the test passes once
  // the file is written.
  if (update && *update) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << GoldenText(bytes, kind);
    // Closed before the check, so that an error in writing out the buffered text shows in the
    // stream's state.
    out.close();
    if (!out) return ::testing::AssertionFailure() << "cannot write " << path;
    std::printf("rewrote %s (%zu bytes)\n", path.c_str(), bytes.size());
    return ::testing::AssertionSuccess();
  }
  const std::optional<std::string> text = ReadWholeFile(path);
  if (!text)
    return ::testing::AssertionFailure()
           << "no golden file " << path << "; run with VANTREL_UPDATE_GOLDEN=1 to make it";
  const std::string expected = Unescaped(*text);
  // Compares decoded bytes, not text, so where the file breaks its lines or which case its hex
  // digits use makes no difference.
  if (expected == bytes) return ::testing::AssertionSuccess();

  // The golden bytes are cut again by the same rule as the output, whatever lines the file has, so
  // that equal indexes can be compared.
  const std::vector<std::string_view> want = Pieces(expected, kind);
  const std::vector<std::string_view> got = Pieces(bytes, kind);
  std::size_t first = 0;
  while (first < want.size() && first < got.size() && want[first] == got[first]) ++first;
  std::size_t differing = 0;
  // Counts by position: golden A B C against made A X B C gives 3, since one inserted piece shifts
  // all those after it.
  for (std::size_t i = 0; i < std::max(want.size(), got.size()); ++i)
    if (i >= want.size() || i >= got.size() || want[i] != got[i]) ++differing;
  auto piece = [](const std::vector<std::string_view>& v, std::size_t i) {
    return i < v.size() ? "\"" + Escaped(v[i]) + "\"" : std::string("(nothing: the output ends here)");
  };
  return ::testing::AssertionFailure()
         << name << ": " << Where(want, first, kind) << " differs\n"
         << "  golden: " << piece(want, first) << "\n"
         << "  made:   " << piece(got, first) << "\n"
         << "  (" << want.size() << " pieces in the golden file, " << got.size() << " made, " << differing
         << " of them differ in place; " << expected.size() << " bytes against " << bytes.size()
         << ".  If the change is meant, run with VANTREL_UPDATE_GOLDEN=1 and review the difference.)";
}

std::vector<std::pair<int, std::string>> ReadGoldenFields(const std::string& name) {
  std::vector<std::pair<int, std::string>> values;
  std::istringstream in(ReadWholeFile(GoldenDir() / name).value_or(std::string()));
  for (std::string line; std::getline(in, line);) {
    const std::size_t start = line.find_first_not_of(' ');
    // Leading blanks are allowed before the "#" as well.
    if (start == std::string::npos || line[start] == '#') continue;
    std::istringstream fields(line);
    int field = 0;
    fields >> field;
    std::string value;
    // Skips the blanks after the number, then takes the rest with its inner blanks: "14 12 MAIN
    // STREET" gives field 14 and "12 MAIN STREET". A number alone gives an empty value.
    std::getline(fields >> std::ws, value);
    // For a value with nothing to keep, npos + 1 wraps to 0 and the whole string is erased.
    value.erase(value.find_last_not_of(" \r") + 1);
    values.emplace_back(field, value);
  }
  return values;
}

}  // namespace vantrel::testing
