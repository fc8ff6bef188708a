// The lists that move a highlight: the main menu, the return list, the form
// grid, the W-2 grid and the transmission-file list.  Each draws its own
// entries; this piece decides where a key moves the highlight and redraws
// the entry left (normal) and the entry reached (highlighted).
#pragma once

#include <functional>

#include "platform/keyboard.h"

namespace vantrel {

// Draws entry `at` (a row or a cell number, as the list counts them) normal
// or highlighted.
using DrawEntry = std::function<void(int at, bool highlighted)>;

// The entry Up or Down moves to in a vertical list of entries first..last,
// wrapping round at both ends; 0 for any other key.
int VerticalMove(const Key& key, int at, int first, int last);

// Moves the highlight from `highlight` to `to` (nothing when `to` is 0):
// redraws the old entry normal, sets `highlight`, draws the new one
// highlighted.
void MoveHighlight(int& highlight, int to, const DrawEntry& draw);

}  // namespace vantrel
