// Data set assembly.  See data_set.h.
#include "tools/vntdata/data_set.h"

#include <fstream>
#include <set>
#include <sstream>

#include "forms/return_layout.h"
#include "forms/screen_image.h"
#include "forms/content_rules.h"
#include "forms/form_table.h"

namespace vantrel::data {
namespace {

// Matches the screen sources with the form table and turns them into numbered field records, byte
// positions and screen pictures. ScreenUses flattens the table into one entry per use of a screen,
// and CheckScreenUses compares the sources with that list. Compile runs this check first and goes
// on only if no problem is known, because its later steps look screens up without testing for
// them. Faults are collected in the shared Problems object, so one run can report many.
std::string FormName(std::string_view key) {
  std::string k(key);
  // By the general rule below this key would read "Form 1040E".
  if (k == "F1040E") return "Form 1040EZ";
  if (!k.empty() && k[0] == 'F') return "Form " + k.substr(1);
  return "Schedule " + k.substr(1);
}

// Cuts as well as pads, so a caller that must not lose characters has to check the length first,
// as Compile does for screen names.
std::string Pad(std::string s, std::size_t width) {
  s.resize(width, ' ');
  return s;
}

// The copies of one form: every (copy, screen place, first field) triple.
struct Placement {
  const SourceScreen* screen;
  int place;
  int first;
  std::string key;
};

}  // namespace

// A screen that several forms share gets an entry for each of them. A statement kind has one
// screen, so its place is 1.
std::vector<ScreenUse> ScreenUses() {
  std::vector<ScreenUse> uses;
  for (const auto& cell : FormTable()) {
    if (cell.kind != CellKind::kForm) continue;
    for (int s = 0; s < cell.screenCount; ++s) {
      const auto& sc = cell.screens[static_cast<std::size_t>(s)];
      // A first field of 0 marks a screen without fields. Otherwise both ends count: fields 100 to
      // 119 make 20.
      uses.push_back({sc.record, std::string(cell.key), FormName(cell.key), s + 1,
                      sc.first == 0 ? 0 : sc.last - sc.first + 1});
    }
  }
  for (const auto& k : StatementKinds())
    uses.push_back({k.screen, std::string(k.key), FormName(k.key), 1, k.fieldsPerCopy});
  return uses;
}

void ReadHeaderFields(const std::string& path, std::vector<HeaderField>& out,
                      Problems& problems) {
  std::ifstream in(path);
  if (!in) {
    problems.Add(path + ": cannot be read");
    return;
  }
  int lineNo = 0;
  for (std::string line; std::getline(in, line);) {
    ++lineNo;
    // Only an empty line or a # in the first column is skipped; a line of blanks goes on to the
    // number check and is reported.
    if (line.empty() || line[0] == '#') continue;
    std::istringstream s(line);
    HeaderField h{};
    if (!(s >> h.number >> h.length)) {
      problems.Add(SourcePos{path, lineNo}, "expected: <field number> <length> <label>");
      continue;
    }
    std::getline(s, h.label);
    out.push_back(h);
  }
}

// Works in both directions: first every use must find a screen with the right number of fields,
// then every screen must have a use and fields that are valid in themselves. Without `requireAll`
// a missing screen is passed over, which lets a partial set be checked.
void CheckScreenUses(const ScreenMap& screens, bool requireAll, Problems& problems) {
  std::set<int> named;
  for (const auto& use : ScreenUses()) {
    named.insert(use.record);
    auto it = screens.find(use.record);
    if (it == screens.end()) {
      if (requireAll)
        problems.Add("screen " + std::to_string(use.record) + " (" + use.form + ", screen " +
                     std::to_string(use.place) + ") has no source in data/screens");
      continue;
    }
    const SourceScreen& sc = *it->second;
    if (static_cast<int>(sc.fields.size()) != use.fieldCount) {
      problems.Add(sc.pos, "screen " + std::to_string(use.record) + " has " +
                               std::to_string(sc.fields.size()) + " fields; " + use.form +
                               " screen " + std::to_string(use.place) + " needs " +
                               std::to_string(use.fieldCount));
    }
  }
  for (const auto& [record, sc] : screens) {
    // Records 1 and 2 are the title screens, which may be present without a form naming them.
    if (record > 2 && !named.count(record))
      problems.Add(sc->pos, "screen " + std::to_string(record) + " is used by no form");
    for (const auto& f : sc->fields) {
      if (AllowedFor(Pad(f.typeCode, 7)).empty())
        problems.Add(f.pos, "type code \"" + f.typeCode + "\" allows no characters");
      // The last column is col + length - 1: a field of 10 may start at column 71 and end at 80,
      // but not start at 72.
      if (f.row < 1 || f.row > 22 || f.col < 1 || f.col + f.length - 1 > 80)
        problems.Add(f.pos, "field lies outside rows 1-22, columns 1-80");
    }
  }
  if (requireAll) {
    for (int r : {1, 2})
      if (!screens.count(r))
        problems.Add("title screen " + std::to_string(r) + " has no source in data/screens");
  }
}

// Adds up the field lengths of a form's screens and multiplies by its copies: screens of 300 and
// 200 bytes in 2 copies take 1000. A missing screen counts as 0 and clears `complete`, so the
// total is then only partial.
std::vector<FormBytes> CountFormBytes(const ScreenMap& screens) {
  std::vector<FormBytes> out;
  auto sumOf = [&](int record, bool& complete) {
    auto it = screens.find(record);
    if (it == screens.end()) {
      complete = false;
      return 0;
    }
    int bytes = 0;
    for (const auto& f : it->second->fields) bytes += f.length;
    return bytes;
  };
  for (const auto& cell : FormTable()) {
    if (cell.kind == CellKind::kForm) {
      FormBytes fb{FormName(cell.key), 0, true};
      for (int s = 0; s < cell.screenCount; ++s) {
        const auto& sc = cell.screens[static_cast<std::size_t>(s)];
        // A screen without fields is not looked up, so its absence leaves the form complete.
        if (sc.first != 0) fb.bytes += sumOf(sc.record, fb.complete);
      }
      fb.bytes *= cell.copies;
      out.push_back(fb);
    } else if (cell.kind == CellKind::kStatement) {
      // Statement kinds are numbered from 1 in the cell, from 0 in the list.
      const auto& k = StatementKinds()[static_cast<std::size_t>(cell.statementKind - 1)];
      FormBytes fb{FormName(k.key), 0, true};
      fb.bytes = sumOf(k.screen, fb.complete) * k.copies;
      out.push_back(fb);
    }
  }
  return out;
}

void Compile(const ScreenMap& screens, const std::vector<HeaderField>& header,
             CompiledData& out, Problems& problems) {
  CheckScreenUses(screens, true, problems);
  // The `screens.at` calls below depend on this return: past it, each screen the form table names
  // is known to be present.
  if (problems.Any()) return;

  out.fields.assign(kLastField, FieldParam{});
  std::vector<bool> assigned(kLastField + 1, false);
  // Reserves a field number for one owner. A number out of range or already taken is reported and
  // refused, and callers then skip the field, so the first owner's record stays as it was.
  auto claim = [&](int n, const SourcePos& at) {
    if (n < 1 || n > kLastField) {
      problems.Add(at, "field number " + std::to_string(n) + " lies outside 1-5537");
      return false;
    }
    if (assigned[static_cast<std::size_t>(n)]) {
      problems.Add(at, "field " + std::to_string(n) + " is given twice");
      return false;
    }
    assigned[static_cast<std::size_t>(n)] = true;
    return true;
  };

  // HEADER records 1-7.
  for (const auto& h : header) {
    if (!claim(h.number, SourcePos{"data/header.fields", 0})) continue;
    FieldParam& p = out.fields[static_cast<std::size_t>(h.number - 1)];
    p.screenName = Pad(std::string(formdat::kHeaderName), 11);
    p.xmitTag = Pad("", 6);
    p.typeCode = Pad("", 7);
    p.length = h.length;
  }

  // Numbers a screen's fields in the order of their source lines, counting up from `first`: with
  // first 100, the line at index 3 becomes field 103, stored at index 102. Reordering field lines
  // therefore renumbers the fields.
  auto place = [&](const SourceScreen& sc, const std::string& key, int screenPlace, int first) {
    std::string name = key + "S" + std::to_string(screenPlace);
    if (name.size() > 11) problems.Add(sc.pos, "screen name " + name + " exceeds 11 characters");
    for (std::size_t k = 0; k < sc.fields.size(); ++k) {
      int n = first + static_cast<int>(k);
      const SourceField& f = sc.fields[k];
      if (!claim(n, f.pos)) continue;
      FieldParam& p = out.fields[static_cast<std::size_t>(n - 1)];
      p.screenName = Pad(name, 11);
      p.xmitTag = Pad(f.tag, 6);
      p.row = f.row;
      p.col = f.col;
      p.typeCode = Pad(f.typeCode, 7);
      p.length = f.length;
      p.minLength = f.minLength;
    }
  };

  for (const auto& cell : FormTable()) {
    if (cell.kind != CellKind::kForm) continue;
    for (int copy = 1; copy <= cell.copies; ++copy) {
      for (int s = 0; s < cell.screenCount; ++s) {
        FormScreen range = CopyScreen(cell, s, copy);
        // Screens without fields have no numbers to claim; their pictures are still stored further
        // down.
        if (range.first == 0) continue;
        place(*screens.at(range.record), std::string(cell.key), s + 1, range.first);
      }
    }
  }
  for (const auto& k : StatementKinds()) {
    for (int n = 1; n <= k.copies; ++n)
      place(*screens.at(k.screen), std::string(k.key), 1, StatementFirstField(k, n));
  }
  // The unused numbers are claimed too, or the completeness test below would report them. Their
  // length of 0 means they take no bytes in the return file.
  for (int n = kUnusedFirstField; n <= kUnusedLastField; ++n) {
    if (!claim(n, SourcePos{"entry/form_table.cc", 0})) continue;
    FieldParam& p = out.fields[static_cast<std::size_t>(n - 1)];
    p.screenName = Pad(std::string(kUnusedKey) + "S1", 11);
    p.xmitTag = Pad("", 6);
    p.typeCode = Pad("", 7);
    p.length = 0;
  }
  for (int n = 1; n <= kLastField; ++n) {
    if (!assigned[static_cast<std::size_t>(n)])
      problems.Add("field " + std::to_string(n) + " belongs to no screen of the form table");
  }
  // Positions are running sums of the lengths, so one missing or refused field would shift all
  // that follow.
  if (problems.Any()) return;

  // Byte positions: HEADER fields from byte 1, the rest after the stamp.
  int next = 1;
  // Each field starts where the one before it ended: lengths 9 and 30 give positions 1 and 10 and
  // leave `next` at 40. A field of length 0 has the same position as its successor.
  for (int n = 1; n <= kHeaderFields; ++n) {
    FieldParam& p = out.fields[static_cast<std::size_t>(n - 1)];
    p.position = next;
    next += p.length;
  }
  if (next - 1 > static_cast<int>(returnfile::kHeaderLast))
    problems.Add("data/header.fields: HEADER fields take " + std::to_string(next - 1) +
                 " bytes; at most 74 fit before the transmission stamp");
  next = static_cast<int>(returnfile::kFirstDataByte);
  for (int n = kHeaderFields + 1; n <= kLastField; ++n) {
    FieldParam& p = out.fields[static_cast<std::size_t>(n - 1)];
    p.position = next;
    next += p.length;
  }
  out.lastByte = next - 1;
  if (out.lastByte > static_cast<int>(returnfile::kFileSize)) {
    problems.Add("the fields take bytes 87 to " + std::to_string(out.lastByte) +
                 " of the return file; it has 66975 (" +
                 std::to_string(out.lastByte - static_cast<int>(returnfile::kFileSize)) +
                 " too many)");
  }

  int maxRecord = 0;
  for (const auto& [r, sc] : screens) maxRecord = std::max(maxRecord, r);
  // Records are found by number, so gaps are filled with blank pictures: screens 1, 2 and 5 give
  // five records, with 3 and 4 blank.
  out.screens.assign(static_cast<std::size_t>(maxRecord),
                     std::string(screensdat::kRecordSize, ' '));
  for (const auto& [r, sc] : screens) {
    std::string& img = out.screens[static_cast<std::size_t>(r - 1)];
    for (std::size_t k = 0; k < screensdat::kLines; ++k)
      img.replace(k * screensdat::kLineWidth, screensdat::kLineWidth, sc->lines[k]);
  }
  out.formBytes = CountFormBytes(screens);
}

}  // namespace vantrel::data
