// The direct deposit of a refund: the bank's routing transit number, the
// account number, the source code, the account type and the ownership
// indicator (the "DDS data" of the messages).  All three check runs test
// them last, each with its form's fields.
#pragma once

#include <string_view>

namespace vantrel::checks {

// The check digit of a routing transit number from its first eight
// characters: weights 3, 7, 1 repeating, a non-digit counting 0, and the
// digit that brings the weighted sum up to a multiple of ten.
int RoutingCheckDigit(std::string_view routing);

}  // namespace vantrel::checks
