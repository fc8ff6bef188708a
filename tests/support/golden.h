// Golden files: outputs kept byte for byte in tests/golden of the source
// tree, each written as readable text, and compared with what a test made.
// A mismatch says where the first difference stands (which record of a
// transmission file, which sheet and line of a printer job), not merely
// that the bytes differ.
//
// The text form: every line of the file is one piece of the output (a
// record, or a printed line), its bytes as they are except that "\" is
// written "\\", a byte of code page 437 above 127 as its glyph in UTF-8
// ("─" for 196), and a control byte, or the blank that ends a piece, as
// "\xHH" in hexadecimal.  The bytes are the pieces back to back: the file's
// line ends are no part of them.
//
// To make the golden files anew after a change meant to alter the output,
// run the tests with VANTREL_UPDATE_GOLDEN=1 in the environment (see
// tests/golden/README.md) and review the difference before committing it.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vantrel::testing {

// How an output is cut into the lines of its golden file.
enum class GoldenKind {
  kXmitFile,    // one record a line, by the length each record begins with
  kPrinterJob,  // one printed line a line: after each line feed, or 80 bytes
};

// tests/golden of the source tree.
std::filesystem::path GoldenDir();

// The bytes the golden file `name` stands for.
std::string GoldenBytes(const std::string& name);

// The golden text of `bytes`.
std::string GoldenText(std::string_view bytes, GoldenKind kind);

// Success when `bytes` are those of the golden file `name`; otherwise the
// first piece that differs, where it stands, and both versions of it.  With
// VANTREL_UPDATE_GOLDEN set, writes the file from `bytes` instead.
::testing::AssertionResult MatchesGolden(const std::string& name, std::string_view bytes,
                                         GoldenKind kind);

// The values of a return kept in a golden folder: one "field value" a line,
// the value running to the end of the line; blank lines and lines starting
// with "#" are comments.
std::vector<std::pair<int, std::string>> ReadGoldenFields(const std::string& name);

}  // namespace vantrel::testing
