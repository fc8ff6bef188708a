// The block transfer's texts on the screen: row 24 from column 30, each
// shown at once.
#pragma once

#include "modem/send_file.h"
#include "platform/devices.h"
#include "platform/screen.h"

namespace vantrel {

class ScreenTransferSink : public TransferSink {
 public:
  ScreenTransferSink(Screen& screen, Display& display) : screen_(screen), display_(display) {}
  void Show(TransferPlace place, std::string_view text, int fg) override;

 private:
  Screen& screen_;
  Display& display_;
};

}  // namespace vantrel
