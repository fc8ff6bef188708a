// The form table's copy arithmetic and the moves of both grids.
#include <gtest/gtest.h>

#include "entry/form_select.h"
#include "forms/form_table.h"

namespace vantrel {
namespace {

// Grid cells are numbered from 1, the table's entries from 0.
const FormCell& Cell(int c) { return FormTable()[static_cast<std::size_t>(c - 1)]; }

TEST(FormTable, CopiesMoveTheFieldRangesByTheStride) {
  struct Case {
    // Screens count from 0 and copies from 1. Copy 2 of Form 2106 runs from 455 to 527, so its
    // screen 0 opens at 455 and its screen 2 closes at 527. The case with copy 1 shows that the
    // first copy is not moved.
    int cell, screen, copy, first, last;
  };
  for (Case c : {Case{4, 0, 2, 455, 475}, Case{4, 2, 2, 499, 527},     // Form 2106 copy 2: 455-527
                 Case{11, 6, 4, 1545, 1614},                           // Form 4562 copy 4 ends at 1614
                 Case{9, 1, 2, 690, 697}, Case{15, 5, 2, 2152, 2161},  // 4137, 5329
                 Case{16, 3, 3, 2260, 2263}, Case{18, 3, 3, 2440, 2447},  // 6198, 6252
                 Case{19, 6, 2, 2641, 2665}, Case{21, 0, 2, 2959, 2973},  // 8283, 8606
                 Case{28, 3, 3, 4867, 4874}, Case{31, 3, 2, 5454, 5472},  // Schedules C, F
                 Case{33, 1, 2, 5529, 5537}, Case{1, 7, 1, 150, 163}}) {
    FormScreen s = CopyScreen(Cell(c.cell), c.screen, c.copy);
    EXPECT_EQ(s.first, c.first) << "cell " << c.cell << " copy " << c.copy;
    EXPECT_EQ(s.last, c.last) << "cell " << c.cell << " copy " << c.copy;
  }
  // A statement's copy is one screen: the statement's screen with the copy's
  // fields.
  struct StatementCase {
    int cell, copy, record, first, last;
  };
  // The W-2 has 34 fields a copy from 2992 on, so copy 3 starts at 2992 + 2 x 34 = 3060 and ends
  // at 3093. The record stays the same for each copy of a statement; only the fields move.
  for (StatementCase c : {StatementCase{23, 3, 102, 3060, 3093}, StatementCase{24, 30, 103, 4281, 4301},
                          StatementCase{25, 10, 104, 4509, 4531}}) {
    EXPECT_EQ(CopyScreenCount(Cell(c.cell)), 1);
    FormScreen s = CopyScreen(Cell(c.cell), 0, c.copy);
    EXPECT_EQ(s.record, c.record) << "cell " << c.cell;
    EXPECT_EQ(s.first, c.first) << "cell " << c.cell << " copy " << c.copy;
    EXPECT_EQ(s.last, c.last) << "cell " << c.cell << " copy " << c.copy;
  }
  EXPECT_EQ(CopyScreenCount(Cell(13)), 12);
  // A screen without fields stays without fields in every copy.
  FormScreen none = CopyScreen(Cell(19), 7, 2);
  // A first field of 0 marks a screen without fields. Adding the stride to it would turn the mark
  // into a range of real fields.
  EXPECT_EQ(none.first, 0);
  EXPECT_EQ(none.last, 0);
}

// Counts how often each field number is claimed: 0 at the end is a gap, 2 an overlap. Field
// numbers start at 1, hence the extra element.
TEST(FormTable, RangesCoverEveryFieldOnceAndTheStatementsAfter) {
  std::vector<int> uses(kLastField + 1, 0);
  for (const auto& cell : FormTable()) {
    // Statement cells are left to the loop over the statement kinds below; counting them here as
    // well would claim their fields twice.
    if (cell.kind != CellKind::kForm) continue;
    EXPECT_LE(cell.screenCount, kMaxFormScreens);
    for (int copy = 1; copy <= cell.copies; ++copy)
      for (int s = 0; s < cell.screenCount; ++s) {
        FormScreen r = CopyScreen(cell, s, copy);
        for (int f = r.first; r.first > 0 && f <= r.last; ++f) ++uses[static_cast<std::size_t>(f)];
      }
  }
  for (const auto& k : StatementKinds())
    for (int n = 1; n <= k.copies; ++n)
      for (int f = StatementFirstField(k, n); f <= StatementLastField(k, n); ++f)
        ++uses[static_cast<std::size_t>(f)];
  // The unused numbers are claimed as a range of their own, so a form that grows into them shows
  // up as an overlap.
  for (int f = kUnusedFirstField; f <= kUnusedLastField; ++f) ++uses[static_cast<std::size_t>(f)];
  for (int f = kHeaderFields + 1; f <= kLastField; ++f) EXPECT_EQ(uses[static_cast<std::size_t>(f)], 1) << f;
  EXPECT_EQ(StatementFirstField(StatementKinds()[0], 1), 2992);
  EXPECT_EQ(StatementLastField(StatementKinds()[2], 10), 4531);
}

// The grids are five cells wide. Up and down wrap within the column: from 2 of 35 up is 2 + 30 =
// 32, and from 33 down is 3. Left and right wrap within the row, so 6 goes left to 10.
TEST(GridMoves, WrapAsTheGridsDo) {
  struct Case {
    const char* id;
    int (*move)(int, int);
    int from, cells, to;
  };
  // Left and right do not need the number of cells; the wrappers give them the signature of the
  // other moves, and without captures they convert to the plain function pointer in the table.
  auto left = [](int c, int) { return GridLeft(c); };
  auto right = [](int c, int) { return GridRight(c); };
  for (Case c : std::initializer_list<Case>{
           {"form down from the last row", FormGridDown, 33, 35, 3},
           {"form down from the last row, column 5", FormGridDown, 35, 35, 5},
           {"form down in the middle", FormGridDown, 7, 35, 12},
           {"form down from 30 of 35", FormGridDown, 30, 35, 35},
           {"form up from the first row", FormGridUp, 2, 35, 32},
           {"form up in the middle", FormGridUp, 12, 35, 7},
           {"w2p down from 7 of 10", W2GridDown, 7, 10, 2},
           {"w2 down from 3 of 20", W2GridDown, 3, 20, 8},
           {"w2 down from 20 of 20", W2GridDown, 20, 20, 5},
           {"w2g up from 1 of 30", W2GridUp, 1, 30, 26},
           {"w2p up from 10 of 10", W2GridUp, 10, 10, 5},
           {"left from column 1", left, 6, 35, 10},
           {"left inside a row", left, 8, 35, 7},
           {"right from column 65", right, 10, 35, 6},
           {"right inside a row", right, 1, 35, 2},
       })
    EXPECT_EQ(c.move(c.from, c.cells), c.to) << c.id;
}

// The fixed width lets a new label cover the old one whole, so DATA leaves no letter of EMPTY
// behind.
TEST(W2Labels, SixteenCharactersEach) {
  EXPECT_EQ(W2LabelText(3, false), "W-2 #3 EMPTY    ");
  EXPECT_EQ(W2LabelText(3, true), "W-2 #3 DATA     ");
  EXPECT_EQ(W2LabelText(30, false), "W-2 #30 EMPTY   ");
}

}  // namespace
}  // namespace vantrel
