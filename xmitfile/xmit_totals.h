// The totals of one build and the summary record made from them, the last
// record of every transmission file.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace vantrel {

// `XmitTotals`: all 0 when a build starts.
struct XmitTotals {
  int Records = 0;    // page records written (RET, SCH, FRM)
  int W2s = 0, W2Gs = 0, W2Ps = 0;
  int Schedules = 0;  // schedule records counted
  int Forms = 0;      // form records counted
  int HasW2 = 0, HasW2G = 0, HasW2P = 0;
  int Has8283 = 0;
  int PageTwoBox = 0;
};

// The five direct-deposit texts as stored: routing transit number, account
// number, source code, account type, ownership indicator.
using DepositTexts = std::array<std::string, 5>;

// The 227-character summary record.  Each direct-deposit text is trimmed at
// both ends and padded to its width (9, 17, 1, 1, 1); a longer text is cut to
// the width, so the record keeps its layout.  Counts keep their last digits.
std::string SummaryRecord(const XmitTotals& totals, std::string_view ssn,
                          const DepositTexts& deposit);

}  // namespace vantrel
