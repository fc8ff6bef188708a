// The readers of the help and the review over the data set's bytes: the
// captions and lines of a SCREENS.DAT picture for the fields set on it, the
// form its title names, and the paragraph of vntguide.doc on a form.  Any
// bytes give one caption per field, labels without line ends, and a
// paragraph that is part of the guide.
//
// Input: 1760 bytes of picture (shorter input is padded with blanks), a
// byte giving how many fields follow, three bytes each (row, column,
// length), then the guide's text.
#include <cstdint>
#include <string>
#include <vector>

#include "core/text_window.h"
#include "entry/field_help.h"
#include "forms/screen_captions.h"
#include "fuzz/support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace vantrel;
  const std::string_view bytes = fuzz::AsText(data, size);
  std::string picture(bytes.substr(0, 1760));
  picture.resize(1760, ' ');
  std::size_t at = std::min<std::size_t>(size, 1760);
  const int count = at < size ? static_cast<unsigned char>(bytes[at++]) : 0;
  std::vector<FieldSpot> spots;
  for (int i = 0; i < count && at + 3 <= size; ++i, at += 3)
    spots.push_back({static_cast<signed char>(bytes[at]), static_cast<signed char>(bytes[at + 1]),
                     static_cast<unsigned char>(bytes[at + 2]) % 81});
  const std::string_view guide = bytes.substr(at);

  const std::vector<Caption> captions = ScreenCaptions(picture, spots);
  if (captions.size() != spots.size()) __builtin_trap();
  for (const Caption& c : captions)
    if (c.label.find('\n') != std::string::npos || c.line.size() > 3) __builtin_trap();
  (void)PictureForm(picture);
  for (const char* form : {"Form 1040", "Schedule C", ""}) {
    const std::string paragraph = GuideParagraph(guide, form);
    for (const std::string& line : WrapText(paragraph, 68))
      if (line.size() > 68) __builtin_trap();
  }
  return 0;
}
