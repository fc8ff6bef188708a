// Doubles for a block transfer run outside the program, against a real
// receiver: a keyboard nobody types on and a transfer sink that shows
// nothing.
#pragma once

#include <string_view>

#include "modem/send_file.h"
#include "platform/keyboard.h"

namespace vantrel::testing {

class QuietKeyboard : public Keyboard {
 public:
  Key Poll() override { return Key::None(); }
};

class NoSink : public TransferSink {
 public:
  void Show(TransferPlace, std::string_view, int) override {}
};

}  // namespace vantrel::testing
