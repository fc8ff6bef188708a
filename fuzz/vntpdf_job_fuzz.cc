// A printer job of any bytes laid out as sheets of paper, as vntpdf does
// before it draws them: every character lands inside its sheet.
#include <cstdint>

#include "fuzz/support.h"
#include "platform/paper_layout.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace vantrel;
  if (size > 64 * 1024) return 0;
  const auto sheets = LayOutJob(fuzz::AsText(data, size));
  std::size_t chars = 0;
  for (const auto& sheet : sheets) {
    chars += sheet.chars.size();
    for (const PrintedChar& c : sheet.chars)
      if (c.line < 0 || c.line >= paper::kLinesPerSheet || c.x < 0 || c.x >= paper::kWidthUnits)
        __builtin_trap();
  }
  if (chars > size) __builtin_trap();
  return 0;
}
