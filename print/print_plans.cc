// The three plan tables, one row a line, as the forms print.  Rows of one
// form stand in the order they are tried: page "01" (and "02") before
// "other".  See
// print_plans.h.
#include "print/print_plans.h"

#include "forms/statements.h"

namespace vantrel::print {
namespace {

// A step with every member given.
constexpr PlanStep Step(Op op, int n = 0, int a = 0, int b = 0, int x = 0, int y = 0, int z = 0,
                        std::string_view text = {}) {
  // The values are positional: n, a and b land in screen, first and last, and x, y and z in
  // nameFirst, nameLast and nameSuffix. Reordering the members of PlanStep would put the numbers
  // in the wrong places without an error, since six of them are ints.
  return PlanStep{op, n, a, b, x, y, z, text};
}

constexpr PlanStep Parse = Step(Op::kParse);
constexpr PlanStep Break = Step(Op::kBreak);
constexpr PlanStep End = Step(Op::kEnd);
constexpr PlanStep PrintHeld = Step(Op::kPrintHeld);
// The whole step list of a "SUM     " row. No End follows it, because this step ends the job
// instead of going on to another record.
constexpr PlanStep Form8453 = Step(Op::kForm8453);

// n (a-b): screen n with fields a to b.
constexpr PlanStep Screen(int n, int a, int b) { return Step(Op::kScreen, n, a, b); }
// n (-): screen n as the library has it.
constexpr PlanStep Blank(int n) { return Step(Op::kScreen, n); }
// n (a-b) with the name split into fields x, y and z.
constexpr PlanStep Named(int n, int a, int b, int x, int y, int z) {
  // In the tables the three name fields stand just before the range, as 8, 9 and 10 before 11 to
  // 27, so the range fill does not touch them and the split name alone supplies their values.
  return Step(Op::kNamedScreen, n, a, b, x, y, z);
}
// Nothing reaches the printer at this step. The filled image waits for a Refill, which adds fields
// of the second record, and for PrintHeld; a row that holds a screen without a later PrintHeld
// would lose it.
constexpr PlanStep HoldNamed(int n, int a, int b, int x, int y, int z) {
  return Step(Op::kHoldNamed, n, a, b, x, y, z);
}
// The six zeros only fill the places before the text; this step has no screen or fields of its
// own. Screens after it in the row take their values from the second record, those before it from
// the first.
constexpr PlanStep Next(std::string_view text) { return Step(Op::kNext, 0, 0, 0, 0, 0, 0, text); }
// The screen number stays 0 because the target is the image already held, not a new copy from the
// library.
constexpr PlanStep Refill(int a, int b) { return Step(Op::kRefill, 0, a, b); }

using enum PageRule;

// A statement prints on its own screen with the fields of its first copy
// (the record holds one copy's items).
constexpr PlanStep StatementScreen(const StatementKind& s) {
  return Screen(s.screen, StatementFirstField(s, 1), StatementLastField(s, 1));
}

// The three statement rows are shared by all the tables, so a change here shows in every return
// type. Their progress texts end in "#" and are marked numbered, so the copy and page follow. The
// blank that pads "FRM W-2 " to eight characters is needed: FindPlan compares whole identifiers.
constexpr PrintPlan kW2Plan = {"FRM W-2 ", kAny, "Printing W-2 #", true, {Parse, StatementScreen(kW2), Break, End}};
constexpr PrintPlan kW2GPlan = {"FRM W-2G", kAny, "Printing W-2G #", true, {Parse, StatementScreen(kW2G), Break, End}};
constexpr PrintPlan kW2PPlan = {"FRM W-2P", kAny, "Printing W-2P #", true, {Parse, StatementScreen(kW2P), Break, End}};

// The first row covers two records: Next reads the second, yet screen 6 of the first shares a
// sheet with screens 7 and 8 of the second. That row is the longest, 15 steps of the 18 allowed;
// unused places stay kStop. The first-page rows of SCH D, SCH R, FRM 5329 and FRM 8582 end without
// a Break, leaving the sheet open for the next page's row: screen 117 is followed by 118, and the
// Break after 118 ends the sheet. Adding a Break to one of them would split such a sheet.
constexpr PrintPlan kForm1040[] = {
    {"RET 1040", kFirstRecord, "Printing 1040 Page 1", false, {Parse, Break, Named(3, 11, 27, 8, 9, 10), Screen(4, 28, 65), Screen(5, 66, 81), Break, Screen(6, 82, 103), Next("Printing 1040 Page 2"), Screen(7, 104, 121), Screen(8, 122, 132), Break, Screen(9, 133, 149), Screen(105, 150, 163), Break, End}},
    {"SCH A   ", kAny, "Printing Schedule A", false, {Parse, Screen(106, 4532, 4565), Screen(107, 4566, 4580), Break, End}},
    {"SCH B   ", kAny, "Printing Schedule B", false, {Parse, Screen(108, 4581, 4607), Screen(109, 4608, 4640), Break, End}},
    {"SCH C   ", kFirstPage, "Printing Schedule C", false, {Parse, Screen(110, 4641, 4660), Screen(111, 4661, 4693), Screen(112, 4694, 4710), Break, End}},
    {"SCH C   ", kOtherPage, "Printing Schedule C", false, {Parse, Screen(113, 4711, 4718), Break, End}},
    {"SCH D   ", kFirstPage, "Printing Schedule D", false, {Parse, Screen(114, 4875, 4927), Screen(115, 4928, 4952), Screen(116, 4953, 5003), Break, Screen(117, 5004, 5030), End}},
    {"SCH D   ", kOtherPage, "Printing Schedule D", false, {Parse, Screen(118, 5031, 5066), Break, End}},
    {"SCH E   ", kFirstPage, "Printing Schedule E", false, {Parse, Screen(119, 5067, 5092), Screen(120, 5093, 5149), Screen(121, 5150, 5171), Break, End}},
    {"SCH E   ", kOtherPage, "Printing Schedule E", false, {Parse, Screen(122, 5172, 5241), Break, Screen(123, 5242, 5273), Break, Screen(124, 5274, 5284), Break, End}},
    {"SCH F   ", kFirstPage, "Printing Schedule F", false, {Parse, Screen(125, 5285, 5306), Screen(126, 5307, 5330), Screen(127, 5331, 5359), Break, End}},
    {"SCH F   ", kOtherPage, "Printing Schedule F", false, {Parse, Screen(128, 5360, 5378), Break, End}},
    {"SCH R   ", kFirstPage, "Printing Schedule R", false, {Parse, Screen(129, 5473, 5484), End}},
    {"SCH R   ", kOtherPage, "Printing Schedule R", false, {Parse, Screen(130, 5485, 5497), Break, End}},
    {"SCH SE  ", kAny, "Printing Schedule SE", false, {Parse, Screen(131, 5498, 5508), Screen(132, 5509, 5517), Break, End}},
    {"FRM 2106", kFirstPage, "Printing Form 2106", false, {Parse, Screen(21, 382, 402), Break, End}},
    {"FRM 2106", kOtherPage, "Printing Form 2106", false, {Parse, Screen(22, 403, 425), Break, Screen(23, 426, 454), Break, End}},
    {"FRM 2119", kAny, "Printing Form 2119", false, {Parse, Screen(24, 528, 553), Break, End}},
    {"FRM 2441", kFirstPage, "Printing Form 2441", false, {Parse, Screen(25, 554, 586), Break, End}},
    {"FRM 2441", kOtherPage, "Printing Form 2441", false, {Parse, Screen(26, 587, 594), Break, End}},
    {"FRM 3903", kAny, "Printing Form 3903", false, {Parse, Screen(27, 595, 603), Screen(28, 604, 617), Screen(29, 618, 621), Break, End}},
    {"FRM 4136", kAny, "Printing Form 4136", false, {Parse, Screen(30, 622, 653), Break, End}},
    {"FRM 4137", kFirstPage, "Printing Form 4137", false, {Parse, Screen(31, 654, 667), Break, End}},
    {"FRM 4137", kOtherPage, "Printing Form 4137", false, {Parse, Screen(32, 668, 675), Break, End}},
    {"FRM 4255", kAny, "Printing Form 4255", false, {Parse, Screen(33, 698, 713), Screen(34, 714, 741), Screen(35, 742, 750), Break, End}},
    {"FRM 4562", kFirstPage, "Printing Form 4562", false, {Parse, Screen(36, 751, 768), Screen(37, 769, 813), Screen(38, 814, 828), Break, End}},
    {"FRM 4562", kOtherPage, "Printing Form 4562", false, {Parse, Screen(39, 829, 846), Screen(40, 847, 873), Screen(41, 874, 896), Break, Screen(42, 897, 966), Break, End}},
    {"FRM 4684", kFirstPage, "Printing Form 4684", false, {Parse, Screen(43, 1615, 1650), Screen(44, 1651, 1659), Break, End}},
    {"FRM 4684", kOtherPage, "Printing Form 4684", false, {Parse, Screen(45, 1660, 1696), Screen(46, 1697, 1729), Break, End}},
    {"FRM 4797", kFirstPage, "Printing Form 4797", false, {Parse, Screen(47, 1730, 1772), Screen(51, 1773, 1792), Screen(52, 1793, 1794), Break, Screen(53, 1795, 1840), Screen(54, 1841, 1857), Screen(55, 1858, 1863), Break, End}},
    {"FRM 4797", kOtherPage, "Printing Form 4797", false, {Parse, Screen(56, 1864, 1891), Screen(57, 1892, 1907), Screen(58, 1908, 1931), Break, Screen(48, 1932, 1951), Screen(49, 1952, 1962), Screen(50, 1963, 1971), Break, End}},
    {"FRM 4835", kAny, "Printing Form 4835", false, {Parse, Screen(59, 1972, 1994), Screen(60, 1995, 2024), Screen(61, 2025, 2043), Break, End}},
    {"FRM 5329", kFirstPage, "Printing Form 5329", false, {Parse, Screen(62, 2044, 2053), Screen(63, 2054, 2059), Screen(64, 2060, 2071), Break, Screen(65, 2072, 2078), End}},
    {"FRM 5329", kOtherPage, "Printing Form 5329", false, {Parse, Screen(66, 2079, 2092), Screen(67, 2093, 2102), Break, End}},
    {"FRM 6198", kAny, "Printing Form 6198", false, {Parse, Screen(68, 2162, 2171), Screen(69, 2172, 2177), Screen(70, 2178, 2191), Break, Screen(71, 2192, 2195), Break, End}},
    {"FRM 6251", kAny, "Printing Form 6251", false, {Parse, Screen(72, 2264, 2280), Screen(73, 2281, 2296), Screen(74, 2297, 2309), Break, End}},
    {"FRM 6252", kAny, "Printing Form 6252", false, {Parse, Screen(75, 2310, 2323), Screen(76, 2324, 2338), Screen(77, 2339, 2347), Break, Screen(78, 2348, 2355), Break, End}},
    {"FRM 8283", kFirstPage, "Printing Form 8283", false, {Parse, Screen(79, 2448, 2459), Screen(80, 2460, 2492), Screen(81, 2493, 2500), Break, Screen(82, 2501, 2506), Break, End}},
    {"FRM 8283", kOtherPage, "Printing Form 8283", false, {Parse, Screen(83, 2507, 2511), Screen(84, 2512, 2531), Screen(85, 2532, 2556), Break, Blank(86), Break, End}},
    {"FRM 8582", kFirstPage, "Printing Form 8582", false, {Parse, Screen(87, 2666, 2675), Screen(91, 2676, 2685), Screen(92, 2686, 2695), Break, Screen(93, 2696, 2700), End}},
    {"FRM 8582", kSecondPage, "Printing Form 8582", false, {Parse, Screen(94, 2701, 2732), Screen(95, 2733, 2765), Break, Screen(96, 2766, 2797), Screen(97, 2798, 2830), Screen(98, 2831, 2863), Break, End}},
    {"FRM 8582", kOtherPage, "Printing Form 8582", false, {Parse, Screen(88, 2864, 2890), Screen(89, 2891, 2918), Screen(90, 2919, 2943), Break, End}},
    {"FRM 8606", kAny, "Printing Form 8606", false, {Parse, Screen(99, 2944, 2958), Break, End}},
    kW2Plan,
    kW2GPlan,
    kW2PPlan,
    {"SUM     ", kAny, "Printing Form 8453 Page 1", false, {Form8453}},
};

// The same identifiers lead to other screens here: "SCH B   " prints screens 19 and 11, not 108
// and 109, and "FRM 2441" needs one row for all its pages. In the first row the Break falls just
// before Next, so each record has its own sheet. Screen 105 is common to the three tables, each
// time with that return's own 14 fields: 150-163, 258-271 or 368-381.
constexpr PrintPlan kForm1040A[] = {
    {"RET 1040", kFirstRecord, "Printing 1040A Page 1", false, {Parse, Break, Named(10, 167, 181, 164, 165, 166), Screen(12, 182, 219), Screen(13, 220, 229), Break, Next("Printing 1040A Page 2"), Screen(14, 230, 244), Screen(15, 245, 257), Screen(105, 258, 271), Break, End}},
    {"SCH B   ", kAny, "Printing Schedule 1 Interest/Dividend Income Data", false, {Parse, Screen(19, 311, 325), Screen(11, 326, 346), Break, End}},
    {"FRM 2441", kAny, "Printing Schedule 1 Credit for Child/Dependent Care Data", false, {Parse, Screen(16, 272, 296), Screen(17, 297, 302), Screen(18, 303, 310), Break, End}},
    kW2Plan,
    kW2GPlan,
    kW2PPlan,
    {"SUM     ", kAny, "Printing Form 8453 Page 1", false, {Form8453}},
};

// One screen carries values of both records: screen 20 is filled from the first, Refill adds
// fields 362 to 367 from the second, and only then is it printed. Refill uses nothing up, so the
// elements are still there for screen 105. No Break follows 105; a W-2 record coming next prints
// on the same sheet, and its own Break ends it.
constexpr PrintPlan kForm1040EZ[] = {
    {"RET 1040", kFirstRecord, "Printing 1040EZ Page 1", false, {Parse, Break, HoldNamed(20, 350, 361, 347, 348, 349), Next("Printing 1040EZ Page 2"), Refill(362, 367), PrintHeld, Screen(105, 368, 381), End}},
    kW2Plan,
    kW2GPlan,
    kW2PPlan,
    {"SUM     ", kAny, "Printing Form 8453 Page 1", false, {Form8453}},
};

bool PageMatches(PageRule rule, std::string_view page, bool firstRecord) {
  switch (rule) {
    case kAny:
      return true;
    case kFirstPage:
      return page == "01";
    case kSecondPage:
      return page == "02";
    case kOtherPage:
      // True for "02" as well. A page "02" of Form 8582 gets screens 94 to 98 only because its
      // kSecondPage row stands before the kOtherPage row. Anything that is not exactly "01",
      // blanks included, also counts as another page.
      return page != "01";
    case kFirstRecord:
      // The page number plays no part. The return's second record is read by the Next step inside
      // the row, so it does not need a row of its own; a "RET 1040" record met later in the file
      // finds no plan.
      return firstRecord;
  }
  // Reached only for a value outside the enumerators; such a row matches no record.
  return false;
}

}  // namespace

// The argument is the character, '0' and not the number 0. The tables are constants that last as
// long as the program, so the span and the rows FindPlan points to stay valid.
std::span<const PrintPlan> PlanTable(char returnType) {
  switch (returnType) {
    case '0':
      return kForm1040;
    case '1':
      return kForm1040A;
    case '2':
      return kForm1040EZ;
    default:
      // FindPlan on an empty span returns null for any record.
      return {};
  }
}

const PrintPlan* FindPlan(std::span<const PrintPlan> table, std::string_view form,
                          std::string_view page, bool firstRecord) {
  // The first matching row wins, so a broader rule must stand below a narrower one of the same
  // form.
  for (const PrintPlan& plan : table)
    if (plan.form == form && PageMatches(plan.page, page, firstRecord)) return &plan;
  // An ordinary result, not a fault: a "SCH C   " record in a 1040A return has no row and ends
  // here.
  return nullptr;
}

}  // namespace vantrel::print
