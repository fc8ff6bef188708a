// The keyboard, read by polling: a poll returns a character, an extended key
// (a NUL character followed by its scan code, as the PC keyboard reports
// Up, Down, the function keys and the like), or nothing.  A program that
// has nothing to do until a key comes waits for it instead, so that an idle
// program does not wake the processor at all.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <stdexcept>

namespace vantrel {

namespace keys {
inline constexpr unsigned char kBackspace = 8;
inline constexpr unsigned char kEnter = 13;
inline constexpr unsigned char kEscape = 27;
}  // namespace keys

// Scan codes of the extended keys.
namespace scan {
inline constexpr std::uint8_t kF1 = 59, kF2 = 60, kF3 = 61, kF4 = 62, kF5 = 63, kF6 = 64,
                              kF7 = 65, kF8 = 66, kF9 = 67, kF10 = 68;
inline constexpr std::uint8_t kHome = 71, kUp = 72, kPageUp = 73, kLeft = 75, kRight = 77,
                              kEnd = 79, kDown = 80, kPageDown = 81, kInsert = 82, kDelete = 83;
}  // namespace scan

struct Key {
  enum class Kind : std::uint8_t { kNone, kChar, kExtended };
  Kind kind = Kind::kNone;
  unsigned char ch = 0;   // kChar: the CP437 character
  std::uint8_t scan = 0;  // kExtended: the scan code

  static Key None() { return {}; }
  static Key Char(unsigned char c) { return {Kind::kChar, c, 0}; }
  static Key Extended(std::uint8_t code) { return {Kind::kExtended, 0, code}; }

  bool IsNone() const { return kind == Kind::kNone; }
  bool Is(unsigned char c) const { return kind == Kind::kChar && ch == c; }
  bool IsExtended(std::uint8_t code) const { return kind == Kind::kExtended && scan == code; }
  bool operator==(const Key&) const = default;
};

class Keyboard {
 public:
  virtual ~Keyboard() = default;
  // Returns the next key, or Key::None() when none arrives.  A poll may wait a
  // few milliseconds for input so that a program waiting for a key does not
  // keep a processor busy.
  virtual Key Poll() = 0;
  // Waits for a key: until one arrives when `limit` is empty, otherwise at
  // most `limit` (Key::None() when none came in that time).  A keyboard
  // that cannot wait polls once.
  virtual Key Wait(std::optional<std::chrono::milliseconds> limit) {
    (void)limit;
    return Poll();
  }
  // Drops the keys typed but not read yet, so that the next key read is one
  // pressed from now on.  A keyboard without type-ahead has none to drop.
  virtual void DiscardTypeAhead() {}
  // Lets up to `time` pass without reading a key: what is typed meanwhile
  // stays typed ahead, for the next read, as a busy program leaves keys in
  // the keyboard's buffer.  A keyboard that cannot wait returns at once.
  virtual void Rest(std::chrono::milliseconds time) { (void)time; }
};

// Thrown out of a poll when the user or the system asked the program to end
// (hang-up, termination, interrupt): the caller unwinds to the program's
// main, which restores the terminal.
struct TerminateRequest : std::runtime_error {
  explicit TerminateRequest(int signalNumber)
      : std::runtime_error("terminate request"), signal(signalNumber) {}
  int signal;
};

}  // namespace vantrel
