// A return built in memory for the builder tests: a blank ReturnImage over
// the real FORM.DAT of the build, filled field by field, and the file the
// builder makes of it, split into its records.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/field_params.h"
#include "core/return_fields.h"
#include "tests/support/fixtures.h"
#include "xmitfile/build_xmit_file.h"

namespace vantrel::testing {

using XmitValues = std::vector<std::pair<int, std::string>>;

class XmitFixture {
 public:
  XmitFixture() : image_(RealFieldTable()) {}
  explicit XmitFixture(const XmitValues& values) : XmitFixture() { Set(values); }

  // Stores `text` left-aligned and padded with blanks to the field's length.
  XmitFixture& Set(int field, const std::string& text);
  XmitFixture& Set(const XmitValues& values);
  ReturnImage& Image() { return image_; }

  XmitBuild Build(int formType, std::vector<std::string>* shown = nullptr) const;
  // The records of a build, in file order.
  std::vector<std::string> Records(int formType) const;

 private:
  ReturnImage image_;
};

// The heads the records of the tests' returns carry (SSN 123456789).
inline const std::string kSsn = "123456789";
std::string Head(const std::string& kindAndName, const std::string& copy, int page);
std::string RetHead(int formType, int page);
// A whole record: its head, the items and "#", with its length in front.
std::string Record(const std::string& head, const std::string& items);

// The summary record of a return with SSN 123456789: the counts (records
// including this one, W-2s, W-2Gs, W-2Ps, schedules, forms) and the flags as
// "W2 box W2P W2G 8283" digits, the direct-deposit part given whole (29
// characters).
std::string Summary(int records, int w2s, int w2gs, int w2ps, int schedules, int forms,
                    const std::string& flags = "00000",
                    const std::string& deposit = std::string(29, ' '));

}  // namespace vantrel::testing
