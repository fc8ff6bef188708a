// The review of a return.  See review.h.
#include "checks/review.h"

#include "checks/check_return.h"
#include "checks/values.h"
#include "forms/form_table.h"

namespace vantrel {
namespace {

// The grid cells of the three main forms, in form-type order.
constexpr int kMainFormCells[] = {1, 2, 3};

}  // namespace

Review ReviewReturn(const FieldParamFile& table, ReturnChannel& channel, int formType) {
  CheckOptions options;
  // The review must leave the return as it is, so the run may not put the street and city back.
  options.writeBack = false;
  options.advice = true;
  const CheckResult result = CheckReturn(table, channel, formType, {}, options);

  Review review;
  review.formType = formType;
  // Errors and fields are parallel lists, joined here by index; fields must hold an entry for each
  // error.
  for (std::size_t i = 0; i < result.errors.size(); ++i) review.errors.push_back({result.errors[i], result.fields[i]});
  for (const Advice& a : result.advice) review.advice.push_back({a.text, a.field});
  return review;
}

std::vector<int> FormTypesWithData(const ReturnFields& fields) {
  std::vector<int> types;
  for (int type = 0; type < 3; ++type) {
    // Cells count from 1 and the table from 0: type 2 is cell 3, at index 2.
    const FormCell& cell = FormTable()[static_cast<std::size_t>(kMainFormCells[type] - 1)];
    bool data = false;
    for (int s = 0; s < cell.screenCount && !data; ++s) {
      const FormScreen& sc = cell.screens[static_cast<std::size_t>(s)];
      // A screen whose first field is 0 or less is passed over. The data flag ends both loops at
      // the first field found present.
      for (int n = sc.first; sc.first > 0 && n <= sc.last && !data; ++n)
        data = checks::IsPresent(fields.Read(n));
    }
    if (data) types.push_back(type);
  }
  return types;
}

// With data only in type 1 the result is 1, whatever the cell. With no data, cell 2 gives type 1
// and cell 7 gives -1; data in types 0 and 2 gives -1.
int ReviewFormType(const ReturnFields& fields, int cell) {
  const std::vector<int> types = FormTypesWithData(fields);
  if (types.size() == 1) return types.front();
  if (types.empty())
    for (int type = 0; type < 3; ++type)
      if (kMainFormCells[type] == cell) return type;
  return -1;
}

std::string FormTypeName(int formType) {
  switch (formType) {
    case 1:
      return "Form 1040A";
    case 2:
      return "Form 1040EZ";
    // Type 0 lands here, and so does a number outside 0 to 2.
    default:
      return "Form 1040";
  }
}

}  // namespace vantrel
