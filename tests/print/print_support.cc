// Hand-made print data.  See print_support.h.
#include "tests/print/print_support.h"

#include <cstdio>

#include "forms/field_param.h"

namespace vantrel::print::testing {
namespace {

// Appends the closing "#" first, so that it counts in the length written over the leading "0000".
// A schedule page with a 36-character header and the item "[010]100" comes to 36 + 8 + 1 = 45 and
// starts "0045". The record must begin with four placeholder characters and stay below 10,000
// bytes to fit the four digits.
std::string Finish(std::string record) {
  record += "#";
  char digits[8];
  std::snprintf(digits, sizeof digits, "%04zu", record.size());
  record.replace(0, 4, digits);
  return record;
}

// Builds records 1 to the highest number named, at least one even for an empty list, with field n
// at index n - 1. Numbers no case names stay blank-tagged "HEADER" records, so later fields keep
// their numbers.
std::string FormDat(const std::vector<TestField>& fields) {
  int highest = 1;
  for (const TestField& f : fields) highest = std::max(highest, f.number);
  std::vector<FieldParam> records(static_cast<std::size_t>(highest));
  for (FieldParam& r : records) r.screenName = "HEADER";
  // Positions run on in the order of the list, not of the field numbers: two fields of length 9
  // get 87 and 96.
  int position = 87;
  for (const TestField& f : fields) {
    FieldParam& r = records[static_cast<std::size_t>(f.number - 1)];
    // A place off the screen can only be described by a record outside
    // the forms, which FORM.DAT does not check.
    const bool onScreen = f.row >= 1 && f.row <= 25 && f.col >= 1 && f.col + f.length - 1 <= 80;
    // A field of the default length 9 at column 75 would end at 75 + 9 - 1 = 83, past 80, so it
    // becomes a "HEADER" record but keeps its tag and place.
    r.screenName = onScreen ? "F1040S1" : "HEADER";
    r.xmitTag = f.tag;
    r.row = f.row;
    r.col = f.col;
    r.length = f.length;
    r.position = position;
    position += f.length;
  }
  std::string bytes;
  for (const FieldParam& r : records) bytes += EncodeFieldParam(r);
  return bytes;
}

}  // namespace

std::string TestScreen(int n) {
  std::string s(1760, ' ');
  const std::string top = "SCREEN " + std::to_string(n);
  const std::string bottom = "HIDDEN " + std::to_string(n);
  s.replace(0, top.size(), top);
  s.replace(21 * 80, bottom.size(), bottom);
  return s;
}

// Later values overwrite earlier ones where they overlap. Rows must be 1 to 21 and columns 1 to
// 80.
std::string Printed(int n, const std::vector<Put>& puts) {
  std::string s = TestScreen(n).substr(0, 21 * 80);
  for (const Put& p : puts) {
    const std::size_t at = static_cast<std::size_t>((p.row - 1) * 80 + (p.col - 1));
    // Cuts a value at the right edge so it can't run into the next line: at column 75 the room is
    // 81 - 75 = 6, and "ABCDEFGHIJ" leaves "ABCDEF".
    const std::size_t room = static_cast<std::size_t>(81 - p.col);
    s.replace(at, std::min(room, p.value.size()), p.value.substr(0, room));
  }
  return s;
}

std::string RetPage1(char type, const std::string& items) {
  // The std::string around the literal is needed: a bare literal plus a char would move the
  // pointer instead of appending the type.
  return Finish(std::string("0000****[RET 1040  ") + type + " PG01 " + kSsn +
                " 8912 Z00000000000000100160190XXXXX0]" + items);
}

std::string RetPage2(char type, const std::string& items) {
  return Finish(std::string("0000****[RET 1040  ") + type + " PG02 " + kSsn + " 8912 ]" + items);
}

// The header has fixed columns, so kind must have three characters, name6 six, and copy and page
// two each; only then does the "]" stand at index 35, with the items right after it.
std::string Page(const std::string& kind, const std::string& name6, const std::string& copy,
                 const std::string& page, const std::string& items) {
  return Finish("0000****[" + kind + " " + name6 + copy + "PG" + page + " " + kSsn + "]" + items);
}

std::string Summary() {
  std::string s = "0227****[SUM " + std::string(13, ' ') + kSsn + std::string(120, ' ');
  s += "00030000000000000000000";
  // Blanks fill the record to 225 characters, and "]#" makes the 227 already typed at its start.
  // Finish() is not used here, so a change of size must be made in both places.
  s.resize(225, ' ');
  return s + "]#";
}

std::string TemplateLine(int r) {
  char head[8];
  std::snprintf(head, sizeof head, "L%03d", r);
  std::string line(136, '.');
  line.replace(0, 4, head);
  return line;
}

// The lines follow each other without line breaks, so the default 127 records give 127 * 136 =
// 17,272 bytes.
std::string Template8453Bytes(int records) {
  std::string out;
  for (int r = 1; r <= records; ++r) out += TemplateLine(r);
  return out;
}

// Looks the number up with find(), so reading an unset field doesn't add an entry to values.
std::string MapFields::Read(int n) const {
  auto it = values.find(n);
  return it == values.end() ? std::string() : it->second;
}

bool MapFields::Write(int n, std::string_view text) {
  values[n] = std::string(text);
  return true;
}

// The three files have to be written before the table and the screen library are opened on them.
PrintBench::PrintBench(const std::vector<TestField>& fields) {
  folder.Write("FORM.DAT", FormDat(fields));
  std::string library;
  for (int n = 1; n <= kScreenCount; ++n) library += TestScreen(n);
  folder.Write("SCREENS.DAT", library);
  folder.Write("8453.dat", Template8453Bytes());
  table.Open(folder.path() / "FORM.DAT");
  screens.Open(folder.path() / "SCREENS.DAT", kScreenCount);
}

// Each call replaces the transmission file, but hands over the same printer and progress without
// clearing them. Values the job should find in returnFields must be set before the call.
PrintOutcome PrintBench::Print(const std::string& xmit) {
  folder.Write("12345678.9XT", xmit);
  const PrintSources sources{table, screens, returnFields, folder.path() / "12345678.9XT",
                             folder.path() / "8453.dat"};
  return RunPrintJob(sources, printer, progress);
}

std::string PrintBench::BeforeForm8453() const {
  const std::size_t at = printer.printed.find("\x0F\r\n");
  return at == std::string::npos ? printer.printed : printer.printed.substr(0, at);
}

// Cuts at the same first code as BeforeForm8453(), so the two parts joined give all that was
// printed; without the code this part is empty.
std::string PrintBench::Form8453Part() const {
  const std::size_t at = printer.printed.find("\x0F\r\n");
  return at == std::string::npos ? std::string() : printer.printed.substr(at);
}

}  // namespace vantrel::print::testing
