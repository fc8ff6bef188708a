// Test doubles of the platform devices: a display that only counts, a
// keyboard that plays a script of keys (and of actions run between keys), a
// clock that moves only when told, a speaker and a shell that count their
// calls.  Tests run the real menu and editor code through them and read the
// cells of the Screen.
#pragma once

#include <deque>
#include <functional>
#include <stdexcept>
#include <string_view>
#include <variant>

#include "platform/fakes_printer.h"
#include "platform/fakes_serial.h"
#include "platform/platform.h"

namespace vantrel {

class CountingDisplay : public Display {
 public:
  void Present(const Screen&) override {
    ++presents;
    if (onPresent) onPresent();
  }
  int presents = 0;
  // Called at every Present: a user who reacts to what is shown.
  std::function<void()> onPresent;
};

// Thrown when a script runs out of keys: the code under test asked for more
// keys than the test scripted.
struct KeyScriptEnded : std::runtime_error {
  KeyScriptEnded() : std::runtime_error("key script ended") {}
};

class ScriptedKeyboard : public Keyboard {
 public:
  using Action = std::function<void()>;

  // Characters of `text` as character keys.
  ScriptedKeyboard& Type(std::string_view text);
  ScriptedKeyboard& Press(Key k);
  ScriptedKeyboard& Enter() { return Press(Key::Char(13)); }
  ScriptedKeyboard& Escape() { return Press(Key::Char(27)); }
  ScriptedKeyboard& Ext(std::uint8_t scanCode) { return Press(Key::Extended(scanCode)); }
  // Runs `a` when the script reaches this point (to look at the screen).
  ScriptedKeyboard& Then(Action a);
  // `n` polls that return no key.
  ScriptedKeyboard& Idle(int n);
  // Characters of `text` typed ahead: already waiting at this point of the
  // script, so that DiscardTypeAhead drops them; otherwise read as typed.
  ScriptedKeyboard& Ahead(std::string_view text);

  Key Poll() override;
  // Drops the typed-ahead keys at the front of the script.
  void DiscardTypeAhead() override;
  bool Done() const { return steps_.empty(); }
  int polls = 0;
  int discarded = 0;  // typed-ahead keys dropped

 private:
  struct IdleSteps {
    int n;
  };
  struct AheadKey {
    Key key;
  };
  std::deque<std::variant<Key, Action, IdleSteps, AheadKey>> steps_;
};

class ManualClock : public Clock {
 public:
  DateTime Now() override { return now; }
  std::int64_t MonotonicMs() override {
    ms += stepPerRead;
    return ms;
  }
  void Advance(std::int64_t millis) { ms += millis; }
  DateTime now{1990, 1, 2, 14, 5, 9};
  std::int64_t ms = 0;
  // Milliseconds added on every MonotonicMs() read: lets waits that watch the
  // clock run out without a scripted step.
  std::int64_t stepPerRead = 0;
};

class CountingSpeaker : public Speaker {
 public:
  void Beep() override { ++beeps; }
  int beeps = 0;
};

class RecordingShell : public Shell {
 public:
  void RunInteractive() override { ++runs; }
  int runs = 0;
};

// All the doubles together, ready to hand to the program.
struct FakePlatform {
  Screen screen;
  CountingDisplay display;
  ScriptedKeyboard keyboard;
  ManualClock clock;
  CountingSpeaker speaker;
  RecordingShell shell;
  FakePrinter printer;
  FakeSerialPort serial;
  // The real disk, unless a test sets a double (platform/fakes_files.h).
  FileSystem* files = &SystemFiles();
  Platform Get() {
    return Platform{screen, display, keyboard, clock, speaker, shell, printer, serial, *files};
  }
};

}  // namespace vantrel
