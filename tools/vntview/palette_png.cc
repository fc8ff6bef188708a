// Palette PNG writer.  See palette_png.h.
#include "tools/vntview/palette_png.h"

#include <zlib.h>

#include <cerrno>
#include <cstring>
#include <fstream>

namespace vantrel {
namespace {

// Appends the most significant byte first, the order PNG uses for its lengths, sizes and CRCs:
// 720, or 0x2D0, becomes 00 00 02 D0.
void PutU32(std::string& out, std::uint32_t v) {
  out.push_back(static_cast<char>(v >> 24));
  out.push_back(static_cast<char>(v >> 16));
  out.push_back(static_cast<char>(v >> 8));
  out.push_back(static_cast<char>(v));
}

// One chunk: its length, type, data and the CRC of type and data.
void PutChunk(std::string& out, const char type[4], const std::string& data) {
  PutU32(out, static_cast<std::uint32_t>(data.size()));
  // An offset and not a pointer, because the appends below can move the string's buffer. It also
  // leaves the length field out of the CRC.
  const std::size_t typeAt = out.size();
  out.append(type, 4);
  out += data;
  const auto* crcFrom = reinterpret_cast<const Bytef*>(out.data() + typeAt);
  PutU32(out, static_cast<std::uint32_t>(crc32(0L, crcFrom, static_cast<uInt>(4 + data.size()))));
}

// The fewest bits a pixel (1, 2, 4 or 8) that index `colours` colours.
int BitsFor(std::size_t colours) {
  if (colours <= 2) return 1;
  if (colours <= 4) return 2;
  if (colours <= 16) return 4;
  return 8;
}

}  // namespace

std::string EncodePalettePng(const PaletteImage& image) {
  const std::size_t colours = image.palette.size();
  // The pixel count must match exactly, since the packing loop below reads width * height indexes
  // without a further check.
  if (image.width <= 0 || image.height <= 0 || colours == 0 || colours > 256 ||
      image.pixels.size() != static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height))
    return {};
  // This also keeps every index within the bits chosen next, so that packing cannot spill into a
  // neighbouring pixel.
  for (std::uint8_t index : image.pixels)
    if (index >= colours) return {};

  const int bits = BitsFor(colours);
  const std::size_t perByte = static_cast<std::size_t>(8 / bits);
  const std::size_t width = static_cast<std::size_t>(image.width);
  // Rounded up, so that a part-filled last byte counts: 9 pixels at 4 bits go two to a byte and
  // need (9 + 1) / 2 = 5 bytes.
  const std::size_t rowBytes = (width + perByte - 1) / perByte;
  // Each row: filter type 0 (none), then the packed indexes, the first pixel
  // in the highest bits.
  std::string raw;
  raw.reserve((rowBytes + 1) * static_cast<std::size_t>(image.height));
  for (int y = 0; y < image.height; ++y) {
    raw.push_back(0);
    const std::uint8_t* row = image.pixels.data() + static_cast<std::size_t>(y) * width;
    for (std::size_t x = 0; x < width; x += perByte) {
      unsigned byte = 0;
      for (std::size_t k = 0; k < perByte; ++k) {
        // Past the end of the row the spare bits are filled with 0; reading on would take pixels
        // of the next row, or run off the picture.
        const unsigned index = x + k < width ? row[x + k] : 0;
        // At 2 bits a pixel the shifts are 6, 4, 2 and 0 for k = 0 to 3.
        byte |= index << (8 - bits * static_cast<int>(k + 1));
      }
      raw.push_back(static_cast<char>(byte));
    }
  }
  // The worst-case size goes in; compress2 puts the real size in its place, and the resize below
  // cuts the buffer to it.
  uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
  std::string packed(packedSize, '\0');
  if (compress2(reinterpret_cast<Bytef*>(packed.data()), &packedSize,
                reinterpret_cast<const Bytef*>(raw.data()), static_cast<uLong>(raw.size()),
                Z_BEST_COMPRESSION) != Z_OK)
    return {};
  packed.resize(packedSize);

  std::string header;
  PutU32(header, static_cast<std::uint32_t>(image.width));
  PutU32(header, static_cast<std::uint32_t>(image.height));
  header.push_back(static_cast<char>(bits));
  header.push_back(3);  // colour type: palette
  header.push_back(0);  // deflate
  header.push_back(0);  // adaptive filtering
  header.push_back(0);  // not interlaced
  std::string palette;
  for (const Rgb& c : image.palette) {
    palette.push_back(static_cast<char>(c.r));
    palette.push_back(static_cast<char>(c.g));
    palette.push_back(static_cast<char>(c.b));
  }

  std::string png("\x89PNG\r\n\x1a\n", 8);
  PutChunk(png, "IHDR", header);
  // The palette has to come before the image data that indexes it.
  PutChunk(png, "PLTE", palette);
  PutChunk(png, "IDAT", packed);
  PutChunk(png, "IEND", {});
  return png;
}

bool WritePalettePng(const PaletteImage& image, const std::filesystem::path& path,
                     std::string* reason) {
  const std::string png = EncodePalettePng(image);
  // Empty can stand for failure because a finished PNG holds at least its signature.
  if (png.empty()) {
    if (reason) *reason = "the picture cannot be encoded";
    return false;
  }
  // Cleared so that an error left by an earlier call is not reported as the reason here.
  errno = 0;
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(png.data(), static_cast<std::streamsize>(png.size()));
  // Closed before the test, because buffered bytes may reach the disk only now and a full disk
  // would show up here.
  out.close();
  if (!out) {
    if (reason) *reason = errno ? std::strerror(errno) : "it cannot be written";
    return false;
  }
  return true;
}

}  // namespace vantrel
