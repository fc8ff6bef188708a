// The field-parameter table: FORM.DAT opened once for the run, its records
// read by field number, and the form list built from it at start-up.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "forms/field_param.h"

namespace vantrel {

struct Program;

class FieldParamFile {
 public:
  // Opens and checks FORM.DAT; throws StartupFault naming the file and the
  // fault when it is missing, empty, truncated or malformed.
  void Open(const std::filesystem::path& path);
  void Close();
  bool IsOpen() const { return !records_.empty(); }

  int RecordCount() const { return static_cast<int>(records_.size()); }
  // Record n (from 1).  A number outside the file gives an empty record.
  const FieldParam& Read(int n) const;

 private:
  std::vector<FieldParam> records_;
  FieldParam empty_;
};

// `ReadFieldParam(n)`: the FieldParam of field n.
const FieldParam& ReadFieldParam(const Program& p, int n);

// `OpenFieldParams`: opens FORM.DAT in the working folder.
void OpenFieldParams(Program& p);

// `LoadFormList`: builds FormList, FormCount and FormPad, writing each record
// number at row 25, column 1 while it reads.  Throws StartupFault when the
// list would need more than 35 cells.
void LoadFormList(Program& p);

}  // namespace vantrel
