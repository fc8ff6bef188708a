// The block transfer's texts on the screen: each at row 24, column 30, in
// its colour on black, and " verified " right after the block text.
#include "modem/transfer_display.h"

#include <gtest/gtest.h>

#include "platform/fakes.h"

namespace vantrel {
namespace {

TEST(ScreenTransferSinkTest, TextsGoToRow24FromColumn30) {
  Screen screen;
  CountingDisplay display;
  ScreenTransferSink sink(screen, display);

  sink.Show(TransferPlace::kStatus, "Sending Block # 7      ", 15);
  sink.Show(TransferPlace::kAfterStatus, " verified ", 7);
  EXPECT_EQ(screen.RowText(24, 30, 62), "Sending Block # 7       verified ");
  EXPECT_EQ(screen.RowText(24, 1, 29), std::string(29, ' '));
  EXPECT_EQ(screen.At(24, 30).fg, 15);
  EXPECT_EQ(screen.At(24, 53).fg, 7);
  EXPECT_EQ(screen.At(24, 53).bg, 0);
  EXPECT_EQ(display.presents, 2);  // each text is seen at once

  // The next block's text starts at column 30 again and leaves the earlier
  // " verified " where it stood.
  sink.Show(TransferPlace::kStatus, "Re-sending block... 8 ", 14);
  EXPECT_EQ(screen.RowText(24, 30, 62), "Re-sending block... 8   verified ");
  EXPECT_EQ(screen.At(24, 30).fg, 14);
  sink.Show(TransferPlace::kStatus, "Cancelled by Vantrel", 28);
  EXPECT_EQ(screen.At(24, 30).fg, 28);  // blinking
}

}  // namespace
}  // namespace vantrel
