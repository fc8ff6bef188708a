// The form table, one row per grid cell.  See form_table.h.
#include "forms/form_table.h"

namespace vantrel {
namespace {

using K = CellKind;

// clang-format off
constexpr std::array<FormCell, kGridCells> kTable = {{
  {1, K::kForm, "F1040", "U.S. Individual Income Tax Return (Full Form)", 1, "", 0, 0, 8,
   {{{3, 8, 27}, {4, 28, 65}, {5, 66, 81}, {6, 82, 103}, {7, 104, 121}, {8, 122, 132},
     {9, 133, 149}, {105, 150, 163}}}},
  {2, K::kForm, "F1040A", "U.S. Individual Income Tax Return (Shorter Form)", 1, "", 0, 0, 11,
   {{{10, 164, 181}, {12, 182, 219}, {13, 220, 229}, {14, 230, 244}, {15, 245, 257},
     {16, 272, 296}, {17, 297, 302}, {18, 303, 310}, {19, 311, 325}, {11, 326, 346},
     {105, 258, 271}}}},
  {3, K::kForm, "F1040E", "U.S. Individual Income Tax Return (Shortest Form)", 1, "", 0, 0, 2,
   {{{20, 347, 367}, {105, 368, 381}}}},
  {4, K::kForm, "F2106", "Employee Business Expenses", 2,
   "Edit Which Form 2106? (1/2/Escape): ", 73, 0, 3,
   {{{21, 382, 402}, {22, 403, 425}, {23, 426, 454}}}},
  {5, K::kForm, "F2119", "Sale of Your Home", 1, "", 0, 0, 1, {{{24, 528, 553}}}},
  {6, K::kForm, "F2441", "Child and Dependent Care Expenses", 1, "", 0, 0, 2,
   {{{25, 554, 586}, {26, 587, 594}}}},
  {7, K::kForm, "F3903", "Moving Expenses", 1, "", 0, 0, 3,
   {{{27, 595, 603}, {28, 604, 617}, {29, 618, 621}}}},
  {8, K::kForm, "F4136", "Computation of Credit for Federal Tax on Fuels", 1, "", 0, 0, 1,
   {{{30, 622, 653}}}},
  {9, K::kForm, "F4137", "Computation of Social Security Tax on Unreported Tip Income", 2,
   "Edit Which Form 4137? (1/2/Escape): ", 22, 0, 2, {{{31, 654, 667}, {32, 668, 675}}}},
  {10, K::kForm, "F4255", "Recapture of Investment Credit (Including Energy Investment Credit",
   1, "", 0, 0, 3, {{{33, 698, 713}, {34, 714, 741}, {35, 742, 750}}}},
  {11, K::kForm, "F4562", "Depreciation and Amortization", 4,
   "Edit Which Form 4562? (1-4/Escape): ", 216, 0, 7,
   {{{36, 751, 768}, {37, 769, 813}, {38, 814, 828}, {39, 829, 846}, {40, 847, 873},
     {41, 874, 896}, {42, 897, 966}}}},
  {12, K::kForm, "F4684", "Casualties and Thefts", 1, "", 0, 0, 4,
   {{{43, 1615, 1650}, {44, 1651, 1659}, {45, 1660, 1696}, {46, 1697, 1729}}}},
  {13, K::kForm, "F4797", "Sale of Business Property", 1, "", 0, 0, 12,
   {{{47, 1730, 1772}, {51, 1773, 1792}, {52, 1793, 1794}, {53, 1795, 1840}, {54, 1841, 1857},
     {55, 1858, 1863}, {56, 1864, 1891}, {57, 1892, 1907}, {58, 1908, 1931}, {48, 1932, 1951},
     {49, 1952, 1962}, {50, 1963, 1971}}}},
  {14, K::kForm, "F4835", "Farm Rental Income and Expenses", 1, "", 0, 0, 3,
   {{{59, 1972, 1994}, {60, 1995, 2024}, {61, 2025, 2043}}}},
  {15, K::kForm, "F5329",
   "Return for Additional Taxes Attributable to Qualified IRA's, Annuities", 2,
   "Edit Which Form 5329? (1/2/Escape): ", 59, 0, 6,
   {{{62, 2044, 2053}, {63, 2054, 2059}, {64, 2060, 2071}, {65, 2072, 2078}, {66, 2079, 2092},
     {67, 2093, 2102}}}},
  {16, K::kForm, "F6198",
   "Computation of Deductible Loss from an Activity Described in Section 465(c)", 3,
   "Edit Which Form 6198? (1-3/Escape): ", 34, 0, 4,
   {{{68, 2162, 2171}, {69, 2172, 2177}, {70, 2178, 2191}, {71, 2192, 2195}}}},
  {17, K::kForm, "F6251", "Alternative Minimum Tax--Individuals", 1, "", 0, 0, 3,
   {{{72, 2264, 2280}, {73, 2281, 2296}, {74, 2297, 2309}}}},
  {18, K::kForm, "F6252", "Installment Sale Income", 3,
   "Edit Which Form 6252? (1-3/Escape): ", 46, 0, 4,
   {{{75, 2310, 2323}, {76, 2324, 2338}, {77, 2339, 2347}, {78, 2348, 2355}}}},
  {19, K::kForm, "F8283", "Noncash Charitable Contributions", 2,
   "Edit Which Form 8283? (1-2/Escape): ", 109, 0, 8,
   {{{79, 2448, 2459}, {80, 2460, 2492}, {81, 2493, 2500}, {82, 2501, 2506}, {83, 2507, 2511},
     {84, 2512, 2531}, {85, 2532, 2556}, {86, 0, 0}}}},
  {20, K::kForm, "F8582", "Passive Activity Loss Limitations", 1, "", 0, 0, 12,
   {{{87, 2666, 2675}, {91, 2676, 2685}, {92, 2686, 2695}, {93, 2696, 2700}, {94, 2701, 2732},
     {95, 2733, 2765}, {96, 2766, 2797}, {97, 2798, 2830}, {98, 2831, 2863}, {88, 2864, 2890},
     {89, 2891, 2918}, {90, 2919, 2943}}}},
  {21, K::kForm, "F8606",
   "Nondeductible IRA Contributions, IRA Basis, Nontaxable IRA Distributions", 2,
   "Edit Which Form 8606? (1/2/Escape): ", 15, 0, 1, {{{99, 2944, 2958}}}},
  {22, K::kBeep, kUnusedKey, "NOT USED", 1, "", 0, 0, 0, {}},
  {23, K::kStatement, kW2.key, "Wage and Tax Statement", kW2.copies, "", 0, kW2.kind, 0, {}},
  {24, K::kStatement, kW2G.key, "Statement for Recipients of Certain Gambling Winnings",
   kW2G.copies, "", 0, kW2G.kind, 0, {}},
  {25, K::kStatement, kW2P.key,
   "Statement for Recipients of Annuities, Pensions, Retired Pay, IRA Payments", kW2P.copies, "",
   0, kW2P.kind, 0, {}},
  {26, K::kForm, "SA", "Itemized Deductions", 1, "", 0, 0, 2,
   {{{106, 4532, 4565}, {107, 4566, 4580}}}},
  {27, K::kForm, "SB", "Interest and Dividend Income", 1, "", 0, 0, 2,
   {{{108, 4581, 4607}, {109, 4608, 4640}}}},
  {28, K::kForm, "SC", "Profit or Loss From Business", 3,
   "Edit Which Schedule C? (1-3/Escape): ", 78, 0, 4,
   {{{110, 4641, 4660}, {111, 4661, 4693}, {112, 4694, 4710}, {113, 4711, 4718}}}},
  {29, K::kForm, "SD", "Capital Gains and Losses (and Reconcillation of Forms 1099-B)", 1, "",
   0, 0, 5,
   {{{114, 4875, 4927}, {115, 4928, 4952}, {116, 4953, 5003}, {117, 5004, 5030},
     {118, 5031, 5066}}}},
  {30, K::kForm, "SE",
   "Supplemental Income and Loss (from rents, royalties, partnerships, estates)", 1, "", 0, 0,
   6,
   {{{119, 5067, 5092}, {120, 5093, 5149}, {121, 5150, 5171}, {122, 5172, 5241},
     {123, 5242, 5273}, {124, 5274, 5284}}}},
  {31, K::kForm, "SF", "Farm Income and Expenses", 2, "Edit Which Schedule F? (1/2/Escape): ",
   94, 0, 4, {{{125, 5285, 5306}, {126, 5307, 5330}, {127, 5331, 5359}, {128, 5360, 5378}}}},
  {32, K::kForm, "SR", "Credit for the Elderly or Disabled", 1, "", 0, 0, 2,
   {{{129, 5473, 5484}, {130, 5485, 5497}}}},
  {33, K::kForm, "SSE", "Social Security Self-Employment Tax", 2,
   "Edit Which Schedule SE? (1/2/Escape): ", 20, 0, 2, {{{131, 5498, 5508}, {132, 5509, 5517}}}},
  {34, K::kNothing, "", "NOT USED", 1, "", 0, 0, 0, {}},
  {35, K::kNothing, "", "NOT USED", 1, "", 0, 0, 0, {}},
}};

// clang-format on

}  // namespace

// Holds the grid's cells in one constant table and works out from it which fields and screens
// belong together. Only copy 1's field ranges are stored; CopyScreen derives the other copies from
// the stride, and ScreenOfField runs that calculation over the forms to get from a field back to
// its screen. Statement cells carry no ranges here, so both functions take theirs from
// forms/statements.h. Rows stand in cell order, cell 4 at index 3, and that order must be kept.
const std::array<FormCell, kGridCells>& FormTable() { return kTable; }

// For Form 2106, with a stride of 73, screen 0 covers fields 382 to 402 in copy 1 and 455 to 475
// in copy 2. `copy` has to lie within 1 to cell.copies: a copy 3 of Form 2106 would start at 528,
// which is the first field of Form 2119.
FormScreen CopyScreen(const FormCell& cell, int s, int copy) {
  if (cell.kind == CellKind::kStatement) {
    const StatementKind& k = StatementOfKind(cell.statementKind);
    // The record does not depend on the copy. The statement functions supply the fields, because
    // the cell's own stride is 0 and its screens are empty.
    return {k.screen, StatementFirstField(k, copy), StatementLastField(k, copy)};
  }
  FormScreen sc = cell.screens[static_cast<std::size_t>(s)];
  // Screen 86 of Form 8283 has no fields. Shifted by the stride of 109, its copy 2 would claim
  // field 109, which belongs to Form 1040.
  if (sc.first == 0) return sc;
  int shift = (copy - 1) * cell.stride;
  sc.first += shift;
  sc.last += shift;
  return sc;
}

// Statement rows store a screenCount of 0, so the 1 has to be given here. Cells 22, 34 and 35 give
// 0, and a loop over their screens does nothing.
int CopyScreenCount(const FormCell& cell) {
  return cell.kind == CellKind::kStatement ? 1 : cell.screenCount;
}


// Tries the forms copy by copy and stops at the first range that holds the field. Field 460 falls
// in 455 to 475, copy 2 of the first Form 2106 screen, and gives record 21. A record alone does
// not tell the form: 105 is a screen of Forms 1040, 1040A and 1040EZ.
int ScreenOfField(int field) {
  for (const auto& cell : FormTable()) {
    if (cell.kind != CellKind::kForm) continue;
    for (int copy = 1; copy <= cell.copies; ++copy)
      for (int s = 0; s < cell.screenCount; ++s) {
        FormScreen r = CopyScreen(cell, s, copy);
        // Both ends belong to the range. Without the test for first > 0, field 0 would match the
        // empty 0 to 0 range of screen 86.
        if (r.first > 0 && field >= r.first && field <= r.last) return r.record;
      }
  }
  for (const auto& k : StatementKinds())
    for (int n = 1; n <= k.copies; ++n)
      if (field >= StatementFirstField(k, n) && field <= StatementLastField(k, n)) return k.screen;
  return 0;
}

// Key "SSE" gives "Schedule SE" and blanks up to 16 characters. The word comes from the screen
// name and the rest from the key, so both arguments have to belong to the same form.
std::string FormListEntry(const std::string& screenName, const std::string& key) {
  std::string kind = !screenName.empty() && screenName[0] == 'F' ? "Form" : "Schedule";
  // The table's key for Form 1040EZ has no Z, so it is put back for display.
  std::string code = key == "F1040E" ? "F1040EZ" : key;
  // substr(1) on an empty string would throw, so an empty key starts at 0 and leaves just the word
  // and its blank.
  std::string entry = kind + " " + code.substr(code.empty() ? 0 : 1);
  // Only shorter text is padded; the test keeps resize from cutting longer text.
  if (entry.size() < 16) entry.resize(16, ' ');
  return entry;
}

}  // namespace vantrel
