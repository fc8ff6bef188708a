// SCREENS.DAT, the screen library: one 1760-byte record per screen picture,
// 22 lines of 80 code page 437 characters, line k at bytes 80*(k-1) to
// 80*k-1 of its record; no attribute bytes, no line ends.  Records are
// numbered from 1.  See docs/screens-dat.md.
#pragma once

#include <cstddef>

namespace vantrel::screensdat {
inline constexpr std::size_t kLineWidth = 80;
inline constexpr std::size_t kLines = 22;
inline constexpr std::size_t kRecordSize = kLineWidth * kLines;
static_assert(kRecordSize == 1760);
// Screen numbers are 16-bit integers: a larger file is no SCREENS.DAT.
inline constexpr std::size_t kMostRecords = 32767;
inline constexpr std::size_t kFileBound = kRecordSize * kMostRecords;
}  // namespace vantrel::screensdat
