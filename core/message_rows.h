// A message for the screen that may be longer than a row: broken into rows
// of at most `width` characters, after a sentence's full stop where one ends
// in the second half of the row, else at the last blank, else where the row
// ends.  The
// settings file's messages (the problem, then what the file may hold) break
// into those two sentences.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vantrel {

std::vector<std::string> MessageRows(std::string_view text, std::size_t width = 80);

}  // namespace vantrel
