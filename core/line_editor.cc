// Field editing state.  See line_editor.h.
#include "core/line_editor.h"

namespace vantrel {

LineEditor::LineEditor(std::string initial, int maxLength)
    : text_(std::move(initial)), max_(maxLength < 1 ? 1 : maxLength) {
  // Text longer than the field is cut, which keeps the length within max_ from the start.
  if (static_cast<int>(text_.size()) > max_) text_.resize(static_cast<std::size_t>(max_));
  // The cursor counts from 1 and starts just past the text, so a full field of 5 starts at 6. A
  // one-character field keeps it at 1.
  cursor_ = max_ > 1 ? length() + 1 : 1;
}

void LineEditor::Left() {
  if (cursor_ > 1) --cursor_;
}

void LineEditor::Right() {
  if (OnCharacter()) ++cursor_;
}

bool LineEditor::Delete() {
  if (!OnCharacter()) return false;
  text_.erase(static_cast<std::size_t>(cursor_ - 1), 1);
  return true;
}

bool LineEditor::Backspace() {
  if (text_.empty() || cursor_ <= 1) return false;
  // The character before the cursor has index cursor_ - 2: in "ABC" with the cursor at 3, B goes
  // and the cursor moves to 2.
  text_.erase(static_cast<std::size_t>(cursor_ - 2), 1);
  --cursor_;
  return true;
}

LineEditor::Typed LineEditor::Type(unsigned char ch, bool extended, std::string_view allowed,
                                   bool insertMode) {
  bool valid = !extended && allowed.find(static_cast<char>(ch)) != std::string_view::npos;
  if (max_ == 1) {
    if (!valid) return Typed::kIgnored;
    // The new character replaces the old one and the cursor stays, so a one-character field can be
    // retyped at will.
    text_ = std::string(1, static_cast<char>(ch));
    return Typed::kAccepted;
  }
  // A full field is tested before the character is judged, so even a character outside the allowed
  // set is ignored there, not refused.
  if (length() >= max_ || cursor_ > max_) return Typed::kIgnored;
  if (!valid) return Typed::kRefused;
  const char c = static_cast<char>(ch);
  if (!OnCharacter()) {
    text_.push_back(c);
  } else if (insertMode) {
    text_.insert(static_cast<std::size_t>(cursor_ - 1), 1, c);
  } else {
    text_[static_cast<std::size_t>(cursor_ - 1)] = c;
  }
  ++cursor_;
  return Typed::kAccepted;
}

}  // namespace vantrel
