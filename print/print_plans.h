// The print plans: for every kind of record a transmission file holds, which
// screens are printed with which field ranges, in which order, and where the
// page breaks fall.  One table per return type, chosen by the return type
// digit of the first record; a row is found by the record's form identifier
// and, for forms whose pages print differently, its page number.
#pragma once

#include <array>
#include <span>
#include <string_view>

namespace vantrel::print {

enum class Op {
  kStop,         // no more steps (the rest of a row's step list)
  kParse,        // ParseElements on the current record
  kScreen,       // FillScreen and PrintScreen
  kNamedScreen,  // FillScreen, SplitName, PrintScreen
  kHoldNamed,    // FillScreen and SplitName; the screen is printed later
  kNext,         // the return's second record: its text, ReadNextRecord, parse
  kRefill,       // the held screen takes fields of the second record, nothing used up
  kPrintHeld,    // PrintScreen of the held screen
  kBreak,        // PageBreak
  kEnd,          // ReadNextRecord; back to the record loop
  kForm8453,     // Form 8453, and the job ends
};

struct PlanStep {
  Op op = Op::kStop;
  int screen = 0;
  int first = 0;  // field range; 0 and 0 print the screen as the library has it
  int last = 0;
  int nameFirst = 0, nameLast = 0, nameSuffix = 0;
  std::string_view text;  // kNext: the progress text of the second record
};

// Which records of a form identifier a row is for.
enum class PageRule {
  kAny,
  kFirstPage,    // page "01"
  kSecondPage,   // page "02"
  kOtherPage,    // any page but "01" (and "02" where the form has a row for it)
  kFirstRecord,  // the return's first record
};

inline constexpr int kMaxSteps = 18;

struct PrintPlan {
  std::string_view form;      // the 8-character form identifier
  PageRule page;
  std::string_view progress;  // the text shown when the plan starts
  bool numbered;              // the progress text is followed by copy and page
  std::array<PlanStep, kMaxSteps> steps;
};

// The plan table of a return type digit ('0', '1', '2'); empty for any other.
std::span<const PrintPlan> PlanTable(char returnType);

// The row for a record; null when the table has none.  `page` is the two
// characters of the record's page number.
const PrintPlan* FindPlan(std::span<const PrintPlan> table, std::string_view form,
                          std::string_view page, bool firstRecord);

}  // namespace vantrel::print
