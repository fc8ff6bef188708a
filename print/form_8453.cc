// Form 8453 from its template.  See form_8453.h.
#include "print/form_8453.h"

#include <cerrno>
#include <cmath>
#include <fstream>
#include <iterator>
#include <span>

#include "core/return_file.h"
#include "print/print_fault.h"

namespace vantrel::print {
namespace {

// Where a return value goes: line `record`, from `column` over at most
// `width` characters; the field number for Form 1040, 1040A and 1040EZ (0:
// that return type has no such value).
struct Placement {
  int record;
  int column;
  int width;
  int field[3];
};

constexpr Placement kPlacements[] = {
    // rec  col  width   1040  1040A 1040EZ
    {7, 118, 9, {11, 167, 350}},     // taxpayer's identifying number
    {9, 118, 9, {13, 168, 0}},       // spouse's identifying number
    {11, 7, 35, {14, 169, 351}},     // street address
    {13, 7, 22, {16, 170, 352}},     // city
    {13, 31, 2, {17, 171, 353}},     // state
    {13, 35, 9, {18, 172, 354}},     // ZIP code
    {19, 123, 12, {89, 225, 361}},   // total income
    {20, 123, 12, {134, 248, 367}},  // total tax
    {22, 123, 12, {146, 255, 366}},  // refund
    {27, 52, 12, {159, 267, 377}},   // routing transit number
    {28, 52, 17, {160, 268, 378}},   // account number
};

// The coded fields of the direct-deposit block and the filing status, by
// return type (0: not on that form).
struct CodeFields {
  int firstDeposit;  // the five direct-deposit fields begin here
  int sourceCode;
  int accountType;
  int filingStatus;
  int ownership;
};
constexpr CodeFields kCodeFields[3] = {
    {159, 161, 162, 27, 163},   // Form 1040
    {267, 269, 270, 178, 271},  // Form 1040A
    {377, 379, 380, 0, 0},      // Form 1040EZ
};
constexpr int kDepositFields = 5;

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

// The withholding field of statement k is base + step * k.
struct Withholding {
  int base;
  int step;
  int copies;
};
constexpr Withholding kWithholding[] = {
    {2975, 34, 20},  // W-2: the 18th of its 34 fields
    {3656, 21, 30},  // W-2G: the 6th of its 21 fields
    {4294, 23, 10},  // W-2P: the 16th of its 23 fields
};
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

// The leading number of a text: blanks before it skipped, an optional sign,
// digits and an optional decimal part; 0 when there is none.
double LeadingNumber(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  double sign = 1;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
    if (text[i] == '-') sign = -1;
    ++i;
  }
  double value = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) value = value * 10 + (text[i] - '0');
  if (i < text.size() && text[i] == '.') {
    double scale = 0.1;
    for (++i; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i, scale /= 10)
      value += (text[i] - '0') * scale;
  }
  return sign * value;
}

class Form8453Printer {
 public:
  Form8453Printer(int type, const Form8453Job& job) : type_(type), job_(job) {}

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
      if (p.record == r && p.field[type_] > 0)
        Place(line, p.column, static_cast<std::size_t>(p.width), Value(p.field[type_]));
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
    const CodeFields& f = kCodeFields[type_];
    bool any = false;
    for (int k = 0; k < kDepositFields; ++k)
      if (!Code(f.firstDeposit + k).empty()) any = true;
    if (!any) {
      PrintPlain(27, type_ == 2 ? 32 : 34);
      return;
    }
    PrintRange(27, 28);
    std::string line = template_.Record(29);
    MarkFrom(line, kAccountTypeMarks, Code(f.accountType));
    Emit(line);
    line = template_.Record(30);
    MarkFrom(line, kSourceCodeMarks, Code(f.sourceCode));
    Emit(line);
    PrintPlain(31, 31);
    if (type_ == 2) {
      line = template_.Record(32);
      Place(line, 78, 1, "X");
      Emit(line);
      return;
    }
    const std::string status = Code(f.filingStatus);
    if (status.size() != 1 || kKnownStatuses.find(status) == std::string_view::npos) return;
    const std::string ownership = Code(f.ownership);
    for (int r = 32; r <= 34; ++r) {
      line = template_.Record(r);
      for (const StatusMark& m : kStatusMarks)
        if (m.record == r && m.status == status && (m.ownership.empty() || m.ownership == ownership))
          Place(line, m.column, 1, "X");
      Emit(line);
    }
  }

  int type_;
  const Form8453Job& job_;
  Template8453 template_;
};

}  // namespace

void Template8453::Load(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw PrintStop(FileFault(errno, path));
  bytes_.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  if (in.bad()) throw PrintStop(FileFault(errno, path));
  const std::size_t records = bytes_.size() / kTemplateWidth;
  if (records < static_cast<std::size_t>(kTemplateRecords))
    throw PrintStop(faults::kPastEnd, path.filename().string() + " holds " + std::to_string(records) +
                                          " of the 127 lines of Form 8453.");
}

std::string Template8453::Record(int r) const {
  return bytes_.substr(static_cast<std::size_t>(r - 1) * kTemplateWidth, kTemplateWidth);
}

std::int64_t SumWithholding(const ReturnFields& fields) {
  std::int64_t total = 0;
  for (const Withholding& w : kWithholding)
    for (int k = 1; k <= w.copies; ++k)
      total = std::llround(static_cast<double>(total) +
                           LeadingNumber(StripTrailing(fields.Read(w.base + w.step * k))));
  return total;
}

void PrintForm8453(int returnType, const Form8453Job& job) {
  Form8453Printer(returnType, job).Run();
}

}  // namespace vantrel::print
