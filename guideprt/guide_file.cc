// The guide file.  See guide_file.h.
#include "guideprt/guide_file.h"

#include <optional>
#include <sstream>

#include "guideprt/guide_page.h"
#include "platform/read_file.h"

namespace vantrel::guide {

std::unique_ptr<std::istream> OpenGuide(const std::filesystem::path& path) {
  // Only a regular file is a guide: a folder reads as nothing but errors, a
  // device or a pipe could keep the program waiting or printing for ever.
  std::optional<std::string> text = ReadWholeFile(path, nullptr, kGuideFileBound);
  if (!text) return nullptr;
  return std::make_unique<std::istringstream>(std::move(*text));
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
