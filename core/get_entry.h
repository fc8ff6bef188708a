// GetEntry, the one-field editor: it edits a text in place on the screen,
// accepts only the allowed characters, refuses to leave a field with Enter,
// Up or Down before it holds the minimum number of characters, and reports
// through the program state how the user left it (entry.FieldMove, EscapeFlag,
// entry.PageBack, entry.PageForward).
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace vantrel {

struct Program;

// The function keys a caller answers itself (data entry does); every other
// caller leaves them unset and keeps the editor's messages for F1 ("Help Not
// Animated Yet!!") and F2 ("Check Return Feature Not Yet Animated !!").
struct FunctionKeys {
  // F1: called while the field is in edit; the edit then goes on with its
  // text and cursor as they were.
  std::function<void()> help;
  // F2: leaves the field as F4 does (FieldMove 0, no minimum-length check)
  // and says so in `leftForReview`.
  bool review = false;
  bool leftForReview = false;
};

std::string GetEntry(Program& p, int row, int col, std::string_view allowed, int maxLength,
                     int minLength, std::string_view text, FunctionKeys* keys = nullptr);

}  // namespace vantrel
