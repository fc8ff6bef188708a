// The data-entry screens of the forms.  See entry_screens.h.
#include "tools/vntview/entry_screens.h"

#include <algorithm>
#include <cctype>

#include "forms/form_table.h"

namespace vantrel {
namespace {

std::string Lower(std::string s) {
  // std::tolower is defined only for unsigned char values and EOF, so a char above 0x7F has to be
  // cast before the call.
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

std::string Trimmed(std::string s) {
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

// Yields one entry per screen of a form but a single entry per statement, whose screen and screens
// keep their default of 1, so the W-2 gets the picture name "w2-1".
std::vector<EntryScreen> ListScreens() {
  std::vector<EntryScreen> list;
  for (const FormCell& cell : FormTable()) {
    if (cell.kind != CellKind::kForm) continue;
    const std::string key(cell.key);
    for (int s = 0; s < cell.screenCount; ++s) {
      const FormScreen& sc = cell.screens[static_cast<std::size_t>(s)];
      EntryScreen e;
      e.name = ShortFormName(key);
      e.form = Trimmed(FormListEntry(key, key));
      e.title = std::string(cell.title);
      e.screen = s + 1;
      e.screens = cell.screenCount;
      e.record = sc.record;
      e.first = sc.first;
      e.last = sc.last;
      e.copies = cell.copies;
      e.stride = cell.stride;
      e.cell = cell.cell;
      list.push_back(e);
    }
  }
  for (const StatementKind& k : StatementKinds()) {
    // The result is dereferenced unchecked, so the form table must hold a kStatement cell for each
    // statement kind.
    const FormCell& cell = *std::find_if(FormTable().begin(), FormTable().end(), [&](const FormCell& c) {
      return c.kind == CellKind::kStatement && c.statementKind == k.kind;
    });
    const std::string key(k.key);
    EntryScreen e;
    e.name = ShortFormName(key);
    e.form = Trimmed(FormListEntry(key, key));
    e.title = std::string(cell.title);
    e.record = k.screen;
    e.first = StatementFirstField(k, 1);
    e.last = StatementLastField(k, 1);
    e.copies = k.copies;
    e.stride = k.fieldsPerCopy;
    e.statementKind = k.kind;
    e.cell = cell.cell;
    list.push_back(e);
  }
  return list;
}

}  // namespace

const std::vector<EntryScreen>& EntryScreens() {
  // Built on the first call and kept until the program ends, so callers may hold pointers to the
  // entries.
  static const std::vector<EntryScreen> list = ListScreens();
  return list;
}

std::string ShortFormName(const std::string& key) {
  // The grid's own name of the form ("Form 1040EZ", "Schedule SE", "Form
  // W-2G"), in small letters, without its kind for a form and with "sched-"
  // for a schedule, and without the W-2's hyphen.
  const std::string entry = Lower(Trimmed(FormListEntry(key, key)));
  std::string name;
  // rfind with position 0 tests only the start of the entry; the 9 below is the length of
  // "schedule ", so "schedule b" becomes "sched-b".
  if (entry.rfind("schedule ", 0) == 0) {
    name = "sched-" + entry.substr(9);
  } else {
    // "form w-2g" gives "w-2g", then "w2g". An entry without a space is kept whole, because npos +
    // 1 wraps to 0.
    name = entry.substr(entry.find(' ') + 1);
    name.erase(std::remove(name.begin(), name.end(), '-'), name.end());
  }
  return name;
}

}  // namespace vantrel
