// The forms' line arithmetic, one row a line.  See line_arithmetic.h.
#include "forms/line_arithmetic.h"

namespace vantrel {
namespace {

using F = Figured;
constexpr bool kFloor = true;   // not below zero
constexpr bool kAsIs = false;

// The views point at string literals, which last as long as the program, so the table's names
// cannot dangle. Schedules A to SE are spelled out in their rows and have form type 0, the same as
// Form 1040.
constexpr std::string_view k1040 = "Form 1040";
constexpr std::string_view k1040A = "Form 1040A";
// Written without padding, whereas FormListEntry fills "Form 1040EZ" up to 16 characters; the two
// texts are not equal when compared as they stand.
constexpr std::string_view k1040EZ = "Form 1040EZ";
constexpr std::string_view kSch1 = "Schedule 1 (Form 1040A)";

// clang-format off
constexpr LineArithmetic kRows[] = {
  // Form 1040
  {0, k1040, "", {65, "6e"}, F::kAdded, kAsIs, "the boxes above", {{{30, "6b"}, {61, "6c"}, {62, "6c"}, {63, "6c"}}}},
  {0, k1040, "", {89, "23"}, F::kAdded, kAsIs, "", {{{66, "7"}, {67, "8a"}, {69, "9"}, {70, "10"}, {71, "11"}, {72, "12"}, {73, "13"}, {74, "14"}, {75, "15"}, {77, "16b"}, {79, "17b"}, {80, "18"}, {81, "19"}, {82, "20"}, {84, "21b"}, {86, "22"}, {88, "22"}}}},
  {0, k1040, "", {101, "30"}, F::kAdded, kAsIs, "lines 24 to 29 and the entry of line 30", {{{90, "24"}, {91, "25"}, {92, "26"}, {93, "27"}, {94, "28"}, {98, "29"}, {100, "30"}}}},
  {0, k1040, "", {102, "31"}, F::kLess, kAsIs, "", {{{89, "23"}, {101, "30"}}}},
  {0, k1040, "", {104, "32"}, F::kSame, kAsIs, "", {{{102, "31"}}}},
  {0, k1040, "", {114, "35"}, F::kLess, kAsIs, "", {{{104, "32"}, {113, "34"}}}},
  {0, k1040, "", {116, "37"}, F::kLess, kFloor, "", {{{114, "35"}, {115, "36"}}}},
  {0, k1040, "", {121, "40"}, F::kAdded, kAsIs, "", {{{119, "38"}, {120, "39"}}}},
  {0, k1040, "", {139, "57"}, F::kAdded, kAsIs, "the two amounts of line 57", {{{137, "57"}, {138, "57"}}}},
  {0, k1040, "", {145, "64"}, F::kLess, kFloor, "", {{{144, "63"}, {134, "55"}}}},
  {0, k1040, "", {148, "67"}, F::kLess, kFloor, "", {{{134, "55"}, {144, "63"}}}},
  // Form 1040A and its Schedule 1
  {1, k1040A, "", {219, "6e"}, F::kAdded, kAsIs, "the boxes above", {{{184, "6b"}, {215, "6c"}, {216, "6c"}, {217, "6c"}}}},
  {1, k1040A, "", {225, "11"}, F::kAdded, kAsIs, "lines 7, 8a, 9 and 10", {{{220, "7"}, {221, "8a"}, {223, "9"}, {224, "10"}}}},
  {1, k1040A, "", {228, "12c"}, F::kAdded, kAsIs, "", {{{226, "12a"}, {227, "12b"}}}},
  {1, k1040A, "", {229, "13"}, F::kLess, kAsIs, "", {{{225, "11"}, {228, "12c"}}}},
  {1, k1040A, "", {230, "14"}, F::kSame, kAsIs, "", {{{229, "13"}}}},
  {1, k1040A, "", {239, "17"}, F::kLess, kFloor, "", {{{230, "14"}, {238, "16"}}}},
  {1, k1040A, "", {241, "19"}, F::kLess, kFloor, "", {{{239, "17"}, {240, "18"}}}},
  {1, k1040A, "", {246, "22"}, F::kLess, kFloor, "", {{{244, "20"}, {245, "21"}}}},
  {1, k1040A, "", {248, "24"}, F::kAdded, kAsIs, "", {{{246, "22"}, {247, "23"}}}},
  {1, k1040A, "", {253, "25c"}, F::kAdded, kAsIs, "", {{{250, "25a"}, {252, "25b"}}}},
  {1, k1040A, "", {254, "26"}, F::kLess, kFloor, "", {{{253, "25c"}, {248, "24"}}}},
  {1, k1040A, "", {257, "29"}, F::kLess, kFloor, "", {{{248, "24"}, {253, "25c"}}}},
  {1, kSch1, "", {292, "2"}, F::kAdded, kAsIs, "the amounts in column (d) of line 1", {{{275, "1"}, {279, "1"}, {283, "1"}, {287, "1"}, {291, "1"}}}},
  {1, kSch1, "", {305, "15"}, F::kLess, kAsIs, "", {{{303, "13"}, {304, "14"}}}},
  {1, kSch1, "", {310, "20"}, F::kLess, kAsIs, "", {{{305, "15"}, {309, "19"}}}},
  // Form 1040EZ
  {2, k1040EZ, "", {361, "3"}, F::kAdded, kAsIs, "", {{{358, "1"}, {359, "2"}}}},
  {2, k1040EZ, "", {364, "5"}, F::kLess, kFloor, "", {{{361, "3"}, {363, "4"}}}},
  {2, k1040EZ, "", {366, "8"}, F::kLess, kFloor, "", {{{365, "6"}, {367, "7"}}}},
  // Schedule A
  {0, "Schedule A", "", {4537, "4"}, F::kLess, kFloor, "", {{{4534, "1"}, {4536, "3"}}}},
  {0, "Schedule A", "", {4544, "8"}, F::kAdded, kAsIs, "lines 5 to 7", {{{4538, "5"}, {4539, "6"}, {4541, "7"}, {4543, "7"}}}},
  {0, "Schedule A", "", {4555, "13"}, F::kAdded, kAsIs, "lines 9a to 11 and 12b", {{{4545, "9a"}, {4548, "9b"}, {4551, "9b"}, {4552, "10"}, {4553, "11"}, {4556, "12b"}}}},
  {0, "Schedule A", "", {4560, "14"}, F::kAdded, kAsIs, "the gifts of line 14", {{{4557, "14"}, {4559, "14"}}}},
  {0, "Schedule A", "", {4563, "17"}, F::kAdded, kAsIs, "", {{{4560, "14"}, {4561, "15"}, {4562, "16"}}}},
  {0, "Schedule A", "", {4573, "21"}, F::kAdded, kAsIs, "the amounts listed on line 21", {{{4567, "21"}, {4568, "21"}, {4570, "21"}, {4572, "21"}}}},
  {0, "Schedule A", "", {4574, "22"}, F::kAdded, kAsIs, "", {{{4566, "20"}, {4573, "21"}}}},
  {0, "Schedule A", "", {4576, "24"}, F::kLess, kFloor, "", {{{4574, "22"}, {4575, "23"}}}},
  {0, "Schedule A", "", {4579, "26"}, F::kAdded, kAsIs, "", {{{4576, "24"}, {4578, "25"}}}},
  {0, "Schedule A", "", {4580, "27"}, F::kAdded, kAsIs, "lines 4, 8, 13, 17, 18, 19 and 26", {{{4537, "4"}, {4544, "8"}, {4555, "13"}, {4563, "17"}, {4564, "18"}, {4565, "19"}, {4579, "26"}}}},
  // Schedule B
  {0, "Schedule B", "", {4605, "2"}, F::kAdded, kAsIs, "the subtractions of line 2", {{{4600, "2"}, {4602, "2"}, {4604, "2"}}}},
  {0, "Schedule B", "", {4606, "2"}, F::kLess, kAsIs, "the subtotal of line 2 less its subtractions", {{{4598, "2"}, {4605, "2"}}}},
  {0, "Schedule B", "", {4607, "3"}, F::kAdded, kAsIs, "", {{{4583, "1"}, {4606, "2"}}}},
  {0, "Schedule B", "", {4634, "8"}, F::kAdded, kAsIs, "", {{{4632, "6"}, {4633, "7"}}}},
  {0, "Schedule B", "", {4635, "9"}, F::kLess, kAsIs, "", {{{4631, "5"}, {4634, "8"}}}},
  // Schedule C
  {0, "Schedule C", "", {4665, "3"}, F::kLess, kAsIs, "", {{{4661, "1a"}, {4664, "2"}}}},
  {0, "Schedule C", "", {4667, "5"}, F::kAdded, kAsIs, "", {{{4665, "3"}, {4666, "4"}}}},
  {0, "Schedule C", "", {4692, "26d"}, F::kLess, kAsIs, "", {{{4690, "26b"}, {4691, "26c"}}}},
  {0, "Schedule C", "", {4696, "28c"}, F::kLess, kAsIs, "", {{{4694, "28a"}, {4695, "28b"}}}},
  {0, "Schedule C", "", {4707, "29"}, F::kAdded, kAsIs, "the amounts listed on line 29", {{{4698, "29"}, {4700, "29"}, {4702, "29"}, {4704, "29"}, {4706, "29"}}}},
  {0, "Schedule C", "", {4708, "30"}, F::kAdded, kAsIs, "lines 6 through 29", {{{4668, "6"}, {4669, "7"}, {4670, "8"}, {4671, "9"}, {4672, "10"}, {4673, "11"}, {4674, "12"}, {4675, "13"}, {4676, "14"}, {4677, "15"}, {4678, "16"}, {4679, "17a"}, {4680, "17b"}, {4681, "18"}, {4682, "19"}, {4683, "20"}, {4684, "21"}, {4685, "22"}, {4686, "23"}, {4687, "24"}, {4688, "25"}, {4689, "26a"}, {4692, "26d"}, {4693, "27"}, {4696, "28c"}, {4707, "29"}}}},
  {0, "Schedule C", "", {4709, "31"}, F::kLess, kAsIs, "", {{{4667, "5"}, {4708, "30"}}}},
  {0, "Schedule C", "Part III", {4716, "6"}, F::kAdded, kAsIs, "lines 1 through 5", {{{4711, "1"}, {4712, "2"}, {4713, "3"}, {4714, "4"}, {4715, "5"}}}},
  {0, "Schedule C", "Part III", {4718, "8"}, F::kLess, kAsIs, "", {{{4716, "6"}, {4717, "7"}}}},
  // Schedule D
  {0, "Schedule D", "", {4952, "8"}, F::kLess, kAsIs, "column (g) less column (f) of line 7", {{{4951, "7"}, {4950, "7"}}}},
  {0, "Schedule D", "", {5030, "17"}, F::kLess, kAsIs, "column (g) less column (f) of line 16", {{{5029, "16"}, {5028, "16"}}}},
  {0, "Schedule D", "", {5031, "18"}, F::kAdded, kAsIs, "", {{{4952, "8"}, {5030, "17"}}}},
  {0, "Schedule D", "", {5036, "23"}, F::kAdded, kFloor, "", {{{5033, "20"}, {5034, "21"}, {5035, "22"}}}},
  {0, "Schedule D", "", {5040, "27"}, F::kSame, kAsIs, "", {{{5037, "24"}}}},
  {0, "Schedule D", "", {5041, "28"}, F::kAdded, kAsIs, "", {{{5039, "26"}, {5040, "27"}}}},
  {0, "Schedule D", "", {5043, "30"}, F::kLess, kAsIs, "", {{{5037, "24"}, {5038, "25"}}}},
  {0, "Schedule D", "", {5046, "33"}, F::kSame, kAsIs, "", {{{5043, "30"}}}},
  {0, "Schedule D", "", {5047, "34"}, F::kAdded, kAsIs, "", {{{5045, "32"}, {5046, "33"}}}},
  // Schedule E
  {0, "Schedule E", "", {5088, "4"}, F::kAdded, kAsIs, "the rents of properties A, B and C", {{{5085, "4"}, {5086, "4"}, {5087, "4"}}}},
  {0, "Schedule E", "", {5092, "5"}, F::kAdded, kAsIs, "the royalties of properties A, B and C", {{{5089, "5"}, {5090, "5"}, {5091, "5"}}}},
  {0, "Schedule E", "", {5114, "12"}, F::kAdded, kAsIs, "the interest of properties A, B and C", {{{5111, "12"}, {5112, "12"}, {5113, "12"}}}},
  {0, "Schedule E", "", {5118, "13"}, F::kAdded, kAsIs, "the interest of properties A, B and C", {{{5115, "13"}, {5116, "13"}, {5117, "13"}}}},
  {0, "Schedule E", "", {5156, "21"}, F::kAdded, kAsIs, "the depreciation of properties A, B and C", {{{5153, "21"}, {5154, "21"}, {5155, "21"}}}},
  {0, "Schedule E", "", {5157, "22"}, F::kAdded, kAsIs, "lines 20 and 21 of property A", {{{5150, "20"}, {5153, "21"}}}},
  {0, "Schedule E", "", {5158, "22"}, F::kAdded, kAsIs, "lines 20 and 21 of property B", {{{5151, "20"}, {5154, "21"}}}},
  {0, "Schedule E", "", {5159, "22"}, F::kAdded, kAsIs, "lines 20 and 21 of property C", {{{5152, "20"}, {5155, "21"}}}},
  {0, "Schedule E", "", {5160, "22"}, F::kAdded, kAsIs, "the expenses of properties A, B and C", {{{5157, "22"}, {5158, "22"}, {5159, "22"}}}},
  {0, "Schedule E", "", {5171, "29"}, F::kAdded, kAsIs, "", {{{5169, "27"}, {5170, "28"}}}},
  {0, "Schedule E", "", {5249, "32"}, F::kAdded, kAsIs, "columns (h) and (l) of line 31a", {{{5242, "31a"}, {5243, "31a"}}}},
  {0, "Schedule E", "", {5250, "33"}, F::kAdded, kAsIs, "columns (g), (j) and (k) of line 31b", {{{5246, "31b"}, {5247, "31b"}, {5248, "31b"}}}},
  {0, "Schedule E", "", {5274, "37"}, F::kAdded, kAsIs, "columns (d) and (f) of line 36a", {{{5270, "36a"}, {5271, "36a"}}}},
  {0, "Schedule E", "", {5275, "38"}, F::kAdded, kAsIs, "columns (c) and (e) of line 36b", {{{5272, "36b"}, {5273, "36b"}}}},
  {0, "Schedule E", "", {5282, "41"}, F::kAdded, kAsIs, "columns (d) and (e) of line 40", {{{5280, "40"}, {5281, "40"}}}},
  {0, "Schedule E", "", {5283, "42"}, F::kAdded, kAsIs, "lines 29, 34, 39 and 41", {{{5171, "29"}, {5251, "34"}, {5276, "39"}, {5282, "41"}}}},
  // Schedule F
  {0, "Schedule F", "", {5298, "3"}, F::kLess, kAsIs, "", {{{5296, "1"}, {5297, "2"}}}},
  {0, "Schedule F", "", {5356, "35"}, F::kAdded, kAsIs, "lines 12 through 34i", {{{5314, "12"}, {5315, "13"}, {5316, "14"}, {5317, "15"}, {5318, "16"}, {5319, "17"}, {5320, "18"}, {5321, "19"}, {5322, "20"}, {5323, "21"}, {5324, "22a"}, {5325, "22b"}, {5326, "23"}, {5327, "24"}, {5328, "25"}, {5329, "26a"}, {5330, "26b"}, {5331, "27"}, {5332, "28"}, {5333, "29"}, {5334, "30"}, {5335, "31"}, {5336, "32"}, {5337, "33"}, {5339, "34a"}, {5341, "34b"}, {5343, "34c"}, {5345, "34d"}, {5347, "34e"}, {5349, "34f"}, {5351, "34g"}, {5353, "34h"}, {5355, "34i"}}}},
  {0, "Schedule F", "", {5357, "36"}, F::kLess, kAsIs, "", {{{5313, "11"}, {5356, "35"}}}},
  {0, "Schedule F", "", {5372, "45"}, F::kAdded, kAsIs, "the right column of lines 38 through 44", {{{5360, "38"}, {5362, "39b"}, {5364, "40b"}, {5365, "41a"}, {5367, "41c"}, {5369, "42b"}, {5370, "43"}, {5371, "44"}}}},
  {0, "Schedule F", "", {5375, "48"}, F::kAdded, kAsIs, "", {{{5373, "46"}, {5374, "47"}}}},
  {0, "Schedule F", "", {5377, "50"}, F::kLess, kAsIs, "", {{{5375, "48"}, {5376, "49"}}}},
  {0, "Schedule F", "", {5378, "51"}, F::kLess, kAsIs, "", {{{5372, "45"}, {5377, "50"}}}},
  // Schedule R
  {0, "Schedule R", "", {5490, "13c"}, F::kAdded, kAsIs, "", {{{5488, "13a"}, {5489, "13b"}}}},
  {0, "Schedule R", "", {5493, "16"}, F::kLess, kFloor, "", {{{5491, "14"}, {5492, "15"}}}},
  {0, "Schedule R", "", {5495, "18"}, F::kAdded, kAsIs, "", {{{5490, "13c"}, {5494, "17"}}}},
  {0, "Schedule R", "", {5496, "19"}, F::kLess, kFloor, "", {{{5487, "12"}, {5495, "18"}}}},
  // Schedule SE
  {0, "Schedule SE", "", {5506, "3a"}, F::kAdded, kAsIs, "lines 1a through 2b", {{{5502, "1a"}, {5503, "1b"}, {5504, "2a"}, {5505, "2b"}}}},
  {0, "Schedule SE", "", {5511, "5c"}, F::kAdded, kAsIs, "", {{{5509, "5a"}, {5510, "5b"}}}},
  {0, "Schedule SE", "", {5517, "12"}, F::kAdded, kAsIs, "", {{{5515, "10"}, {5516, "11"}}}},
};
// clang-format on

constexpr bool RowsAreWellFormed() {
  // The first bad row ends the test. Only the shape of a row is judged: a mistyped field number or
  // line label passes as long as the count is right, so compare those with the ranges in
  // forms/form_table.cc.
  for (const LineArithmetic& r : kRows) {
    std::size_t used = 0;
    while (used < kMostLines && r.lines[used].field != 0) ++used;
    // With fields 66, 0 and 69, `used` would be 1, and this loop would meet 69 at index 2 and
    // reject the row. Code that stops at the first 0 would otherwise leave 69 out of the sum.
    for (std::size_t i = used; i < kMostLines; ++i)
      if (r.lines[i].field != 0) return false;  // no gap between the lines
    if (r.how == Figured::kSame && used != 1) return false;
    if (r.how == Figured::kLess && used != 2) return false;
    if (r.how == Figured::kAdded && used < 2) return false;
    // The form types are those of KeyFieldsOf. Field 0 marks an empty entry, so it cannot be a
    // total either.
    if (r.formType < 0 || r.formType > 2 || r.total.field == 0) return false;
  }
  return true;
}
// A bad row stops the build, so nothing has to be tested at run time. The message speaks of the
// number of lines, but a gap, a form type out of range or a missing total field sets it off as
// well.
static_assert(RowsAreWellFormed(), "each row: one line for kSame, two for kLess, two or more added");

}  // namespace

// The span takes its length from the array, so a row can be added without changing a count. It
// owns nothing and points at a table that lasts for the whole program, so a caller may keep it.
// Read a row's fields up to the first 0 or kMostLines, whichever comes first.
std::span<const LineArithmetic> LineArithmeticTable() { return kRows; }

}  // namespace vantrel
