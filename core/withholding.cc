// The withholding total.  See withholding.h.
#include "core/withholding.h"

#include "forms/amounts.h"
#include "forms/statements.h"

namespace vantrel {

// Reads and adds the withheld field of one copy after another; because the total rounds after each
// addition, reordering the loops could change the result.
std::int32_t SumWithholding(const ReturnFields& fields) {
  RunningTotal total;
  for (const StatementKind& s : kStatementKinds)
    for (int n = 1; n <= s.copies; ++n) total.Add(Amount(fields.Read(CopyField(s, n, s.withheld))));
  return total.Value();
}

}  // namespace vantrel
