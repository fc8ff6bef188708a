// The lists that move a highlight.  See highlight_list.h.
#include "core/highlight_list.h"

namespace vantrel {

int VerticalMove(const Key& key, int at, int first, int last) {
  if (key.IsExtended(scan::kUp)) return at <= first ? last : at - 1;
  if (key.IsExtended(scan::kDown)) return at >= last ? first : at + 1;
  return 0;
}

void MoveHighlight(int& highlight, int to, const DrawEntry& draw) {
  if (to == 0) return;
  draw(highlight, false);
  highlight = to;
  draw(highlight, true);
}

}  // namespace vantrel
