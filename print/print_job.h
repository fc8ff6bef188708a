// The print job: a return printed from its transmission file.  Every record
// is one page of one form; its elements are dropped into the form's data-
// entry screens at the places FORM.DAT gives their tags, the filled screens
// go to the printer as the print plans say, and the summary record ends the
// job with Form 8453.  The job touches nothing but the printer and the
// progress sink, so it runs the same in the program, in the tools and in
// tests.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "core/field_params.h"
#include "core/return_fields.h"
#include "core/screen_library.h"
#include "platform/printer.h"
#include "print/print_fault.h"
#include "print/print_output.h"

namespace vantrel::print {

struct PrintSources {
  const FieldParamFile& fields;
  const ScreenLibrary& screens;
  const ReturnFields& returnFields;     // the return file: Form 8453 reads it
  std::filesystem::path xmitFile;       // the transmission file
  std::filesystem::path template8453;   // 8453.dat
};

struct PrintOutcome {
  std::optional<PrintFault> fault;  // the job stopped on this
  bool unknownType = false;         // the job ended at once on the type digit
  char returnType = 0;              // character 20 of the first record
  int skippedRecords = 0;           // records with no plan for the return type
  bool ok() const { return !fault && !unknownType; }
};

// Runs a whole job: opens the printer, prints, closes the printer.  A fault
// stops it where it happened; what was sent stays sent.
PrintOutcome RunPrintJob(const PrintSources& sources, Printer& printer, ProgressSink& progress);

}  // namespace vantrel::print
