// Key scripts.  See keyscript.h.
#include "tests/support/keyscript.h"

#include <map>
#include <stdexcept>

namespace vantrel::testing {

// Only queues keys; the program under test reads them later. The screen and messages are used at
// that time, so both must outlive the run. A malformed script throws std::invalid_argument, with
// the keys before the bad one already queued.
void AddKeys(ScriptedKeyboard& kb, const Screen& screen, std::string_view script,
             std::vector<std::string>* messages) {
  static const std::map<std::string, Key> kNamed = {
      {"Enter", Key::Char(13)},          {"Esc", Key::Char(27)},
      {"BS", Key::Char(8)},              {"Up", Key::Extended(scan::kUp)},
      {"Down", Key::Extended(scan::kDown)}, {"Left", Key::Extended(scan::kLeft)},
      {"Right", Key::Extended(scan::kRight)}, {"PgUp", Key::Extended(scan::kPageUp)},
      {"PgDn", Key::Extended(scan::kPageDown)}, {"Ins", Key::Extended(scan::kInsert)},
      {"Del", Key::Extended(scan::kDelete)}, {"Home", Key::Extended(scan::kHome)},
      {"End", Key::Extended(scan::kEnd)},   {"F1", Key::Extended(scan::kF1)},
      {"F2", Key::Extended(scan::kF2)},     {"F3", Key::Extended(scan::kF3)},
      {"F4", Key::Extended(scan::kF4)},     {"F5", Key::Extended(scan::kF5)},
      {"F10", Key::Extended(scan::kF10)},
  };
  for (std::size_t i = 0; i < script.size(); ++i) {
    char c = script[i];
    if (c == '<') {
      // A "<" always opens a key name, so it can't be typed as a plain character; a "{" without
      // "}" right after it can.
      std::size_t close = script.find('>', i);
      if (close == std::string_view::npos) throw std::invalid_argument("unclosed < in key script");
      std::string name(script.substr(i + 1, close - i - 1));
      auto it = kNamed.find(name);
      if (it == kNamed.end()) throw std::invalid_argument("unknown key <" + name + ">");
      kb.Press(it->second);
      // Leaves i on the ">", and the loop's own step moves past it.
      i = close;
    } else if (c == '{' && i + 1 < script.size() && script[i + 1] == '}') {
      // Queued ahead of the space, so the row is noted while the message still stands.
      kb.Then([&screen, messages] {
        if (!messages) return;
        std::string row = screen.RowText(24);
        // On a blank row find_last_not_of() gives npos, and npos + 1 wraps to 0, so the whole row
        // is erased and "" is noted.
        row.erase(row.find_last_not_of(' ') + 1);
        messages->push_back(row);
      });
      kb.Press(Key::Char(' '));
      ++i;
    } else {
      // The cast keeps character codes above 127 from turning negative.
      kb.Press(Key::Char(static_cast<unsigned char>(c)));
    }
  }
}

}  // namespace vantrel::testing
