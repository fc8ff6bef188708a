// The rules that compare a line of the return with the schedule or form that
// carries its total: one row a rule, in the order they run.  Each row's
// message names the lines it compares ("1040 line 49", "Form 6251 line 19");
// the field numbers are those lines' fields.  Interest and dividends are
// compared with Schedule B item by item (schedule_totals.h), not here.
#pragma once

#include <array>
#include <span>
#include <string_view>

namespace vantrel::checks {

// When a line is compared with its forms.
enum class When {
  kAlways,
  kNoDistributions,  // only when line 14 (capital gain distributions) is 0
  kItemizing,        // and the itemized-deductions box holds "X"
};

// How the line must agree with the listed fields.
enum class Match {
  kSum,         // equal to their sum
  kSignedSum,   // equal to their sum, losses (a trailing minus) counted negative
  kEither,      // equal to one of them
  kRoundedSum,  // equal to their sum kept as a 32-bit total, rounded at each step
};

struct LineRule {
  When when;
  int line;
  Match match;
  std::array<int, 10> fields;  // unused places are 0
  std::string_view message;
};

inline constexpr int kCapitalGainDistributions = 74;
inline constexpr int kItemizingBox = 112;

// The rules in the order the lines are compared.
std::span<const LineRule> LineRules();

}  // namespace vantrel::checks
