// Small procedures shared by every part of the program.  See program.h.
#include "core/program.h"

#include <algorithm>

namespace vantrel {

namespace {

// A stop request kept back while a field was stored ends the program now.
void EndIfTerminateNoted(const Program& p) {
  if (p.st.TerminateSignal != 0) throw TerminateRequest(p.st.TerminateSignal);
}

}  // namespace

Key PollKey(Program& p) {
  EndIfTerminateNoted(p);
  p.io.display.Present(p.io.screen);
  Key k = p.io.keyboard.Poll();
  if (p.st.TickArmed) TickSeconds(p);
  return k;
}

void ArmTick(Program& p) {
  p.st.TickArmed = true;
  p.st.LastTickMs = p.io.clock.MonotonicMs();
}

void DisarmTick(Program& p) { p.st.TickArmed = false; }

void TickSeconds(Program& p) {
  // One tick per whole second of clock time since the last tick.
  std::int64_t now = p.io.clock.MonotonicMs();
  if (now < p.st.LastTickMs) p.st.LastTickMs = now;
  while (now - p.st.LastTickMs >= 1000) {
    ++p.st.SecondsCounter;
    p.st.LastTickMs += 1000;
  }
}

Key NextKey(Program& p, std::optional<std::int64_t> limitMs) {
  EndIfTerminateNoted(p);
  p.io.display.Present(p.io.screen);
  if (p.st.TickArmed) {
    // Wake for the next whole second, not before.
    const std::int64_t sinceTick = p.io.clock.MonotonicMs() - p.st.LastTickMs;
    const std::int64_t untilTick = std::clamp<std::int64_t>(1000 - sinceTick, 0, 1000);
    limitMs = limitMs ? std::min(*limitMs, untilTick) : untilTick;
  }
  std::optional<std::chrono::milliseconds> limit;
  if (limitMs) limit = std::chrono::milliseconds(std::max<std::int64_t>(*limitMs, 0));
  Key k = p.io.keyboard.Wait(limit);
  if (p.st.TickArmed) TickSeconds(p);
  return k;
}

Key WaitKey(Program& p) {
  for (;;) {
    Key k = NextKey(p);
    if (!k.IsNone()) return k;
  }
}

void Colour(Program& p, int fg, int bg) { p.io.screen.SetColour(fg, bg); }

void PrintAt(Program& p, int row, int col, std::string_view text) {
  p.io.screen.PrintAt(row, col, text);
}

void Beep(Program& p) { p.io.speaker.Beep(); }

std::string Blanks(std::size_t n) { return std::string(n, ' '); }

unsigned char UpperCase(unsigned char c) {
  return (c >= 'a' && c <= 'z') ? static_cast<unsigned char>(c - 'a' + 'A') : c;
}

}  // namespace vantrel
