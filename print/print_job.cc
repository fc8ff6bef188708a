// The print engine: the record loop, the plan steps, the screens sent to the
// printer.  See print_job.h.
#include "print/print_job.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "core/return_file.h"
#include "forms/page_table.h"
#include "forms/xmit_record.h"
#include "platform/read_file.h"
#include "print/element_table.h"
#include "print/form_8453.h"
#include "print/print_plans.h"
#include "print/screen_fill.h"

namespace vantrel::print {
namespace {

// Where ParseElements starts (counted from 1): the last character of the
// header, so the first "[" found is the first element's.  The first record
// is the return's page 1, the second its page 2.
constexpr int kFirstRecordScan = static_cast<int>(xmitrec::kRetPage1HeaderSize) - 1;
constexpr int kSecondRecordScan = static_cast<int>(xmitrec::kRetPage2HeaderSize) - 1;
constexpr int kOtherRecordScan = static_cast<int>(xmitrec::kHeaderSize) - 1;

constexpr std::size_t kFormId = xmitrec::kKind;  // characters 10-17
constexpr std::size_t kFormIdWidth = 8;
constexpr std::size_t kPageNumber = xmitrec::kPage + 2;  // characters 24-25
constexpr std::size_t kPageNumberWidth = 2;
constexpr std::string_view kSummaryForm = "SUM     ";
// The statement texts show characters 25 and 26: the page's second digit
// and the blank after it.
constexpr std::size_t kStatementPage = xmitrec::kPage + 3;

// The transmission file, read where the reader asks: one record at a time,
// never the whole file at once.  A file that cannot be read stops the job.
class XmitFileBytes : public XmitBytes {
 public:
  XmitFileBytes() = default;
  XmitFileBytes(const XmitFileBytes&) = delete;
  XmitFileBytes& operator=(const XmitFileBytes&) = delete;
  ~XmitFileBytes() override {
    if (file_) std::fclose(file_);
  }

  void Open(const std::filesystem::path& path) {
    path_ = path;
    // Only a regular file no larger than the biggest return's is read: a
    // FIFO or a device would hold the job, or never end.
    FileRefusal refusal;
    const int fd = OpenRegularFile(path, O_RDONLY, TransmissionFileBound(), &refusal);
    if (fd < 0) {
      if (refusal.error != 0) throw PrintStop(FileFault(refusal.error, path));
      throw PrintStop(faults::kFileAccess, Name() + " cannot be read: " + refusal.reason);
    }
    file_ = ::fdopen(fd, "rb");
    if (!file_) {
      const int err = errno;
      ::close(fd);
      throw PrintStop(FileFault(err, path));
    }
    if (std::fseek(file_, 0, SEEK_END) != 0) throw PrintStop(FileFault(errno, path));
    const long size = std::ftell(file_);
    if (size < 0) throw PrintStop(FileFault(errno, path));
    size_ = static_cast<std::size_t>(size);
  }
  std::string Name() const { return path_.filename().string(); }

  std::size_t Size() const override { return size_; }
  std::string_view Read(std::size_t offset, std::size_t n) override {
    buffer_.assign(n, ' ');
    if (std::fseek(file_, static_cast<long>(offset), SEEK_SET) != 0 ||
        std::fread(buffer_.data(), 1, n, file_) != n)
      throw PrintStop(FileFault(errno ? errno : EIO, path_));
    return buffer_;
  }

 private:
  std::FILE* file_ = nullptr;
  std::filesystem::path path_;
  std::size_t size_ = 0;
  std::string buffer_;
};

// The records of the job's transmission file, each framed and closed as the
// engine needs it; a record that is not stops the job with what is wrong.
class JobRecords {
 public:
  void Open(const std::filesystem::path& path) { bytes_.Open(path); }
  // The first record, then `ReadNextRecord`: the record that begins after
  // the current one's "#".
  void ReadFirst() { Read(); }
  void ReadNextRecord() { Read(); }

  // The current record without its closing "#".
  std::string_view Record() const {
    const std::string_view text = reader_.Record().text;
    return text.substr(0, text.size() - 1);
  }
  // 1 for the first record, 2 for the second, ...
  int Index() const { return reader_.Index(); }
  // The 1-based byte at which the current record begins.
  std::size_t Byte() const { return reader_.Record().offset + 1; }
  std::string Name() const { return bytes_.Name(); }

 private:
  void Read() {
    switch (reader_.Next()) {
      case XmitReader::Step::kRecord:
        return;
      case XmitReader::Step::kEnd:
        throw PrintStop(faults::kPastEnd, Name() + " ends before its summary record.");
      case XmitReader::Step::kFault:
        break;
    }
    const XmitFault& f = reader_.Fault();
    const std::string where = Name() + ": the record at byte " + std::to_string(f.record + 1);
    switch (f.kind) {
      case XmitFaultKind::kEmpty:
        throw PrintStop(faults::kPastEnd, Name() + " is empty.");
      case XmitFaultKind::kCutShort:
        throw PrintStop(faults::kPastEnd, where + " is cut short.");
      case XmitFaultKind::kNoLength:
        throw PrintStop(faults::kBadRecord, where + " has no length.");
      case XmitFaultKind::kShorterThanHead:
        throw PrintStop(faults::kBadRecord, where + " is shorter than a record head.");
      case XmitFaultKind::kPastEnd:
        throw PrintStop(faults::kPastEnd, where + " runs past the end of the file.");
      default:  // kNoRecordEnd: a framing reader finds nothing else
        throw PrintStop(faults::kBadRecord, where + " does not end with \"#\".");
    }
  }

  XmitFileBytes bytes_;
  XmitReader reader_{bytes_, XmitChecks::kFraming};
};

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
  JobRecords xt_;
  ElementTable elements_;
  PrintImage image_;
  NameParts name_;
};

}  // namespace

PrintOutcome RunPrintJob(const PrintSources& sources, Printer& printer, ProgressSink& progress) {
  return PrintJob(sources, printer, progress).Run();
}

}  // namespace vantrel::print
