// `BuildXmitFile`: turns a return that passed its checks into its
// transmission file.  The records are made from the return's fields in the
// order of the form type's page table (forms/page_table.h); the whole file is
// built in memory first and then replaces the old file in one step, so a full
// disk or a crash never leaves half a file behind and the old file stays when
// the new one cannot be written.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "core/field_params.h"
#include "core/return_fields.h"
#include "platform/file_system.h"
#include "xmitfile/xmit_totals.h"

namespace vantrel {

struct Program;

// What the builder shows while it works: the plain colour (7 on 0) selected
// before a Form 1040A or 1040EZ build, and each form's progress text written
// at row 23, column 1 followed by a line end.  Either may be empty.
struct XmitProgress {
  std::function<void()> plainColour;
  std::function<void(std::string_view)> show;
};

struct XmitBuild {
  std::string bytes;  // the whole file: page records, then the summary record
  XmitTotals totals;
};

// The records of a return of form type 0 (Form 1040), 1 (Form 1040A) or 2
// (Form 1040EZ).  Reads the return's fields only; writes nothing.
XmitBuild BuildXmitRecords(int formType, const ReturnFields& fields, const FieldParamFile& table,
                           const XmitProgress& progress = {});

// Why a return cannot be built with form type `formType`: it holds no
// primary SSN on that form ("the return holds no primary SSN on Form 1040A
// (form type 1); it seems to hold Form 1040: build it with form type 0").
// Empty when it holds one, or when the type is none of 0, 1 and 2.
std::string FormTypeMismatch(int formType, const ReturnFields& fields);

// Builds and writes the transmission file `out` whole, private to its owner
// and on the disk when this returns (platform/replace_file.h).  False with
// the reason when the return holds no primary SSN for the form type
// (FormTypeMismatch; no file is written) or the file could not be written.
bool BuildXmitFile(int formType, const ReturnFields& fields, const FieldParamFile& table,
                   const std::filesystem::path& out, const XmitProgress& progress,
                   std::string* reason, FileSystem& files = SystemFiles());

// The menu's build: the return open as the return-file channel, its
// transmission file (the first ten characters of CurrentReturn and "XT") in
// the working folder, the progress texts on row 23 of the screen.
bool BuildXmitFile(Program& p, int formType, std::string* reason);

// "12345678.9RT" gives "12345678.9XT".
std::string XmitFileName(std::string_view returnName);

}  // namespace vantrel
