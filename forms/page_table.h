// The pages of the transmission file: for each form type, which records the
// builder writes, in order, the field range of every page and copy slot, the
// progress text shown before each form, the totals a record adds and the
// answer rules of particular pages.  Every page becomes at most one record
// whose items are the page's non-blank fields under their tags, so a tag
// means one thing on a page.
//
// The rows are read in order.  A "first" row starts a form: its progress text
// is shown, then each copy slot builds page 1 and, when page 1 gave a record,
// the "follows" rows after it (pages 2 and 3) in the same slot with page 1's
// copy number.  An "independent" row is built on its own, with its own text.
// Statement rows (W-2, W-2G, W-2P) show their text before every slot.  The
// held-back rows (Form 4684 of a Form 1040 return) are built before the
// return's own pages, since the first page names Form 4684 when it is there,
// and are written where they stand in the table.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "forms/key_fields.h"

namespace vantrel {

enum class PageOrder : std::uint8_t {
  kReturn,       // a page of the 1040, 1040A or 1040EZ itself: always written
  kFirst,        // page 1 of a form: starts the form and its slots
  kFollows,      // page 2 or 3: only in a slot whose page 1 gave a record
  kIndependent,  // built on its own, counted like a page 1
  kHeldBack,     // built before the return pages, written here; independent
  kStatement,    // a W-2, W-2G or W-2P: a progress text before every slot
};

// What a written record adds to the build's totals besides the record count.
enum class Tally : std::uint8_t {
  kNone,      // RET pages and the later pages of a form
  kSchedule,  // Schedules
  kForm,      // Forms
  kForm8283,  // Forms, and the file is marked as holding a Form 8283
  kW2s,       // W2s and Forms; has a W-2
  kW2Gs,      // W2Gs and Forms; has a W-2G
  kW2Ps,      // W2Ps and Forms; has a W-2P
};

// Items the builder adds, or answers it rewrites, on particular pages.
enum class PageRule : std::uint8_t {
  kNone,
  kNames,             // return page 1: the name items (and "[460]F4684")
  kNames1040EZ,       // Form 1040EZ page 1: the names, then its fixed answers
  kPage2Of1040A,      // Form 1040A page 2: "[920]" from field 244
  kPage2Of1040EZ,     // Form 1040EZ page 2: "[770]" and the copied amounts
  kScheduleCAnswers,  // Yes/No and accounting-method answers become X items
  kForm2119Answers,   // Yes/No answers become X items in their place
};

struct XmitPage {
  std::string_view kind;  // "RET", "SCH" or "FRM"
  std::string_view name;  // the six-character form name of the record
  int page;               // 1, 2 or 3
  int first, last;        // fields of slot 1
  int slots;              // copy slots of the form (1 for most)
  int distance;           // fields between slots
  PageOrder order;
  Tally tally;
  PageRule rule;
  std::string_view progress;  // shown at row 23 before the form (empty: none)
  int pad;                    // blanks after the progress text (and the slot number)
};

// The fields of a return's own pages that the builder reads by number: the
// form's key fields (the SSN, the names, the direct deposit) and its own.
struct XmitReturnFields {
  KeyFields keys;
  int boxes[2];              // page-two check boxes; 0 when the form has none
  int claimedBox;            // Form 1040EZ "someone can claim you" box; else 0
  bool plainColour;          // colour 7 on 0 is selected before the build
};

// Form type 0 (Form 1040), 1 (Form 1040A) or 2 (Form 1040EZ); empty for any
// other type.
std::span<const XmitPage> TransmissionPages(int formType);
// The return fields of a form type (that of Form 1040 for an unknown type).
const XmitReturnFields& TransmissionReturnFields(int formType);

// The most records a transmission file holds: one for every page slot of the
// form type with the most, and the summary record.
std::size_t MostTransmissionRecords();
// The largest transmission file there can be: that many records, each as
// long as its length digits allow.  A reader refuses anything larger.
std::uintmax_t TransmissionFileBound();

// Widths the direct-deposit texts are padded to in the summary record.
inline constexpr std::array<int, 5> kDepositWidths = {9, 17, 1, 1, 1};

}  // namespace vantrel
