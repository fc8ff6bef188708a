// The block transfer's texts on the screen.  See transfer_display.h.
#include "modem/transfer_display.h"

#include "core/colours.h"

namespace vantrel {

namespace {
constexpr int kRow = 24;
constexpr int kColumn = 30;
}  // namespace

void ScreenTransferSink::Show(TransferPlace place, std::string_view text, int fg) {
  // " verified " follows the block text written last, where the cursor
  // stands after it.
  if (place == TransferPlace::kStatus) screen_.Locate(kRow, kColumn);
  screen_.SetColour(fg, colours::kPlain.bg);  // on black, as every status text
  screen_.Print(text);
  display_.Present(screen_);
}

}  // namespace vantrel
