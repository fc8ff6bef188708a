// The print engine: the record loop, the plan steps, the screens sent to the
// printer.  See print_job.h.
#include "print/print_job.h"

#include <cerrno>

#include "core/return_file.h"
#include "forms/xmit_record.h"
#include "print/element_table.h"
#include "print/form_8453.h"
#include "print/print_plans.h"
#include "print/screen_fill.h"

namespace vantrel::print {
namespace {

// Where ParseElements starts: inside the header, after its "[", so the
// first "[" found is the first element's.
constexpr int kFirstRecordScan = 71;
constexpr int kSecondRecordScan = 41;
constexpr int kOtherRecordScan = 35;

constexpr std::size_t kFormId = xmitrec::kKind;  // characters 10-17
constexpr std::size_t kFormIdWidth = 8;
constexpr std::size_t kPageNumber = xmitrec::kPage + 2;  // characters 24-25
constexpr std::size_t kPageNumberWidth = 2;
constexpr std::string_view kSummaryForm = "SUM     ";
// The statement texts show characters 25 and 26: the page's second digit
// and the blank after it.
constexpr std::size_t kStatementPage = 24;

bool AllDigits(std::string_view s) {
  if (s.empty()) return false;
  for (char c : s)
    if (c < '0' || c > '9') return false;
  return true;
}

class PrintJob {
 public:
  PrintJob(const PrintSources& sources, Printer& printer, ProgressSink& progress)
      : src_(sources), out_(printer), progress_(progress) {}

  PrintOutcome Run() {
    PrintOutcome outcome;
    try {
      // The job is the return's: named after the ten characters its files
      // share.
      out_.Open(RelatedName(src_.xmitFile.filename().string(), ""));
      xt_.Open(src_.xmitFile);
      out_.Send(kJobOpening);
      xt_.ReadFirst();
      const char type = xt_.Record()[xmitrec::kFormTypeDigit];
      outcome.returnType = type;
      const std::span<const PrintPlan> table = PlanTable(type);
      if (table.empty()) {
        outcome.unknownType = true;
      } else {
        RecordLoop(type, table, outcome);
      }
      out_.Close();
    } catch (const PrintStop& stop) {
      out_.Abandon();
      outcome.fault = stop.fault();
    }
    return outcome;
  }

 private:
  void RecordLoop(char type, std::span<const PrintPlan> table, PrintOutcome& outcome) {
    for (;;) {
      const std::string_view record = xt_.Record();
      const std::string_view form = record.substr(kFormId, kFormIdWidth);
      const std::string_view page = record.substr(kPageNumber, kPageNumberWidth);
      const PrintPlan* plan = FindPlan(table, form, page, xt_.Index() == 1);
      if (!plan) {
        // A form this return type does not print (a Form 8606 of a Form
        // 1040A return): the user is told and the job goes on.
        progress_.Note("Not printed: " + std::string(form) + " page " + std::string(page) +
                       " (no plan for this return)");
        ++outcome.skippedRecords;
        xt_.ReadNextRecord();
        continue;
      }
      ShowProgress(*plan);
      if (RunPlan(*plan, type - '0')) return;
    }
  }

  void ShowProgress(const PrintPlan& plan) {
    std::string text(plan.progress);
    if (plan.numbered) {
      const std::string_view r = xt_.Record();
      text += std::string(r.substr(xmitrec::kCopy, xmitrec::kCopyWidth)) + " Page " +
              std::string(r.substr(kStatementPage, 2));
    }
    progress_.ShowPrintProgress(text);
  }

  // Runs the steps of a plan; true when the plan ended the job.
  bool RunPlan(const PrintPlan& plan, int returnType) {
    for (const PlanStep& step : plan.steps) {
      switch (step.op) {
        case Op::kStop:
          // A plan without a last step still moves on.
          xt_.ReadNextRecord();
          return false;
        case Op::kParse:
          Parse();
          break;
        case Op::kScreen:
          FillScreen(step.screen, step.first, step.last);
          PrintScreen();
          break;
        case Op::kNamedScreen:
          FillScreen(step.screen, step.first, step.last);
          ApplyName(step);
          PrintScreen();
          break;
        case Op::kHoldNamed:
          FillScreen(step.screen, step.first, step.last);
          ApplyName(step);
          break;
        case Op::kNext:
          progress_.ShowPrintProgress(step.text);
          xt_.ReadNextRecord();
          // The builder always writes the second page; a summary record in
          // its place would print as an empty page and leave the job
          // without its Form 8453.
          if (xt_.Record().substr(kFormId, kFormIdWidth) == kSummaryForm)
            throw PrintStop(faults::kBadRecord, xt_.Name() + ": the return's second page is missing.");
          Parse();
          break;
        case Op::kRefill:
          FillFields(image_, src_.fields, elements_, step.first, step.last, false);
          break;
        case Op::kPrintHeld:
          PrintScreen();
          break;
        case Op::kBreak:
          out_.PageBreak();
          break;
        case Op::kEnd:
          xt_.ReadNextRecord();
          return false;
        case Op::kForm8453:
          PrintForm8453(returnType, {out_, progress_, src_.returnFields, name_, src_.template8453});
          return true;
      }
    }
    xt_.ReadNextRecord();
    return false;
  }

  void Parse() {
    const int index = xt_.Index();
    const int start = index == 1 ? kFirstRecordScan : index == 2 ? kSecondRecordScan : kOtherRecordScan;
    switch (ParseElements(xt_.Record(), start, elements_)) {
      case ParseResult::kOk:
        return;
      case ParseResult::kNoElement:
        // The return's second page is written even when all its fields are
        // blank; it prints as empty screens.  Any other record without an
        // element is not a record the builder writes.
        if (index == 2) return;
        throw PrintStop(faults::kBadRecord, xt_.Name() + ": the record at byte " +
                                                std::to_string(xt_.Byte()) + " holds no element.");
      case ParseResult::kUnclosedTag:
        throw PrintStop(faults::kBadRecord, xt_.Name() + ": the record at byte " +
                                                std::to_string(xt_.Byte()) +
                                                " has a tag without its \"]\".");
    }
  }

  void FillScreen(int screen, int first, int last) {
    image_.Load(src_.screens, screen);
    FillFields(image_, src_.fields, elements_, first, last);
  }

  void ApplyName(const PlanStep& step) {
    name_ = SplitName(image_, src_.fields, elements_, step.nameFirst, step.nameLast, step.nameSuffix);
  }

  // `PrintScreen`: lines 1 to 21, 80 characters each, no line ends: the
  // printer's 80-column line starts a new line after every 80th character.
  void PrintScreen() { out_.Send(image_.PrintedLines()); }

  const PrintSources& src_;
  PrintOutput out_;
  ProgressSink& progress_;
  XmitReader xt_;
  ElementTable elements_;
  PrintImage image_;
  NameParts name_;
};

}  // namespace

PrintOutcome RunPrintJob(const PrintSources& sources, Printer& printer, ProgressSink& progress) {
  return PrintJob(sources, printer, progress).Run();
}

XmitReader::~XmitReader() {
  if (file_) std::fclose(file_);
}

void XmitReader::Open(const std::filesystem::path& path) {
  path_ = path;
  file_ = std::fopen(path.string().c_str(), "rb");
  if (!file_) throw PrintStop(FileFault(errno, path));
  if (std::fseek(file_, 0, SEEK_END) != 0) throw PrintStop(FileFault(errno, path));
  const long size = std::ftell(file_);
  if (size < 0) throw PrintStop(FileFault(errno, path));
  size_ = static_cast<std::size_t>(size);
}

void XmitReader::ReadFirst() {
  index_ = 0;
  if (size_ == 0) throw PrintStop(faults::kPastEnd, Name() + " is empty.");
  ReadAt(0);
}

void XmitReader::ReadNextRecord() {
  const std::size_t next = start_ + length_;
  if (next >= size_)
    throw PrintStop(faults::kPastEnd, Name() + " ends before its summary record.");
  ReadAt(next);
}

void XmitReader::ReadAt(std::size_t offset) {
  const std::string where = Name() + ": the record at byte " + std::to_string(offset + 1);
  std::string head(xmitrec::kLengthWidth, ' ');
  if (size_ - offset < head.size()) throw PrintStop(faults::kPastEnd, where + " is cut short.");
  if (std::fseek(file_, static_cast<long>(offset), SEEK_SET) != 0 ||
      std::fread(head.data(), 1, head.size(), file_) != head.size())
    throw PrintStop(FileFault(errno ? errno : EIO, path_));
  if (!AllDigits(head)) throw PrintStop(faults::kBadRecord, where + " has no length.");
  const std::size_t length = static_cast<std::size_t>(ReadDecimal(head));
  if (length < xmitrec::kShortestRecord)
    throw PrintStop(faults::kBadRecord, where + " is shorter than a record head.");
  if (length > size_ - offset)
    throw PrintStop(faults::kPastEnd, where + " runs past the end of the file.");
  std::string bytes(length, ' ');
  if (std::fseek(file_, static_cast<long>(offset), SEEK_SET) != 0 ||
      std::fread(bytes.data(), 1, length, file_) != length)
    throw PrintStop(FileFault(errno ? errno : EIO, path_));
  if (bytes.back() != xmitrec::kRecordEnd)
    throw PrintStop(faults::kBadRecord, where + " does not end with \"#\".");
  bytes.pop_back();
  record_ = std::move(bytes);
  start_ = offset;
  length_ = length;
  ++index_;
}

}  // namespace vantrel::print
