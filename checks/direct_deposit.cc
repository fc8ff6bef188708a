// The direct-deposit rules.  See direct_deposit.h.  The five fields are
// tested only when at least one of them is filled in; then each item missing
// or wrong adds its message, and the others are still tested.
#include "checks/direct_deposit.h"

#include <array>
#include <cstdint>
#include <string>

#include "checks/rules.h"
#include "forms/key_fields.h"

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

// The message of each item of the block (forms/key_fields.h) when it is
// blank, in the order of the block.
constexpr std::array<std::string_view, 5> kMissing = {
    "Missing Routing Transit Number.", "Missing Account Number.", "Missing Source Code Number.",
    "Missing Account Type.",           "Missing Ownership Indicator.",
};

constexpr int kForm1040EZ = 2;

void CheckRoutingNumber(CheckRun& run, const std::string& routing, int field) {
  if (routing.size() < 9) {
    run.AddError("DDS Data: Insufficient Digits in Routing Transit Number.", field);
    return;
  }
  if (routing[8] - '0' != checks::RoutingCheckDigit(routing))
    run.AddError("DDS Data: RTN Verification Failed.", field);
}

void CheckOwnership(CheckRun& run, const std::string& owner, int formType) {
  const int field = KeyFieldsOf(formType).deposit[kOwnership];
  if (formType == kForm1040EZ) {
    // A 1040EZ return is a single person's: the account can only be theirs.
    if (owner != "0") run.AddError("Incorrect Filing Status for this Ownership Indicator.", field);
    return;
  }
  const int status = KeyFieldsOf(formType).filingStatus;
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
  const std::array<int, 5>& block = KeyFieldsOf(formType).deposit;
  bool asked = false;
  for (int field : block)
    if (run.Present(field)) asked = true;
  if (!asked) return;

  for (std::size_t k = 0; k < block.size(); ++k) {
    const int field = block[k];
    const std::string value = run.Trimmed(field);
    if (value.empty()) {
      run.AddError(std::string(kMissing[k]), field);
      continue;
    }
    switch (static_cast<DepositItem>(k)) {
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
    }
  }
}

}  // namespace vantrel
