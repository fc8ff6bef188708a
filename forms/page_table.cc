// The transmission pages, one row per page, in the order the builder writes
// them.  See page_table.h.  The slot counts and distances are those of the
// form table (a data test holds them equal); a statement's are its own
// (forms/statements.h).
#include "forms/page_table.h"

#include <algorithm>

#include "forms/statements.h"
#include "forms/xmit_record.h"

namespace vantrel {
namespace {

using O = PageOrder;
using T = Tally;
using R = PageRule;

// A statement's page: slot n holds copy n of the statement.
constexpr XmitPage StatementPage(const StatementKind& s, std::string_view name, Tally tally,
                                 std::string_view progress, int pad) {
  // Each statement is a single page, so the page number is fixed at 1 and no answer rule applies.
  // The field range is that of copy 1 only; the copy count becomes the slot count and the fields
  // per copy become the distance, so copy n covers the same range moved up by (n - 1) times the
  // distance. Taking all four from the StatementKind keeps these rows in step with the statement
  // layout.
  return {"FRM", name, 1, StatementFirstField(s, 1), StatementLastField(s, 1), s.copies,
          s.fieldsPerCopy, O::kStatement, tally, R::kNone, progress, pad};
}

// clang-format off
constexpr XmitPage kW2Page  = StatementPage(kW2,  "W-2   ", T::kW2s, "Processing W-2 Number#:",  16);
// One constant serves the tables of all three form types, so a change here reaches every return
// that can carry the statement. The name is padded with blanks to the six characters a record's
// form name takes.
constexpr XmitPage kW2GPage = StatementPage(kW2G, "W-2G  ", T::kW2Gs, "Processing W-2G Number#:", 19);
// The tally adds to the W2Ps as well as to the Forms, so it must differ from that of the other two
// statements even though the rows are otherwise built alike.
constexpr XmitPage kW2PPage = StatementPage(kW2P, "W-2P  ", T::kW2Ps, "Processing W-2P Number#:", 19);

//  kind   name      pg  first  last slots dist  order            tally          rule                     progress text                    pad
constexpr XmitPage k8606 = {"FRM", "8606  ", 1, 2944, 2958,  2, 15, O::kFirst,     T::kForm, R::kNone, "Processing Form 8606(s)",  21};

// Row order is output order, and a kFollows row belongs to the nearest kFirst row above it, so the
// two must stay together with equal slots and distance. The ranges are those of slot 1. For
// Schedule C, slot 2 is 78 fields on: page 1 is 4719 to 4788 and page 2 is 4789 to 4796. Slot 3
// ends at 4718 + 2 * 78 = 4874, just before Schedule D begins at 4875. A wrong distance would
// therefore read another form's fields.
constexpr XmitPage kForm1040[] = {
  {"RET", "1040  ", 1,   11,  103, 1,   0, O::kReturn,      T::kNone,     R::kNames,            "Processing 1040 Page 1",      24},
  {"RET", "1040  ", 2,  104,  163, 1,   0, O::kReturn,      T::kNone,     R::kNone,             "Processing 1040 Page 2",      24},
  {"SCH", "A     ", 1, 4532, 4580, 1,   0, O::kFirst,       T::kSchedule, R::kNone,             "Processing Schedule A",       24},
  {"SCH", "B     ", 1, 4581, 4640, 1,   0, O::kFirst,       T::kSchedule, R::kNone,             "Processing Schedule B",       24},
  {"SCH", "C     ", 1, 4641, 4710, 3,  78, O::kFirst,       T::kSchedule, R::kScheduleCAnswers, "Processing Schedule C(s)",    21},
  {"SCH", "C     ", 2, 4711, 4718, 3,  78, O::kFollows,     T::kNone,     R::kNone,             "",                             0},
  {"SCH", "D     ", 1, 4875, 5030, 1,   0, O::kFirst,       T::kSchedule, R::kNone,             "Processing Schedule D",       24},
  {"SCH", "D     ", 2, 5031, 5066, 1,   0, O::kFollows,     T::kNone,     R::kNone,             "",                             0},
  {"SCH", "E     ", 1, 5067, 5171, 1,   0, O::kIndependent, T::kSchedule, R::kNone,             "Processing Schedule E Page 1", 17},
  {"SCH", "E     ", 2, 5172, 5284, 1,   0, O::kIndependent, T::kSchedule, R::kNone,             "Processing Schedule E Page 2", 17},
  {"SCH", "F     ", 1, 5285, 5359, 2,  94, O::kFirst,       T::kSchedule, R::kNone,             "Processing Schedule F(s)",    21},
  {"SCH", "F     ", 2, 5360, 5378, 2,  94, O::kFollows,     T::kNone,     R::kNone,             "",                             0},
  {"SCH", "R     ", 1, 5473, 5484, 1,   0, O::kFirst,       T::kSchedule, R::kNone,             "Processing Schedule R",       24},
  {"SCH", "R     ", 2, 5485, 5497, 1,   0, O::kFollows,     T::kNone,     R::kNone,             "",                             0},
  {"SCH", "SE    ", 1, 5498, 5517, 2,  20, O::kFirst,       T::kSchedule, R::kNone,             "Processing Schedule SE(s)",   21},
  kW2Page, kW2GPage, kW2PPage,
  {"FRM", "2106  ", 1,  382,  402, 2,  73, O::kFirst,       T::kForm,     R::kNone,             "Processing Form 2106(s)",     21},
  {"FRM", "2106  ", 2,  403,  454, 2,  73, O::kFollows,     T::kNone,     R::kNone,             "",                             0},
  {"FRM", "2119  ", 1,  528,  553, 1,   0, O::kFirst,       T::kForm,     R::kForm2119Answers,  "Processing Form 2119",        25},
  {"FRM", "2441  ", 1,  554,  586, 1,   0, O::kFirst,       T::kForm,     R::kNone,             "Processing Form 2441",        25},
  {"FRM", "2441  ", 2,  587,  594, 1,   0, O::kFollows,     T::kNone,     R::kNone,             "",                             0},
  {"FRM", "3903  ", 1,  595,  621, 1,   0, O::kFirst,       T::kForm,     R::kNone,             "Processing Form 3903",        25},
  {"FRM", "4136  ", 1,  622,  653, 1,   0, O::kFirst,       T::kForm,     R::kNone,             "Processing Form 4136",        25},
  {"FRM", "4137  ", 1,  654,  667, 2,  22, O::kFirst,       T::kForm,     R::kNone,             "Processing Form 4137(s)",     21},
  {"FRM", "4137  ", 2,  668,  675, 2,  22, O::kFollows,     T::kNone,     R::kNone,             "",                             0},
  {"FRM", "4255  ", 1,  698,  750, 1,   0, O::kFirst,       T::kForm,     R::kNone,             "Processing Form 4255",        25},
  {"FRM", "4562  ", 1,  751,  828, 4, 216, O::kFirst,       T::kForm,     R::kNone,             "Processing Form 4562(s)",     21},
  {"FRM", "4562  ", 2,  829,  966, 4, 216, O::kFollows,     T::kNone,     R::kNone,             "",                             0},
  {"FRM", "4684  ", 1, 1615, 1659, 1,   0, O::kHeldBack,    T::kForm,     R::kNone,             "",                             0},
  {"FRM", "4684  ", 2, 1660, 1729, 1,   0, O::kHeldBack,    T::kForm,     R::kNone,             "",                             0},
  {"FRM", "4797  ", 1, 1730, 1863, 1,   0, O::kFirst,       T::kForm,     R::kNone,             "Processing Form 4797",        25},
  {"FRM", "4797  ", 2, 1864, 1971, 1,   0, O::kFollows,     T::kNone,     R::kNone,             "",                             0},
  {"FRM", "4835  ", 1, 1972, 2043, 1,   0, O::kFirst,       T::kForm,     R::kNone,             "Processing Form 4835",        25},
  {"FRM", "5329  ", 1, 2044, 2078, 2,  59, O::kFirst,       T::kForm,     R::kNone,             "Processing Form 5329(s)",     21},
  {"FRM", "5329  ", 2, 2079, 2102, 2,  59, O::kFollows,     T::kNone,     R::kNone,             "",                             0},
  {"FRM", "6198  ", 1, 2162, 2195, 3,  34, O::kFirst,       T::kForm,     R::kNone,             "Processing Form 6198(s)",     21},
  {"FRM", "6251  ", 1, 2264, 2309, 1,   0, O::kFirst,       T::kForm,     R::kNone,             "Processing Form 6251",        25},
  {"FRM", "6252  ", 1, 2310, 2355, 3,  46, O::kFirst,       T::kForm,     R::kNone,             "Processing Form 6562(s)",     21},
  {"FRM", "8283  ", 1, 2448, 2506, 2, 109, O::kFirst,       T::kForm8283, R::kNone,             "Processing Form 8283(s)",     21},
  {"FRM", "8283  ", 2, 2507, 2556, 2, 109, O::kFollows,     T::kNone,     R::kNone,             "",                             0},
  {"FRM", "8582  ", 1, 2666, 2700, 1,   0, O::kFirst,       T::kForm,     R::kNone,             "Processing Form 8582(s)",     21},
  {"FRM", "8582  ", 2, 2701, 2863, 1,   0, O::kFollows,     T::kNone,     R::kNone,             "",                             0},
  {"FRM", "8582  ", 3, 2864, 2943, 1,   0, O::kFollows,     T::kNone,     R::kNone,             "",                             0},
  k8606,
};

// Schedule B and Form 2441 have rows of their own here because their fields differ from those of a
// Form 1040 return: Schedule B is 311 to 346 here, not 4581 to 4640. Only the statements and Form
// 8606 use the same fields in both. The return pages keep the record name "1040  ", so the name
// alone does not tell the form types apart.
constexpr XmitPage kForm1040A[] = {
  {"RET", "1040  ", 1,  167,  229, 1,   0, O::kReturn,      T::kNone,     R::kNames,            "Processing 1040A Page 1",     24},
  {"RET", "1040  ", 2,  230,  271, 1,   0, O::kReturn,      T::kNone,     R::kPage2Of1040A,     "Processing 1040A Page 2",     24},
  {"SCH", "B     ", 1,  311,  346, 1,   0, O::kFirst,       T::kSchedule, R::kNone,             "Processing Schedule B",       24},
  kW2Page, kW2GPage, kW2PPage,
  {"FRM", "2441  ", 1,  272,  310, 1,   0, O::kFirst,       T::kForm,     R::kNone,             "Processing Form 2441",        37},
  k8606,
};

// Page 2 has no progress text, so the text of page 1 stays for both. Both are kReturn rows and are
// written even when no statement follows.
constexpr XmitPage kForm1040EZ[] = {
  {"RET", "1040  ", 1,  350,  361, 1,   0, O::kReturn,      T::kNone,     R::kNames1040EZ,      "Processing 1040EZ",           26},
  {"RET", "1040  ", 2,  362,  381, 1,   0, O::kReturn,      T::kNone,     R::kPage2Of1040EZ,    "",                             0},
  kW2Page, kW2GPage, kW2PPage,
};

//                                            keys          boxes     claimed plain
constexpr XmitReturnFields kReturn1040   = {k1040Keys,   {106, 108},   0, false};
// Boxes 232 and 234 lie within page 2 of this form, fields 230 to 271.
constexpr XmitReturnFields kReturn1040A  = {k1040AKeys,  {232, 234},   0, true};
// The zeros mean there are no page-two check boxes and must not be read as field numbers. Field
// 362 is the first field of page 2.
constexpr XmitReturnFields kReturn1040EZ = {k1040EZKeys, {0, 0},     362, true};
// clang-format on

}  // namespace

// The span views a constant table that lasts as long as the program, so a caller may keep it.
std::span<const XmitPage> TransmissionPages(int formType) {
  switch (formType) {
    case 0:
      return kForm1040;
    case 1:
      return kForm1040A;
    case 2:
      return kForm1040EZ;
    default:
      // An unknown type gives no rows, so a loop over the result does nothing.
      // TransmissionReturnFields differs: it falls back to Form 1040.
      return {};
  }
}

// This is an upper bound taken from the tables, not a count of what a return fills in. Form 1040
// has 69 slots besides the statements, Form 1040A has 6 and Form 1040EZ has 2. All three add the
// same statement slots, so Form 1040 decides the result.
std::size_t MostTransmissionRecords() {
  std::size_t most = 0;
  // A further form type must be brought into this range, or its slots are left out of the bound.
  for (int formType = 0; formType <= 2; ++formType) {
    std::size_t slots = 0;
    // Later pages count with their own slots, since each can give a record: Form 4562 adds 4 for
    // page 1 and 4 for page 2.
    for (const XmitPage& page : TransmissionPages(formType)) slots += static_cast<std::size_t>(page.slots);
    most = std::max(most, slots);
  }
  // The one more is the summary record, which has no row in the tables.
  return most + 1;
}

// The bound follows the tables: another row or copy slot raises it with no change here.
std::uintmax_t TransmissionFileBound() {
  // The count is widened before the multiplication, so the product is not worked out in a narrower
  // type.
  return static_cast<std::uintmax_t>(MostTransmissionRecords()) * xmitrec::kLongestRecord;
}

// The result refers to a constant that outlives every call. It does not show whether the type was
// known; an empty TransmissionPages does.
const XmitReturnFields& TransmissionReturnFields(int formType) {
  switch (formType) {
    case 1:
      return kReturn1040A;
    case 2:
      return kReturn1040EZ;
    // Type 0 has no case of its own and is answered here together with unknown types.
    default:
      return kReturn1040;
  }
}

}  // namespace vantrel
