// The transmission pages against the form table: every page lies on the
// screens of one form, takes that form's copy count and distance, and the
// pages of a form type carry every field its data-entry screens hold exactly
// once (the three name fields go as the name items instead).
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "forms/form_table.h"
#include "forms/page_table.h"

namespace vantrel {
namespace {

// An empty key means that no copy-1 screen holds the field. The key is only a view of the table's
// text and does not own it.
struct Owner {
  int copies = 0;
  int stride = 0;
  std::string_view key;
};

// The form (or statement kind) whose copy-1 screens hold a field.
Owner OwnerOf(int field) {
  // The screens are read straight from the table, without the shift for a copy, so a field of a
  // second or later copy finds no owner here.
  for (const FormCell& cell : FormTable()) {
    if (cell.kind != CellKind::kForm) continue;
    for (int s = 0; s < cell.screenCount; ++s) {
      const FormScreen& sc = cell.screens[static_cast<std::size_t>(s)];
      if (sc.first > 0 && field >= sc.first && field <= sc.last)
        return {cell.copies, cell.stride, cell.key};
    }
  }
  // For a statement, the fields of one copy are also the distance to the next, so that count
  // serves as the stride.
  for (const StatementKind& k : StatementKinds())
    if (field >= StatementFirstField(k, 1) && field <= StatementLastField(k, 1))
      return {k.copies, k.fieldsPerCopy, k.key};
  return {};
}

TEST(PageTable, EveryPageLiesOnOneFormAndTakesItsCopiesAndDistance) {
  for (int type = 0; type <= 2; ++type)
    for (const XmitPage& page : TransmissionPages(type)) {
      const Owner owner = OwnerOf(page.first);
      ASSERT_FALSE(owner.key.empty()) << page.name << page.page << " starts on no screen";
      // Checking each field, not just the two ends, catches a page that runs across another form's
      // fields in the middle.
      for (int n = page.first; n <= page.last; ++n)
        EXPECT_EQ(OwnerOf(n).key, owner.key) << page.name << page.page << " field " << n;
      if (page.kind == "RET") continue;
      EXPECT_EQ(page.slots, owner.copies) << page.name << page.page;
      // With a single slot the distance has no effect, so both sides are taken as 0 and whatever
      // the table holds there is not compared.
      EXPECT_EQ(page.slots > 1 ? page.distance : 0, owner.copies > 1 ? owner.stride : 0)
          << page.name << page.page;
    }
}

// Two collections are built and compared: the fields the pages send, with a count for each, and
// the fields the screens hold. A field missing from the pages, sent twice or sent without a screen
// fails.
TEST(PageTable, AFormTypesPagesCarryEveryFieldOfItsScreensOnce) {
  struct Case {
    int type;
    std::set<std::string_view> forms;  // form keys of the form type
    int firstName;                     // the three name fields from here
  };
  // Taken from the table instead of listed, so a form added to the grid is expected on the pages
  // of Form 1040 as well.
  std::set<std::string_view> all1040;
  for (const FormCell& cell : FormTable())
    if ((cell.kind == CellKind::kForm || cell.kind == CellKind::kStatement) && cell.key != "F1040A" &&
        cell.key != "F1040E")
      all1040.insert(cell.key);
  const Case cases[] = {
      {0, all1040, 8},
      {1, {"F1040A", "F8606", "FW-2", "FW-2G", "FW-2P"}, 164},
      {2, {"F1040E", "FW-2", "FW-2G", "FW-2P"}, 347},
  };
  for (const Case& c : cases) {
    std::map<int, int> sent;
    for (const XmitPage& page : TransmissionPages(c.type))
      for (int slot = 1; slot <= page.slots; ++slot)
        for (int n = page.first; n <= page.last; ++n) ++sent[n + page.distance * (slot - 1)];
    // The number of a statement kind counts from 1, hence the step down when it is used as an
    // index below.
    std::set<int> held;
    for (const FormCell& cell : FormTable()) {
      if (!c.forms.count(cell.key)) continue;
      if (cell.kind == CellKind::kStatement) {
        const StatementKind& k = StatementKinds()[static_cast<std::size_t>(cell.statementKind - 1)];
        for (int copy = 1; copy <= k.copies; ++copy)
          for (int n = StatementFirstField(k, copy); n <= StatementLastField(k, copy); ++n) held.insert(n);
        continue;
      }
      for (int copy = 1; copy <= cell.copies; ++copy)
        for (int s = 0; s < cell.screenCount; ++s) {
          FormScreen sc = CopyScreen(cell, s, copy);
          for (int n = sc.first; sc.first > 0 && n <= sc.last; ++n) held.insert(n);
        }
    }
    for (int n = c.firstName; n < c.firstName + 3; ++n) {
      EXPECT_TRUE(held.erase(n)) << "form type " << c.type << " name field " << n;
      // Asked with count, because reading through the index operator would add an entry of 0 for
      // the name field, and the last loop would then report it as sent without a screen.
      EXPECT_EQ(sent.count(n), 0u) << "form type " << c.type << " name field " << n;
    }
    // Here the index operator may add an entry of 0 for a field that is not sent; that fails this
    // check, but not the next loop, since the field is held.
    for (int n : held) EXPECT_EQ(sent[n], 1) << "form type " << c.type << " field " << n;
    for (const auto& [n, times] : sent)
      EXPECT_TRUE(held.count(n)) << "form type " << c.type << " sends field " << n << " of no screen";
  }
}

TEST(PageTable, ReturnFieldsLieOnTheReturnsPages) {
  for (int type = 0; type <= 2; ++type) {
    const XmitReturnFields& rf = TransmissionReturnFields(type);
    const auto pages = TransmissionPages(type);
    const XmitPage* page1 = nullptr;
    const XmitPage* page2 = nullptr;
    // Page 1 goes to the first pointer and any other page of the return to the second. Both point
    // into the local list, which has to outlive their use.
    for (const XmitPage& p : pages)
      if (p.kind == "RET") (p.page == 1 ? page1 : page2) = &p;
    ASSERT_TRUE(page1 && page2) << type;
    // Page 1 opens with the primary SSN, so the three name fields lie just before it: on Form 1040
    // they are 8 to 10 and the SSN is 11.
    EXPECT_EQ(rf.keys.primarySsn, page1->first) << type;
    EXPECT_EQ(rf.keys.lastName, rf.keys.firstNames + 1) << type;
    EXPECT_EQ(rf.keys.suffix, rf.keys.firstNames + 2) << type;
    EXPECT_EQ(rf.keys.primarySsn, rf.keys.firstNames + 3) << type;
    for (int box : rf.boxes)
      if (box) {
        EXPECT_TRUE(box >= page2->first && box <= page2->last) << type;
      }
    // The five direct-deposit fields end page 2.
    for (int k = 0; k < 5; ++k) EXPECT_EQ(rf.keys.deposit[static_cast<std::size_t>(k)], page2->last - 4 + k) << type;
  }
}

}  // namespace
}  // namespace vantrel
