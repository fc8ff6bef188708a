// The key fields of each form type: whom the return is for, where they live,
// the return's totals and refund, and its direct-deposit block.  The checks,
// the transmission-file builder and Form 8453 all read these by number, and
// all take the numbers from this one table, one row per form type.
#pragma once

#include <array>
#include <cstddef>

namespace vantrel {

struct KeyFields {
  int firstNames;    // the taxpayer's first name (and the spouse's, "JOHN & MARY")
  int lastName;
  int suffix;
  int primarySsn;
  int spouseSsn;     // 0: the form has none
  int street;
  int city;
  int state;
  int zip;
  int filingStatus;  // 0: the form has none
  int totalIncome;
  int totalTax;
  int refund;        // the amount to be refunded
  // Routing transit number, account number, source code, account type,
  // ownership indicator.
  std::array<int, 5> deposit;
};

// The direct-deposit block, by its place in KeyFields::deposit.
enum DepositItem : std::size_t { kRouting, kAccount, kSourceCode, kAccountType, kOwnership };

// clang-format off
//                         first last suffix ssn  spouse street city state zip status income  tax refund  direct deposit
inline constexpr std::array<KeyFields, 3> kKeyFields{{
    /* Form 1040   */ {   8,   9,   10,  11,   13,   14,   16,  17,  18,   27,    89, 134,  146, {159, 160, 161, 162, 163}},
    /* Form 1040A  */ { 164, 165,  166, 167,  168,  169,  170, 171, 172,  178,   225, 248,  255, {267, 268, 269, 270, 271}},
    /* Form 1040EZ */ { 347, 348,  349, 350,    0,  351,  352, 353, 354,    0,   361, 367,  366, {377, 378, 379, 380, 381}},
}};
// clang-format on

// Form type 0 (Form 1040), 1 (Form 1040A) or 2 (Form 1040EZ).
constexpr const KeyFields& KeyFieldsOf(int formType) {
  return kKeyFields[static_cast<std::size_t>(formType)];
}
inline constexpr const KeyFields& k1040Keys = kKeyFields[0];
inline constexpr const KeyFields& k1040AKeys = kKeyFields[1];
inline constexpr const KeyFields& k1040EZKeys = kKeyFields[2];

}  // namespace vantrel
