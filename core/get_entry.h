// GetEntry, the one-field editor: it edits a text in place on the screen,
// accepts only the allowed characters, refuses to leave a field with Enter,
// Up or Down before it holds the minimum number of characters, and returns
// the text with how the user left the field.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace vantrel {

struct Program;

// How the user left a field.  F1 and F2 never leave it: they show their
// fixed messages and the edit goes on.  A caller that is to answer a
// function key itself gets a kind of its own here, asked for by that caller
// alone, so that every other caller keeps the messages.
enum class FieldExit : std::uint8_t {
  kNext,      // Enter or Down, the minimum length reached
  kPrevious,  // Up, the minimum length reached
  kPageUp,    // Page Up, whatever the length
  kPageDown,  // Page Down, whatever the length
  kEscape,    // Escape, or the program asked to end while the field was open
  kStay,      // F4: the field is stored and edited again
  kReview,    // F2, asked for by data entry: the field is stored and the return reviewed
};

// The function keys data entry answers itself; every other caller leaves
// them unset and keeps the editor's messages for F1 ("Help Not Animated
// Yet!!") and F2 ("Check Return Feature Not Yet Animated !!").
struct FunctionKeys {
  // F1: called while the field is in edit; the edit then goes on with its
  // text and cursor as they were.
  std::function<void()> help;
  // F2: leaves the field with kReview, without the minimum-length check.
  bool review = false;
};

struct Entry {
  std::string text;  // exactly as typed: no padding, no trimming
  FieldExit exit;
};

// Edits `text` at (`row`, `col`), `maxLength` characters wide.  A request to
// end the program that comes while the field is open is kept back: the text
// returns as on Escape, and the next key read ends the program.
Entry GetEntry(Program& p, int row, int col, std::string_view allowed, int maxLength,
               int minLength, std::string_view text, const FunctionKeys* keys = nullptr);

}  // namespace vantrel
