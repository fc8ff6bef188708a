// The guide file.  See guide_file.h.
#include "guideprt/guide_file.h"

#include <fstream>

#include "guideprt/guide_page.h"

namespace vantrel::guide {

std::unique_ptr<std::istream> OpenGuide(const std::filesystem::path& path) {
  std::error_code ec;
  // Only a regular file is a guide: a folder reads as nothing but errors, a
  // device or a pipe could keep the program waiting for ever.
  if (!std::filesystem::is_regular_file(path, ec)) return nullptr;
  auto in = std::make_unique<std::ifstream>(path, std::ios::binary);
  if (!in->is_open()) return nullptr;
  return in;
}

bool GuideReader::Next(std::string& line) {
  line.clear();
  using Traits = std::istream::traits_type;
  for (;;) {
    const Traits::int_type c = in_.get();
    if (in_.bad()) return false;
    if (Traits::eq_int_type(c, Traits::eof())) break;
    const char ch = Traits::to_char_type(c);
    if (ch == '\n') break;
    if (ch == '\r') {
      const Traits::int_type next = in_.peek();
      if (in_.bad()) return false;
      if (Traits::eq_int_type(next, Traits::to_int_type('\n'))) in_.get();
      break;
    }
    if (line.size() < kMaxLineLength) line += ch;
  }
  const Traits::int_type next = in_.peek();
  if (in_.bad()) return false;
  atEnd_ = Traits::eq_int_type(next, Traits::eof());
  return true;
}

}  // namespace vantrel::guide
