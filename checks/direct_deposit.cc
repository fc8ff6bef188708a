// The direct-deposit rules.  See direct_deposit.h.  The five fields are
// tested only when at least one of them is filled in; then each item missing
// or wrong adds its message, and the others are still tested.
#include "checks/direct_deposit.h"

#include <array>
#include <cstdint>
#include <string>

#include "checks/rules.h"

namespace vantrel {

namespace checks {

int RoutingCheckDigit(std::string_view routing) {
  constexpr std::string_view kWeights = "37137137";
  std::int16_t sum = 0;
  for (std::size_t i = 0; i < kWeights.size() && i < routing.size(); ++i) {
    const char c = routing[i];
    const int digit = c >= '0' && c <= '9' ? c - '0' : 0;
    sum = static_cast<std::int16_t>(sum + (kWeights[i] - '0') * digit);
  }
  return (10 - sum % 10) % 10;
}

}  // namespace checks

namespace {

enum Item { kRouting, kAccount, kSourceCode, kAccountType, kOwnership, kFilingStatus };

struct DirectDepositRow {
  Item item;
  std::array<int, 3> field;  // Form 1040, Form 1040A, Form 1040EZ (0: none)
  std::string_view missing;
};

//   item            1040  1040A 1040EZ  when blank
constexpr DirectDepositRow kDirectDepositFields[] = {
    {kRouting,      {159, 267, 377}, "Missing Routing Transit Number."},
    {kAccount,      {160, 268, 378}, "Missing Account Number."},
    {kSourceCode,   {161, 269, 379}, "Missing Source Code Number."},
    {kAccountType,  {162, 270, 380}, "Missing Account Type."},
    {kOwnership,    {163, 271, 381}, "Missing Ownership Indicator."},
    {kFilingStatus, { 27, 178,   0}, ""},
};
static_assert(kDirectDepositFields[kFilingStatus].item == kFilingStatus);

constexpr int kForm1040EZ = 2;
constexpr int kDepositItems = 5;

int FieldOf(Item item, int formType) {
  return kDirectDepositFields[item].field[static_cast<std::size_t>(formType)];
}

void CheckRoutingNumber(CheckRun& run, const std::string& routing, int field) {
  if (routing.size() < 9) {
    run.AddError("DDS Data: Insufficient Digits in Routing Transit Number.", field);
    return;
  }
  if (routing[8] - '0' != checks::RoutingCheckDigit(routing))
    run.AddError("DDS Data: RTN Verification Failed.", field);
}

void CheckOwnership(CheckRun& run, const std::string& owner, int formType) {
  const int field = FieldOf(kOwnership, formType);
  if (formType == kForm1040EZ) {
    // A 1040EZ return is a single person's: the account can only be theirs.
    if (owner != "0") run.AddError("Incorrect Filing Status for this Ownership Indicator.", field);
    return;
  }
  const int status = FieldOf(kFilingStatus, formType);
  const std::string statusText = run.Text(status);
  if (owner == "0") {
    if (run.Amount(status) < 1)
      run.AddError("DDS Data: Incorrect Filing Status for this Ownership Indicator.", field);
  } else if (owner == "1" || owner == "2" || owner == "3") {
    // A joint or spouse's account needs a married filing status (2 or 3).
    if (statusText != "2" && statusText != "3")
      run.AddError("DDS Data: Incorrect Filing Status for this Ownership Indicator.", field);
  } else {
    run.AddError("DDS Data: Invalid OwnerShip Indicator.", field);
  }
}

}  // namespace

void CheckDirectDeposit(CheckRun& run, int formType) {
  if (formType < 0 || formType > kForm1040EZ) return;
  bool asked = false;
  for (int k = 0; k < kDepositItems; ++k)
    if (run.Present(FieldOf(static_cast<Item>(k), formType))) asked = true;
  if (!asked) return;

  for (int k = 0; k < kDepositItems; ++k) {
    const DirectDepositRow& row = kDirectDepositFields[k];
    const int field = FieldOf(row.item, formType);
    const std::string value = run.Trimmed(field);
    if (value.empty()) {
      run.AddError(std::string(row.missing), field);
      continue;
    }
    switch (row.item) {
      case kRouting:
        CheckRoutingNumber(run, value, field);
        break;
      case kAccount:
        break;
      case kSourceCode:
        if (const double code = run.Amount(field); code != 2 && code != 3)
          run.AddError("DDS Data: Invalid Source Code.", field);
        break;
      case kAccountType:
        if (const std::string type = run.Text(field); type != "S" && type != "C")
          run.AddError("DDS Data: Invalid Account Type.", field);
        break;
      case kOwnership:
        CheckOwnership(run, value, formType);
        break;
      case kFilingStatus:
        break;
    }
  }
}

}  // namespace vantrel
