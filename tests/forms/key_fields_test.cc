// The key fields of each form type lie on that form's own screens, in the
// order the screens show them, so a number mistyped into the table is caught.
#include <gtest/gtest.h>

#include "forms/form_table.h"
#include "forms/key_fields.h"

namespace vantrel {
namespace {

// The screen (0-based) of the form of grid cell `cell` holding field f; -1
// for none.
int ScreenHolding(int cell, int f) {
  const FormCell& c = FormTable()[static_cast<std::size_t>(cell - 1)];
  for (int s = 0; s < c.screenCount; ++s) {
    const FormScreen r = CopyScreen(c, s, 1);
    if (r.first > 0 && f >= r.first && f <= r.last) return s;
  }
  return -1;
}

TEST(KeyFields, EachLiesOnItsFormsScreensAndOnlyTheEZLacksSome) {
  for (int type = 0; type <= 2; ++type) {
    SCOPED_TRACE(type);
    const KeyFields& k = KeyFieldsOf(type);
    const int cell = type + 1;  // Form 1040, 1040A and 1040EZ are cells 1 to 3
    const int named[] = {k.firstNames, k.lastName,    k.suffix,   k.primarySsn, k.street,
                         k.city,       k.state,       k.zip,      k.totalIncome, k.totalTax,
                         k.refund,     k.deposit[0],  k.deposit[1], k.deposit[2], k.deposit[3],
                         k.deposit[4]};
    for (int f : named) EXPECT_GE(ScreenHolding(cell, f), 0) << "field " << f;
    // The names, the SSN and the address come first, in this order.
    EXPECT_EQ(k.lastName, k.firstNames + 1);
    EXPECT_EQ(k.suffix, k.firstNames + 2);
    EXPECT_EQ(k.primarySsn, k.firstNames + 3);
    EXPECT_LT(k.primarySsn, k.street);
    EXPECT_LT(k.city, k.state);
    EXPECT_LT(k.state, k.zip);
    // The five direct-deposit fields follow one another.
    for (std::size_t i = 1; i < k.deposit.size(); ++i) EXPECT_EQ(k.deposit[i], k.deposit[0] + static_cast<int>(i));
    const bool ez = type == 2;
    EXPECT_EQ(k.spouseSsn == 0, ez);
    EXPECT_EQ(k.filingStatus == 0, ez);
    if (!ez) {
      EXPECT_GT(k.spouseSsn, k.primarySsn);
      EXPECT_LT(k.spouseSsn, k.street);
      EXPECT_GE(ScreenHolding(cell, k.filingStatus), 0);
    }
  }
}

}  // namespace
}  // namespace vantrel
