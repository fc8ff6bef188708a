// vntprint: a return printed from the command line with the print engine of
// the main menu's "4) Print a Return + 8453".
//
//   vntprint XTFILE [-o OUT] [--data DIR] [--pdf OUT.pdf]
//
// XTFILE is a transmission file; the return file beside it (the same name
// with "RT" in place of "XT") gives Form 8453 its values; one the menu would
// not print (missing, of the wrong size) is refused with the menu's message.  FORM.DAT,
// SCREENS.DAT and 8453.dat come from the transmission file's folder, or from
// DIR.  The job goes to LPT1 as VANTREL.INI of the transmission file's
// folder configures it, or, with -o, to the file OUT (made anew, readable by
// its owner only); with --pdf it is also, or only, written as a PDF of the
// printed sheets.  An output that cannot be written whole is not left in
// part; a device or link named as OUT is written, never replaced.  The progress
// texts of the job are written on standard output as the menu shows them.
//
// Exit status: 0 printed; 1 the job stopped (the printing error message and
// what went wrong on standard error; what was sent stays sent); 2 the files
// cannot be used or the arguments are wrong.
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <string_view>

#include "core/field_params.h"
#include "core/return_fields.h"
#include "core/return_file.h"
#include "core/screen_library.h"
#include "core/startup_fault.h"
#include "forms/page_table.h"
#include "forms/xmit_record.h"
#include "platform/output_file.h"
#include "platform/printer.h"
#include "platform/read_file.h"
#include "print/form_8453.h"
#include "print/print_job.h"
#include "print/print_return.h"
#include "tools/file_kind.h"
#include "tools/tool_options.h"
#include "tools/vntpdf/pdf_job.h"

namespace fs = std::filesystem;
using namespace vantrel;

namespace {

constexpr int kDone = 0;
constexpr int kStopped = 1;
constexpr int kCannotUse = 2;

constexpr std::string_view kUsage = "usage: vntprint XTFILE [-o OUT] [--data DIR] [--pdf OUT.pdf]\n";

int Usage() { return tools::WrongArguments(kUsage); }

int Fail(const std::string& message) {
  std::fprintf(stderr, "vntprint: %s\n", message.c_str());
  return kCannotUse;
}

// A printer that keeps the job in memory, for -o and --pdf.
class MemoryPrinter : public Printer {
 public:
  PrinterError Open() override {
    open_ = true;
    return PrinterError::kNone;
  }
  PrinterError Write(std::string_view bytes) override {
    if (!open_) return PrinterError::kIoError;
    job.append(bytes);
    return PrinterError::kNone;
  }
  PrinterError Close() override {
    open_ = false;
    return PrinterError::kNone;
  }
  std::string job;

 private:
  bool open_ = false;
};

// The progress texts, one a line.  The menu writes "Printing Form 8453 Page
// 1" twice on the same place of row 23 (before the summary record and again
// when the page starts), which looks like once; written as lines it would
// read twice, so a text that repeats the one before it is left out.
class StdoutProgress : public print::ProgressSink {
 public:
  void ShowPrintProgress(std::string_view text) override {
    if (text == last_) return;
    last_ = text;
    std::printf("%.*s\n", static_cast<int>(text.size()), text.data());
  }
  void Note(std::string_view text) override { ShowPrintProgress(text); }

 private:
  std::string last_;
};

struct Args {
  std::string xmit, out, data, pdf;
  bool haveOut = false, haveData = false, havePdf = false;
};

bool ParseArgs(int argc, char** argv, Args& a) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    std::string* value = nullptr;
    bool* have = nullptr;
    if (arg == "-o") value = &a.out, have = &a.haveOut;
    if (arg == "--data") value = &a.data, have = &a.haveData;
    if (arg == "--pdf") value = &a.pdf, have = &a.havePdf;
    if (value) {
      if (i + 1 >= argc || *have) return false;
      *value = argv[++i];
      *have = true;
    } else if (!arg.empty() && arg[0] == '-') {
      return false;
    } else if (a.xmit.empty()) {
      a.xmit = arg;
    } else {
      return false;
    }
  }
  return !a.xmit.empty();
}

fs::path FolderOf(const fs::path& file) {
  return file.parent_path().empty() ? fs::path(".") : file.parent_path();
}

// The menu's message of a fault, and under it, on a line of its own, what
// went wrong; a settings file that cannot be used is told by its own message.
void ReportFault(const print::PrintFault& fault) {
  if (!print::IsSettingsFault(fault))
    std::fprintf(stderr, "vntprint: %s\n", print::PrintErrorMessage(fault.number).text.c_str());
  if (!fault.detail.empty()) std::fprintf(stderr, "vntprint: %s\n", fault.detail.c_str());
}

// The job file of -o, whole or not at all (platform/output_file.h).
bool WriteFile(const fs::path& path, const std::string& bytes, std::string& reason) {
  OutputFile out;
  int err = out.Open(path);
  if (err == 0) err = out.Write(bytes);
  if (err == 0) err = out.Commit();
  if (err != 0) reason = "cannot write " + path.string() + ": " + std::strerror(err);
  return err == 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (int answered = tools::AnswerHelpOrVersion(argc, argv, "vntprint", kUsage); answered >= 0) return answered;
  Args a;
  if (!ParseArgs(argc, argv, a)) return Usage();
  const fs::path xmitPath = a.xmit;
  std::error_code ec;
  if (!fs::is_regular_file(xmitPath, ec))
    return Fail("cannot use the transmission file " + a.xmit + ": " +
                (fs::exists(xmitPath, ec) ? "not a regular file" : "No such file or directory"));
  // A file that is no transmission file at all is told as such, before
  // any printing: a return file above all, which is printed through its
  // transmission file.
  if (tools::KindOfFile(xmitPath) == tools::FileKind::kReturn) return Fail(tools::ReturnFileGivenMessage(xmitPath));
  // (A file too large for a transmission file is left to the print job,
  // which refuses it with its message.)
  if (std::string reason;
      const std::optional<std::string> bytes = ReadWholeFile(xmitPath, &reason, TransmissionFileBound())) {
    const XmitFile split = SplitXmitFile(*bytes);
    if (split.records.empty() && !split.ok)
      return Fail(a.xmit + " is not a transmission file: " + split.fault);
  }
  const fs::path folder = FolderOf(xmitPath);
  const fs::path data = a.haveData ? fs::path(a.data) : folder;

  FieldParamFile table;
  ScreenLibrary screens;
  try {
    table.Open(data / "FORM.DAT");
    screens.Open(data / "SCREENS.DAT", 1);
  } catch (const StartupFault& fault) {
    return Fail(std::string(fault.what()) + " (in the folder " + data.string() + ")");
  }
  const fs::path returnPath = folder / RelatedName(xmitPath.filename().string(), "RT");
  // Opened as the menu opens it, and refused as the menu refuses it (a
  // return of the wrong size, missing, unreadable), with its message.
  ReturnImage image(table);
  std::string reason;
  if (!image.LoadReturn(returnPath, &reason)) {
    ReportFault(print::ReturnOpenFault(returnPath, reason));
    return kCannotUse;
  }

  // An output named like an input would replace the return or its
  // transmission file with the printout.
  for (const std::string* named : {&a.out, &a.pdf}) {
    if (named->empty()) continue;
    for (const fs::path& input : {xmitPath, returnPath})
      if (fs::equivalent(*named, input, ec))
        return Fail("the output " + *named + " would replace " + input.string());
  }

  MemoryPrinter memory;
  ConfiguredPrinter lpt1(folder);
  const bool toMemory = a.haveOut || a.havePdf;
  Printer& printer = toMemory ? static_cast<Printer&>(memory) : static_cast<Printer&>(lpt1);

  StdoutProgress progress;
  const print::PrintSources sources{table, screens, image, xmitPath,
                                    data / std::string(print::kTemplateName)};
  const print::PrintOutcome outcome = print::RunPrintJob(sources, printer, progress);
  std::fflush(stdout);

  // What was printed before a fault is kept, as it is on paper.
  if (a.haveOut && !WriteFile(a.out, memory.job, reason)) return Fail(reason);
  if (a.havePdf) {
    const PdfResult pdf = WriteJobPdf(memory.job, a.pdf);
    if (!pdf.ok) return Fail("cannot write the PDF " + a.pdf + ": " + pdf.error);
  }
  if (outcome.fault) {
    ReportFault(*outcome.fault);
    return kStopped;
  }
  if (outcome.unknownType) {
    std::fprintf(stderr,
                 "vntprint: %s: the first record's return type \"%c\" is none of 0, 1 and 2; "
                 "nothing was printed\n",
                 a.xmit.c_str(), outcome.returnType);
    return kStopped;
  }
  return kDone;
}
