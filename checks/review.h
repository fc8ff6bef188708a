// The review of a return while it is entered (data entry's F2): the check
// run of its form type through the same CheckReturn as the main menu's "3"
// and vntcheck, writing nothing - no street or city put back, no error
// file, no build stamp, no transmission file - with the arithmetic advice
// after the errors, each message with the field it is about.
#pragma once

#include <string>
#include <vector>

#include "core/field_params.h"
#include "core/return_fields.h"
#include "core/return_file.h"

namespace vantrel {

struct ReviewItem {
  std::string text;  // the message as the run stores it, or the advice
  int field = 0;     // the field it is about; 0: none
};

struct Review {
  int formType = 0;                // 0 Form 1040, 1 Form 1040A, 2 Form 1040EZ
  std::vector<ReviewItem> errors;  // in the order the rules ran
  std::vector<ReviewItem> advice;  // never counted as errors
};

Review ReviewReturn(const FieldParamFile& table, ReturnChannel& channel, int formType);

// The main forms whose fields hold data, as form types in the order 0, 1, 2
// (Form 1040, 1040A, 1040EZ; their last screens included).
std::vector<int> FormTypesWithData(const ReturnFields& fields);

// The form type a review of the return takes without asking: the one main
// form with data; with none, the form being entered when it is a main form
// (`cell`, 1 to 3 on the grid).  -1: the user must be asked (several forms
// hold data, or none does and another form is being entered).
int ReviewFormType(const ReturnFields& fields, int cell);

// "Form 1040", "Form 1040A", "Form 1040EZ".
std::string FormTypeName(int formType);

}  // namespace vantrel
