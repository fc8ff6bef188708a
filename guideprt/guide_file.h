// The guide file, vntguide.doc, read line by line as a text file: a line
// ends at CR LF, at LF or at a lone CR; characters past the 240th of a line
// are skipped.  Any bytes (NUL included) are a line's characters.
#pragma once

#include <cstdint>
#include <filesystem>
#include <istream>
#include <memory>
#include <string>

namespace vantrel::guide {

inline constexpr std::string_view kGuideFileName = "vntguide.doc";
// The guide is some 40 kB of text; a file a hundred times that is no guide.
inline constexpr std::uintmax_t kGuideFileBound = std::uintmax_t{4} << 20;

// Opens the guide for reading; nullptr when there is no such file, it is no
// regular file (a folder, a device, a FIFO), is larger than kGuideFileBound
// or cannot be read.
std::unique_ptr<std::istream> OpenGuide(const std::filesystem::path& path);

class GuideReader {
 public:
  explicit GuideReader(std::istream& in) : in_(in) {}
  // Reads the next line into `line` (empty at the end of the file).  False
  // when the file could not be read.
  bool Next(std::string& line);
  // Whether the last Next reached the end of the file: nothing follows the
  // line it read.
  bool AtEnd() const { return atEnd_; }

 private:
  std::istream& in_;
  bool atEnd_ = false;
};

}  // namespace vantrel::guide
