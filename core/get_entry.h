// GetEntry, the one-field editor: it edits a text in place on the screen,
// accepts only the allowed characters, refuses to leave a field with Enter,
// Up or Down before it holds the minimum number of characters, and reports
// through the program state how the user left it (entry.FieldMove, EscapeFlag,
// entry.PageBack, entry.PageForward).
#pragma once

#include <string>
#include <string_view>

namespace vantrel {

struct Program;

std::string GetEntry(Program& p, int row, int col, std::string_view allowed, int maxLength,
                     int minLength, std::string_view text);

}  // namespace vantrel
