// Code page 437: the character set of the screen library, the field values and
// every text the program shows.  The screen model stores CP437 bytes; the
// terminal back-end draws each byte as its Unicode glyph, and the data
// compiler turns the UTF-8 sources into CP437 bytes.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vantrel {

// The Unicode glyph of a CP437 byte (0x00-0x1F and 0x7F as their graphic
// glyphs, as the text screen shows them).
char32_t Cp437ToUnicode(std::uint8_t byte);

// The CP437 byte of a Unicode character, when it has one.
std::optional<std::uint8_t> UnicodeToCp437(char32_t ch);

// UTF-8 text to CP437 bytes; nullopt (and the offending character's index in
// `bad`) when the text holds a character outside CP437 or malformed UTF-8.
std::optional<std::string> Utf8ToCp437(std::string_view utf8, std::size_t* bad = nullptr);

// CP437 bytes to UTF-8 text.
std::string Cp437ToUtf8(std::string_view cp437);

// One Unicode character as UTF-8.
std::string EncodeUtf8(char32_t ch);

}  // namespace vantrel
