// The word lists and number ranges of the dependant rules: the words a
// preparer may enter instead of a dependant's SSN, the relationships
// accepted, and the SSN ranges with the message each wrong range gives.
#pragma once

#include <cstdint>
#include <string_view>

namespace vantrel::checks {

// Accepted in place of a dependant's SSN (trimmed, exact upper case).
inline constexpr std::string_view kSsnExemptionWords[] = {
    "DECEDENT", "APPLIED", "EXEMPT", "AMISH", "MENNONITE", "MEXICAN", "CANADIAN", "SSA205(C)",
};

// Accepted relationships (trimmed, exact upper case); an empty field is
// accepted too.
inline constexpr std::string_view kRelationshipWords[] = {
    "CHILD", "GRANDCHILD", "GRANDPARENT", "PARENT", "BROTHER", "SISTER", "AUNT",
    "UNCLE", "NEPHEW", "NIECE", "NONE", "SON", "DAUGHTER", "OTHER",
};

// A dependant's SSN read as a number.  An empty message accepts the range;
// a number in no range is accepted too.
struct SsnRange {
  std::int32_t low;
  std::int32_t high;
  std::string_view message;  // followed by the dependant's number and "."
};

inline constexpr SsnRange kDependantSsnRanges[] = {
    //      low         high  message
    {        0,     1009999, "Invalid Dependent SSN. Number too Low for Dependent #"},
    {  1010000,   649999999, ""},
    {650000000,   699999999, "Invalid Dependent SSN Low for Dependent #"},
    {700000000,   728999999, ""},
    {729000000,   999999999, "Invalid Dependent SSN. Number too High for Dependent #"},
};

}  // namespace vantrel::checks
