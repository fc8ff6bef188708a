// Test doubles of the platform devices.  See fakes.h.
#include "platform/fakes.h"

namespace vantrel {

// Plays a queue of steps: the builder calls append at the back, while Poll and DiscardTypeAhead
// take from the front. One Poll may run several actions before it returns a key or an idle result,
// and it throws KeyScriptEnded once the queue is empty.
ScriptedKeyboard& ScriptedKeyboard::Type(std::string_view text) {
  for (char c : text) steps_.emplace_back(Key::Char(static_cast<unsigned char>(c)));
  return *this;
}

ScriptedKeyboard& ScriptedKeyboard::Press(Key k) {
  steps_.emplace_back(k);
  return *this;
}

ScriptedKeyboard& ScriptedKeyboard::Then(Action a) {
  steps_.emplace_back(std::move(a));
  return *this;
}

ScriptedKeyboard& ScriptedKeyboard::Idle(int n) {
  steps_.emplace_back(IdleSteps{n});
  return *this;
}

ScriptedKeyboard& ScriptedKeyboard::Ahead(std::string_view text) {
  for (char c : text) steps_.emplace_back(AheadKey{Key::Char(static_cast<unsigned char>(c))});
  return *this;
}

void ScriptedKeyboard::DiscardTypeAhead() {
  while (!steps_.empty() && std::holds_alternative<AheadKey>(steps_.front())) {
    steps_.pop_front();
    ++discarded;
  }
}

Key ScriptedKeyboard::Poll() {
  ++polls;
  for (;;) {
    if (steps_.empty()) throw KeyScriptEnded();
    auto& step = steps_.front();
    if (auto* k = std::get_if<Key>(&step)) {
      Key key = *k;
      steps_.pop_front();
      return key;
    }
    if (auto* ahead = std::get_if<AheadKey>(&step)) {
      Key key = ahead->key;
      steps_.pop_front();
      return key;
    }
    if (auto* idle = std::get_if<IdleSteps>(&step)) {
      // Idle(2) counts 2 to 1, then 1 to 0 and is popped; Idle(0) still gives one empty poll.
      if (--idle->n <= 0) steps_.pop_front();
      return Key::None();
    }
    // Moved out and popped before it runs, so an action that polls or adds steps itself finds the
    // queue already past it.
    Action a = std::move(std::get<Action>(step));
    steps_.pop_front();
    a();
  }
}

}  // namespace vantrel
