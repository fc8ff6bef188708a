// The printed page of the user's guide: the header line with the title and
// the page number, the body lines, and the limits of a page and a line.
#pragma once

#include <string>
#include <string_view>

namespace vantrel::guide {

inline constexpr int kBodyLinesPerPage = 55;
inline constexpr std::size_t kMaxLineLength = 240;  // characters kept of a guide line
inline constexpr std::string_view kLineEnd = "\r\n";
inline constexpr char kFormFeed = '\x0c';
inline constexpr char kCancelCondensed = '\x12';

// The header of page `page`: "VANTREL USER'S GUIDE" ending at column 52, a
// carriage return, "Page:" ending at column 71 and the number right-aligned
// in columns 72 to 76 over the same line, then a line feed and a line end,
// which leave the second line empty.
std::string HeaderLine(int page);

// One guide line as printed: 10 blanks before it, a line end after it.
std::string BodyLine(std::string_view line);

}  // namespace vantrel::guide
