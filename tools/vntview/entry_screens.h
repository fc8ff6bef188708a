// Every data-entry screen of every form, as the form grid offers them: the
// forms in grid order with their screens in paging order, then the three
// statements.  Each is listed with copy 1's fields and a short name by form
// and screen ("1040-1", "sched-b-2", "w2-1") for its picture.
#pragma once

#include <string>
#include <vector>

namespace vantrel {

struct EntryScreen {
  std::string name;     // the form's short name: "1040", "1040ez", "sched-b", "w2g"
  std::string form;     // "Form 1040", "Schedule B", "Form W-2G"
  std::string title;    // the grid's title of the form
  int screen = 1;       // the screen's place in the form, from 1
  int screens = 1;      // how many screens the form has
  int record = 0;       // its SCREENS.DAT record
  int first = 0;        // copy 1's first and last field; 0 and 0 when it has none
  int last = 0;
  int copies = 1;       // copies a return may hold, and the fields between them
  int stride = 0;
  int statementKind = 0;  // 1, 2, 3 for the W-2, W-2G, W-2P; 0 for a form
  int cell = 0;           // its cell of the form grid (forms/form_table.h)

  // "1040-1", the name of its picture without ".png".
  std::string PictureName() const { return name + "-" + std::to_string(screen); }
};

const std::vector<EntryScreen>& EntryScreens();

// The short name of a form key of the form table: "F1040" "1040", "F1040E"
// "1040ez", "SB" "sched-b", "FW-2G" "w2g".
std::string ShortFormName(const std::string& key);

}  // namespace vantrel
