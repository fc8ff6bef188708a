// The pages of the transmission file: for each form type, which records the
// builder writes, in order, and the field range of every page and copy slot.
// Every page becomes at most one record whose items are the page's non-blank
// fields under their tags, so a tag means one thing on a page.
#pragma once

#include <span>
#include <string_view>

namespace vantrel {

struct XmitPage {
  std::string_view kind;  // "RET", "SCH" or "FRM"
  std::string_view name;  // the six-character form name of the record
  int page;               // 1, 2 or 3
  int first, last;        // fields of slot 1
  int slots;              // copy slots of the form (1 for most)
  int distance;           // fields between slots
};

// Form type 0 (Form 1040), 1 (Form 1040A) or 2 (Form 1040EZ).
std::span<const XmitPage> TransmissionPages(int formType);

}  // namespace vantrel
