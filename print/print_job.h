// The print job: a return printed from its transmission file.  Every record
// is one page of one form; its elements are dropped into the form's data-
// entry screens at the places FORM.DAT gives their tags, the filled screens
// go to the printer as the print plans say, and the summary record ends the
// job with Form 8453.  The job touches nothing but the printer and the
// progress sink, so it runs the same in the program, in the tools and in
// tests.
#pragma once

#include <cstddef>
#include <cstdio>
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

// The transmission file read one record at a time, each checked before the
// engine uses it.  Faults are thrown as PrintStop.
class XmitReader {
 public:
  XmitReader() = default;
  XmitReader(const XmitReader&) = delete;
  XmitReader& operator=(const XmitReader&) = delete;
  ~XmitReader();

  void Open(const std::filesystem::path& path);
  // The first record.
  void ReadFirst();
  // `ReadNextRecord`: the record that begins after the current one's "#".
  void ReadNextRecord();

  // The current record without its closing "#".
  std::string_view Record() const { return record_; }
  // 1 for the first record, 2 for the second, ...
  int Index() const { return index_; }
  // The 1-based byte at which the current record begins.
  std::size_t Byte() const { return start_ + 1; }
  std::string Name() const { return path_.filename().string(); }

 private:
  void ReadAt(std::size_t offset);

  std::FILE* file_ = nullptr;
  std::filesystem::path path_;
  std::size_t size_ = 0;
  std::size_t start_ = 0;
  std::size_t length_ = 0;
  int index_ = 0;
  std::string record_;
};

}  // namespace vantrel::print
