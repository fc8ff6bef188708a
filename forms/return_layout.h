// The layout of a return file: a fixed block of text in which every field
// has the place FORM.DAT gives it.  A new file is 25 blocks of 2679 blanks.
// Bytes are numbered from 1.  See docs/return-file.md.
//
//   bytes  1 -    74   HEADER fields (4: build date MMDDYY, 5: build time HHMMSS)
//   bytes 75 -    80   transmission date MMDDYY (blank until the return is sent)
//   bytes 81 -    86   transmission time HHMMSS
//   bytes 87 - 66975   the data fields of every form
#pragma once

#include <cstddef>

namespace vantrel::returnfile {
inline constexpr std::size_t kBlockSize = 2679;
inline constexpr std::size_t kBlocks = 25;
inline constexpr std::size_t kFileSize = kBlockSize * kBlocks;
static_assert(kFileSize == 66975);
inline constexpr std::size_t kHeaderLast = 74;
inline constexpr std::size_t kStampDate = 75;  // 6 bytes MMDDYY
inline constexpr std::size_t kStampTime = 81;  // 6 bytes HHMMSS
inline constexpr std::size_t kStampWidth = 6;
inline constexpr std::size_t kFirstDataByte = 87;
static_assert(kStampTime + kStampWidth == kFirstDataByte);
}  // namespace vantrel::returnfile
