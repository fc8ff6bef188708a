// What the benchmarks share.  See fixtures.h.
#include "benchmarks/fixtures.h"

#include <algorithm>
#include <memory>
#include <string>

namespace vantrel::bench {

// The lambda runs on the first call only, and every later call returns the same table, which lives
// until the program exits, so callers may keep the reference.
const FieldParamFile& Table() {
  static const std::unique_ptr<FieldParamFile> table = [] {
    auto t = std::make_unique<FieldParamFile>();
    t->Open(std::string(VANTREL_RUN_DIR) + "/FORM.DAT");
    return t;
  }();
  return *table;
}

ReturnImage OneDigitReturn(char digit) {
  ReturnImage image(Table());
  for (int n = 1; n <= Table().RecordCount(); ++n) {
    std::string text(1, digit);
    // A field of length 5 becomes "1    ". The max turns a negative length into 0, which would
    // otherwise become a huge size, and the text is then empty.
    text.resize(static_cast<std::size_t>(std::max(Table().Read(n).length, 0)), ' ');
    image.Write(n, text);
  }
  return image;
}

ReturnImage FullWidthReturn(char digit) {
  ReturnImage image(Table());
  for (int n = 1; n <= Table().RecordCount(); ++n)
    image.Write(n, std::string(static_cast<std::size_t>(std::max(Table().Read(n).length, 0)), digit));
  return image;
}

}  // namespace vantrel::bench
