// The editing state of one field - its text and cursor - and the key rules
// that change them.  Drawing and messages are GetEntry's; this part only
// decides.
#pragma once

#include <string>
#include <string_view>

namespace vantrel {

class LineEditor {
 public:
  // The cursor starts just past the end of the text, except in a
  // one-character field, where it stays on the character.
  LineEditor(std::string initial, int maxLength);

  const std::string& text() const { return text_; }
  int cursor() const { return cursor_; }  // 1 .. maxLength + 1
  int maxLength() const { return max_; }
  int length() const { return static_cast<int>(text_.size()); }
  bool OnCharacter() const { return cursor_ <= length(); }

  void Left();
  void Right();
  // Removes the character under the cursor; false when there is none.
  bool Delete();
  // Removes the character before the cursor; false (the caller beeps) when
  // the text is empty or the cursor is on the first position.
  bool Backspace();

  enum class Typed { kAccepted, kRefused, kIgnored };
  // A typed key (`allowed` says which are valid; `extended` keys never are).
  // One-character fields: an allowed key replaces the character, others are
  // ignored.  Longer fields: refused when not allowed and there is room;
  // appended, overwritten or inserted by the mode; ignored when full.
  Typed Type(unsigned char ch, bool extended, std::string_view allowed, bool insertMode);

 private:
  std::string text_;
  int cursor_;
  int max_;
};

}  // namespace vantrel
