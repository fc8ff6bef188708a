// The rule groups of the three check runs.  Each group reads the return
// through the run's field view and adds its messages through AddError, in
// its own order; the runs (Check1040, CheckAandEZ) call the groups in the
// order of work of each form.  Groups shared by several forms take the
// form's field numbers.
#pragma once

#include <cstdint>
#include <string_view>

#include "checks/check_run.h"
#include "forms/key_fields.h"

namespace vantrel {

// --- identity (identity.cc) ---------------------------------------------------

// The Form 1040 and 1040A wording; the 1040EZ's has no trailing blank.
inline constexpr std::string_view kMissingNameMessage = "Missing First or Last Name. ";
inline constexpr std::string_view kConsecutiveBlanksMessage =
    "One or more consecutive spaces in Street Address.";

// Adds `message` when the first-name and last-name fields are both blank.
void CheckNames(CheckRun& run, int firstName, int lastName, std::string_view message);
// "Missing or Incomplete Primary SSN." when the SSN is shorter than 9.
void CheckPrimarySsn(CheckRun& run, int ssn);
// "Incomplete Spouses's SSN." for a short spouse's SSN not starting "NRA".
void CheckSpouseSsn(CheckRun& run, int ssn);
// Left-justifies the street and writes it back, then "Missing Street
// Address." or one consecutive-blanks message per pair of blanks.
void CheckStreet(CheckRun& run, int street);

// Rewrites field n without its leading blanks, padded back to its length;
// returns the new text.
std::string LeftJustify(CheckRun& run, int field);
// One kConsecutiveBlanksMessage per position i (2..length) where the
// characters at i-1 and i are both blanks; the messages are about `field`.
void CheckConsecutiveBlanks(CheckRun& run, std::string_view text, int field);

// --- address (address.cc) -----------------------------------------------------

// City, state, ZIP and the APO/FPO rules; writes the city back left-justified.
void CheckAddress(CheckRun& run, int city, int state, int zip, int apoFpoBox);

// --- election fund, filing status, exemptions (exemptions.cc) -----------------

struct ElectionFundFields {
  int primaryYes, primaryNo;  // the taxpayer's two boxes
  int spouseYes, spouseNo;    // the spouse's two boxes
  int spouseSsn;              // the spouse's boxes count only with a full SSN
};
inline constexpr ElectionFundFields k1040ElectionFund{20, 21, 22, 23, k1040Keys.spouseSsn};

// Both or neither box of a pair marked (equal as stored).
void CheckElectionFund(CheckRun& run, const ElectionFundFields& f);

struct ExemptionFields {
  int filingStatus;
  int self;              // line 6a box
  int spouse;            // line 6b box
  int boxCount;          // number of boxes checked on 6a and 6b
  int claimedElsewhere;  // can be claimed as a dependant on another's return
};
inline constexpr ExemptionFields k1040Exemptions{k1040Keys.filingStatus, 28, 29, 30, 110};

// Missing filing status and the 6a/6b exemption rules.
void CheckExemptions(CheckRun& run, const ExemptionFields& f);

// --- payments and counts (payments.cc) ----------------------------------------


struct CountFields {
  int livingWithYou;     // children on 6c who lived with the taxpayer
  int otherDependants;
  int notLivingWithYou;  // children on 6c who did not
  int pre85Agreement;    // the pre-1985 agreement box
  int totalExemptions;
};
inline constexpr CountFields k1040Counts{61, 62, 63, 64, 65};

// Children not living with the taxpayer without the pre-1985 box.
void CheckPre85Agreement(CheckRun& run, const CountFields& f);
// Each count present must be exactly two digits.
void CheckTwoDigitCounts(CheckRun& run, const CountFields& f);
// Employer's name and city/state/ZIP of every W-2 copy in use.
void CheckW2Employers(CheckRun& run);

// --- surviving spouse, joint names, dependants (dependants.cc) ----------------

struct PersonFields {
  int filingStatus;
  int yearSpouseDied;
  int firstNames;     // first names of the taxpayer and spouse
  int primarySsn;
  int spouseSsn;
  int dependantBlock;  // first of 30 fields: six dependants of five fields
};
inline constexpr PersonFields k1040Persons{k1040Keys.filingStatus, 26, k1040Keys.firstNames,
                                           k1040Keys.primarySsn,   k1040Keys.spouseSsn, 31};
inline constexpr PersonFields k1040APersons{k1040AKeys.filingStatus, 181, k1040AKeys.firstNames,
                                            k1040AKeys.primarySsn,   k1040AKeys.spouseSsn, 185};

void CheckSpouseAndDependants(CheckRun& run, const PersonFields& f);

// --- Form 1040 lines (lines_against_forms.cc), completeness (complete_*.cc),
// --- direct deposit (direct_deposit.cc), the short forms (check_a_and_ez*.cc)

// Form 1040 lines against Schedules B, C, D, E, F, A, R, SE and Forms 4797,
// 2441, 6251, 4255, 4137, 5329, 4136, 4684, 3903.
void CheckLinesAgainstForms(CheckRun& run);
// Completeness of Schedules A to F and R and of Forms 2119, 2441, 4137, 4684,
// 4835 and 5329.
void CheckFormsComplete(CheckRun& run);
// The direct-deposit fields of the form (0 Form 1040, 1 Form 1040A, 2 Form
// 1040EZ).
void CheckDirectDeposit(CheckRun& run, int formType);
// The whole run of a Form 1040A (1) or Form 1040EZ (2) return; any other
// type runs no rules.
void CheckAandEZ(CheckRun& run, int formType);

}  // namespace vantrel
