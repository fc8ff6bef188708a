// Breaking a message into screen rows.  See message_rows.h.
#include "core/message_rows.h"

namespace vantrel {

// Takes one row at a time off the front of the text, preferring to break after a sentence, then at
// a space.
std::vector<std::string> MessageRows(std::string_view text, std::size_t width) {
  std::vector<std::string> rows;
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty()) {
    if (text.size() <= width) {
      rows.emplace_back(text);
      break;
    }
    // One character beyond the width, so a space just after a full row counts as a break.
    const std::string_view head = text.substr(0, width + 1);
    std::size_t cut = head.rfind(". ");
    // With width 40, a full stop before index 20 is passed over, which avoids very short rows.
    if (cut != std::string_view::npos && cut + 1 <= width && cut >= width / 2) {
      cut += 1;  // the full stop stays on its row
    } else {
      cut = head.rfind(' ');
      // A word longer than the row is split at the width.
      if (cut == std::string_view::npos || cut == 0) cut = width;
    }
    std::string_view row = text.substr(0, cut);
    while (!row.empty() && row.back() == ' ') row.remove_suffix(1);
    rows.emplace_back(row);
    text.remove_prefix(cut);
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  }
  return rows;
}

}  // namespace vantrel
