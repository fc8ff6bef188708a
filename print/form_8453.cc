// Form 8453 from its template.  See form_8453.h.
#include "print/form_8453.h"

#include <cerrno>
#include <fstream>
#include <iterator>
#include <optional>
#include <span>

#include "core/return_file.h"
#include "core/withholding.h"
#include "forms/key_fields.h"
#include "platform/read_file.h"
#include "print/print_fault.h"

namespace vantrel::print {
namespace {

// Where a return value goes: line `record`, from `column` over at most
// `width` characters; the value is the return type's key field (a field the
// type does not have, 0, places nothing).
struct Placement {
  int record;
  int column;
  int width;
  int (*field)(const KeyFields&);
};

constexpr Placement kPlacements[] = {
    // rec  col  width   key field
    {7, 118, 9, [](const KeyFields& k) { return k.primarySsn; }},      // taxpayer's identifying number
    {9, 118, 9, [](const KeyFields& k) { return k.spouseSsn; }},       // spouse's identifying number
    {11, 7, 35, [](const KeyFields& k) { return k.street; }},          // street address
    {13, 7, 22, [](const KeyFields& k) { return k.city; }},            // city
    {13, 31, 2, [](const KeyFields& k) { return k.state; }},           // state
    {13, 35, 9, [](const KeyFields& k) { return k.zip; }},             // ZIP code
    {19, 123, 12, [](const KeyFields& k) { return k.totalIncome; }},   // total income
    {20, 123, 12, [](const KeyFields& k) { return k.totalTax; }},      // total tax
    {22, 123, 12, [](const KeyFields& k) { return k.refund; }},        // refund
    {27, 52, 12, [](const KeyFields& k) { return k.deposit[kRouting]; }},  // routing transit number
    {28, 52, 17, [](const KeyFields& k) { return k.deposit[kAccount]; }},  // account number
};

// An "X" in `column` of `record` when the code reads `code`.
struct Mark {
  int record;
  std::string_view code;
  int column;
};
constexpr Mark kAccountTypeMarks[] = {
    {29, "S", 48},  // savings
    {29, "C", 65},  // checking
};
constexpr Mark kSourceCodeMarks[] = {
    {30, "2", 48},
    {30, "3", 65},
};

// The filing-status lines 32-34: a mark for the status and, for the married
// statuses, the ownership indicator (empty: any).
struct StatusMark {
  std::string_view status;
  std::string_view ownership;
  int record;
  int column;
};
constexpr StatusMark kStatusMarks[] = {
    {"1", "", 32, 78},
    {"4", "", 32, 78},
    {"5", "", 32, 78},
    {"2", "1", 33, 78},
    {"2", "2", 33, 91},
    {"2", "3", 33, 104},
    {"3", "0", 34, 78},
    {"3", "3", 34, 91},
};
constexpr std::string_view kKnownStatuses = "12345";

constexpr int kWithholdingRecord = 21;
constexpr int kWithholdingColumn = 123;
constexpr std::size_t kWithholdingWidth = 12;

constexpr int kNameRecord = 7;
constexpr int kSpouseRecord = 9;
constexpr int kNameColumn = 7;
constexpr std::size_t kNameWidth = 35;

// Writes `value` into `line` from column `column` over at most `width`
// characters; what lies beyond the value stays as the template has it.
void Place(std::string& line, int column, std::size_t width, std::string_view value) {
  const std::size_t at = static_cast<std::size_t>(column - 1);
  if (at >= line.size()) return;
  const std::size_t n = std::min(std::min(width, value.size()), line.size() - at);
  line.replace(at, n, value.substr(0, n));
}

class Form8453Printer {
 public:
  Form8453Printer(int type, const Form8453Job& job)
      : type_(type), keys_(KeyFieldsOf(type)), job_(job) {}

  void Run() {
    job_.progress.ShowPrintProgress("Printing Form 8453 Page 1");
    // The template is read before the printer is switched to condensed
    // print, so a missing template leaves the printer as it was.
    template_.Load(job_.templatePath);
    Send(std::string(1, kCondensed) + std::string(kLineEnd));

    PrintRange(1, 6);
    std::string line = Filled(kNameRecord);
    Place(line, kNameColumn, kNameWidth, NameLine());
    Emit(line);
    PrintRange(8, 8);
    line = Filled(kSpouseRecord);
    if (type_ == 2) Place(line, kNameColumn, kNameWidth, SpouseName());
    Emit(line);
    PrintRange(10, 20);
    PrintWithholding();
    PrintRange(22, 26);
    PrintDirectDeposit();
    PrintRange(type_ == 2 ? 33 : 35, kLastPage1Record);

    job_.progress.ShowPrintProgress("Printing Form 8453 Page 2");
    job_.out.PageBreak();
    for (int r = kLastPage1Record + 1; r <= kTemplateRecords; ++r)
      Send(template_.Record(r) + std::string(1, kCarriageReturn) + std::string(kLineEnd));
    Send(std::string(kJobClosing));
  }

 private:
  std::string Value(int field) const { return field > 0 ? job_.fields.Read(field) : std::string(); }
  std::string Code(int field) const { return StripTrailing(Value(field)); }

  // Record r with the values placed on it.
  std::string Filled(int r) const {
    std::string line = template_.Record(r);
    for (const Placement& p : kPlacements)
      if (p.record == r && p.field(keys_) > 0)
        Place(line, p.column, static_cast<std::size_t>(p.width), Value(p.field(keys_)));
    return line;
  }

  void Send(const std::string& bytes) { job_.out.Send(bytes); }
  void Emit(const std::string& line) { Send(line + std::string(kLineEnd)); }
  void PrintRange(int from, int to) {
    for (int r = from; r <= to; ++r) Emit(Filled(r));
  }
  void PrintPlain(int from, int to) {
    for (int r = from; r <= to; ++r) Emit(template_.Record(r));
  }

  // Form 1040 and 1040A: first, last and suffix, each followed by a blank,
  // padded to the room.  Form 1040EZ: a joint "JOHN & MARY" gives the part
  // before the "&"; nothing is padded.  Either way the name never runs past
  // its 35 characters.
  std::string NameLine() const {
    const NameParts& n = job_.name;
    if (type_ == 2) {
      const std::size_t amp = n.first.find('&');
      const std::string first = amp == std::string::npos ? n.first : n.first.substr(0, amp);
      return first + " " + n.last + " " + n.suffix;
    }
    std::string text = n.first + " " + n.last + " " + n.suffix;
    text.resize(kNameWidth, ' ');
    return text;
  }

  // Form 1040EZ: the spouse of a joint "JOHN & MARY" is what follows the "&"
  // and the blank after it; nothing when there is no "&".
  std::string SpouseName() const {
    const std::string& first = job_.name.first;
    const std::size_t amp = first.find('&');
    if (amp == std::string::npos || amp + 2 > first.size()) return {};
    return first.substr(amp + 2);
  }

  void PrintWithholding() {
    std::string line = template_.Record(kWithholdingRecord);
    Place(line, kWithholdingColumn, kWithholdingWidth, std::to_string(SumWithholding(job_.fields)));
    Emit(line);
  }

  static void MarkFrom(std::string& line, std::span<const Mark> marks, std::string_view code) {
    for (const Mark& m : marks)
      if (m.code == code) Place(line, m.column, 1, "X");
  }

  void PrintDirectDeposit() {
    bool any = false;
    for (int field : keys_.deposit)
      if (!Code(field).empty()) any = true;
    if (!any) {
      PrintPlain(27, type_ == 2 ? 32 : 34);
      return;
    }
    PrintRange(27, 28);
    std::string line = template_.Record(29);
    MarkFrom(line, kAccountTypeMarks, Code(keys_.deposit[kAccountType]));
    Emit(line);
    line = template_.Record(30);
    MarkFrom(line, kSourceCodeMarks, Code(keys_.deposit[kSourceCode]));
    Emit(line);
    PrintPlain(31, 31);
    if (type_ == 2) {
      line = template_.Record(32);
      Place(line, 78, 1, "X");
      Emit(line);
      return;
    }
    const std::string status = Code(keys_.filingStatus);
    if (status.size() != 1 || kKnownStatuses.find(status) == std::string_view::npos) return;
    const std::string ownership = Code(keys_.deposit[kOwnership]);
    for (int r = 32; r <= 34; ++r) {
      line = template_.Record(r);
      for (const StatusMark& m : kStatusMarks)
        if (m.record == r && m.status == status && (m.ownership.empty() || m.ownership == ownership))
          Place(line, m.column, 1, "X");
      Emit(line);
    }
  }

  int type_;
  const KeyFields& keys_;
  const Form8453Job& job_;
  Template8453 template_;
};

}  // namespace

void Template8453::Load(const std::filesystem::path& path) {
  FileRefusal refusal;
  std::optional<std::string> bytes = ReadRegularFile(path, kTemplateBound, &refusal);
  if (!bytes) {
    if (refusal.error != 0) throw PrintStop(FileFault(refusal.error, path));
    throw PrintStop(faults::kFileAccess, path.filename().string() + " cannot be read: " + refusal.reason);
  }
  bytes_ = std::move(*bytes);
  const std::size_t records = bytes_.size() / kTemplateWidth;
  if (records < static_cast<std::size_t>(kTemplateRecords))
    throw PrintStop(faults::kPastEnd, path.filename().string() + " holds " + std::to_string(records) +
                                          " of the 127 lines of Form 8453.");
}

std::string Template8453::Record(int r) const {
  return bytes_.substr(static_cast<std::size_t>(r - 1) * kTemplateWidth, kTemplateWidth);
}

void PrintForm8453(int returnType, const Form8453Job& job) {
  Form8453Printer(returnType, job).Run();
}

}  // namespace vantrel::print
