// The main menu.  See main_menu.h.
#include "vnt10/main_menu.h"

#include <filesystem>

#include "checks/validate.h"
#include "core/colours.h"
#include "core/get_entry.h"
#include "core/highlight_list.h"
#include "core/menu_screen.h"
#include "core/program.h"
#include "core/return_file.h"
#include "entry/form_select.h"
#include "modem/modem_call.h"
#include "modem/xmit_select.h"
#include "print/print_return.h"
#include "xmitfile/build_xmit_file.h"

namespace vantrel {
namespace {

constexpr int kFirstRow = kMenuFirstRow;
constexpr int kLastRow = kMenuLastRow;

std::string Pad32(std::string s) {
  s.resize(32, ' ');
  return s;
}

void BlankAt(Program& p, int row, int col, std::size_t n) { PrintAt(p, row, col, Blanks(n)); }

// What an action left behind: the menu as it was (a beep, a prompt blanked
// again) or another screen, so that the menu draws itself anew; and the line
// that tells what it finished (a build, a print job, a transmission), which
// the redrawn menu shows on row 23 (free on the menu) until the next key.
struct MenuAfter {
  bool redraw = false;
  std::string done;
};
const MenuAfter kUnchanged{false, {}};
const MenuAfter kRedraw{true, {}};

constexpr int kDoneRow = 23;

void ShowDoneLine(Program& p, const std::string& text) {
  if (text.empty()) return;
  Colour(p, colours::kBright);
  PrintAt(p, kDoneRow, 1, text.substr(0, 79));
  Colour(p, colours::kPlain);
}

void ClearDoneLine(Program& p) { BlankAt(p, kDoneRow, 1, 79); }

// "1": add a return by its primary SSN.
MenuAfter AddReturn(Program& p) {
  ProgramState& st = p.st;
  if (st.ReturnCount >= 5) {
    Beep(p);
    return kUnchanged;
  }
  Colour(p, colours::kPrompt);
  PrintAt(p, 14, 28, "New Primary SSN:");
  Entry ssn{"", FieldExit::kStay};
  // A number left with F4 or Page Up/Down before its nine digits are typed is
  // asked for again: a return file is named after all nine.
  do {
    ssn = GetEntry(p, 14, 45, "0123456789", 9, 9, ssn.text);
  } while (ssn.exit != FieldExit::kEscape && ssn.text.size() < 9);
  Colour(p, colours::kPlain);
  if (ssn.exit == FieldExit::kEscape) {
    BlankAt(p, 14, 28, 30);
    return kUnchanged;
  }
  const std::string name = NewReturnName(ssn.text);

  bool listed = false;
  for (int k = 1; k <= st.ReturnCount; ++k)
    if (StripTrailing(st.ReturnList[k]) == name) listed = true;
  // A file of that name outside the list (the list holds five) is an existing
  // return too: creating it anew would blank it.
  std::error_code ec;
  const bool onDisk = std::filesystem::exists(p.PathOf(name), ec);
  if (listed || onDisk) {
    PrintAt(p, 15, 28, "File Already Exists!");
    Beep(p);
    PrintAt(p, 16, 28, "Edit File? (Y/N):");
    // The answer is the letter standing when the field is left, however it
    // is left: Escape on the "Y" offered edits the return.
    const std::string answer = GetEntry(p, 16, 46, "YN", 1, 1, "Y").text;
    if (answer != "Y") {
      for (int r = 14; r <= 16; ++r) BlankAt(p, r, 28, 30);
      return kUnchanged;
    }
    if (OpenReturn(p, name)) {
      FormSelect(p);
    } else {
      Continue(p, ReturnFileFailure(p, "open", name));
    }
    CloseReturn(p);
    return kRedraw;
  }

  if (!CreateReturn(p, name)) {
    Continue(p, ReturnFileFailure(p, "create", name));
    return kRedraw;
  }
  ++st.ReturnCount;
  st.ReturnList[st.ReturnCount] = Pad32(name).substr(0, 12);
  FormSelect(p);
  CloseReturn(p);
  return kRedraw;
}

// "2": edit a return picked from the list (with no return, nothing happens).
MenuAfter EditReturn(Program& p) {
  if (p.st.ReturnCount <= 0) return kUnchanged;
  if (EditRec(p)) FormSelect(p);
  CloseReturn(p);
  return kRedraw;
}

// The form-type question of "3"; -1 on Escape.
int AskFormType(Program& p) {
  Colour(p, colours::kBright);
  PrintAt(p, 14, 28, "Create Xmit File Using:");
  PrintAt(p, 15, 28, "(0)1040,  (1)1040A,  (2)1040EZ");
  Colour(p, colours::kWarning);
  PrintAt(p, 15, 29, "0");
  PrintAt(p, 15, 39, "1");
  PrintAt(p, 15, 50, "2");
  Colour(p, colours::kPlain);
  for (;;) {
    Key k = WaitKey(p);
    if (k.Is('0') || k.Is('1') || k.Is('2')) return k.ch - '0';
    if (k.Is(keys::kEscape)) {
      BlankAt(p, 14, 28, 23);
      BlankAt(p, 15, 28, 22);
      return -1;
    }
  }
}

// Builds the transmission file of the open return, with the progress texts
// on row 23.  A file that cannot be written is shown; an earlier file of the
// return then stays as it was.  True when the file was written.
bool BuildTransmissionFile(Program& p, int formType) {
  std::string reason;
  if (BuildXmitFile(p, formType, &reason)) return true;
  std::string message =
      "Xmit File " + XmitFileName(CurrentReturn(p)) + " Could Not Be Written: " + reason;
  if (message.size() > 79) message.resize(79);
  Continue(p, message);
  return false;
}

// Records a built transmission file in XmitList so that "4" and "5" find a
// file.  A rebuilt return keeps its one entry; the list holds at most 15
// names (the menu only needs to know that there is a file).
void ListXmitFile(ProgramState& st, const std::string& name) {
  for (int i = 1; i <= st.XmitCount; ++i)
    if (StripTrailing(st.XmitList[i]) == name) return;
  if (st.XmitCount >= st.XmitList.size()) return;
  ++st.XmitCount;
  st.XmitList[st.XmitCount] = name;
}

// What "3" did with the picked return: the check run's messages, and
// whether its transmission file was built.
struct ValidateResult {
  std::vector<std::string> errors;
  bool built = false;
};

// Checks the open return as form type `formType`; a return that passes gets
// its build stamp and its transmission file.
ValidateResult CheckAndBuild(Program& p, int formType) {
  CheckOutcome run = CheckOpenReturn(p, formType);
  if (!run.Passed()) return {std::move(run.errors), false};
  StampBuildTime(p);
  return {{}, BuildTransmissionFile(p, formType)};
}

// "3": check a return and, when it passes, build its transmission file; a
// failing return gets its error file and the report.
MenuAfter ValidateReturn(Program& p) {
  ProgramState& st = p.st;
  if (st.ReturnCount == 0) {
    Beep(p);
    return kUnchanged;
  }
  const int formType = AskFormType(p);
  if (formType < 0 || !EditRec(p)) return kRedraw;
  const std::string name = CurrentReturn(p);
  const ValidateResult result = CheckAndBuild(p, formType);
  CloseReturn(p);
  MenuAfter after = kRedraw;
  if (result.built) {
    ListXmitFile(st, XmitFileName(name));
    after.done = XmitFileName(name) + " built";
  }
  if (!result.errors.empty()) ErrorReport(p, name, result.errors);
  return after;
}

// "4": print a return and its Form 8453 from the transmission file the user
// picks; a file already sent may be picked too.
MenuAfter PrintAction(Program& p) {
  const ProgramState& st = p.st;
  if (st.XmitCount <= 0) {
    Beep(p);
    return kUnchanged;
  }
  MenuAfter after = kRedraw;
  if (const std::optional<std::string> chosen = xmitrec(p, XmitPurpose::kPrint)) {
    if (PrintReturn(p, *chosen)) {
      const std::string where = p.io.printer.Destination();
      after.done = XmitFileName(*chosen) + " printed to " + (where.empty() ? "LPT1" : where);
    }
    CloseReturn(p);
    p.io.printer.Close();
  } else if (st.ReturnCount <= 0) {
    // No return on the list: the file list was not shown, nothing to print.
    Beep(p);
  }
  return after;
}

// "5": the user picks a transmission file, the modem call sends it, and a
// return whose two files both reached the host is stamped as sent.
MenuAfter TransmitAction(Program& p) {
  if (p.st.XmitCount <= 0) {
    Beep(p);
    return kUnchanged;
  }
  MenuAfter after = kRedraw;
  if (const std::optional<std::string> chosen = xmitrec(p, XmitPurpose::kTransmit)) {
    if (TransmitReturn(p, *chosen)) {
      if (!WriteXmitStamp(p, *chosen, p.io.clock.Now()))
        Continue(p, "The return was sent, but its return file could not be marked as sent.");
      PrintAt(p, 23, 1, Blanks(70));
      MenuHelpLines(p);
      after.done = *chosen + " sent";
    }
  }
  return after;
}

}  // namespace

void MainMenu(Program& p) {
  MenuLines MenuItem = SAYMainMenu(p);
  int highlight = kFirstRow;
  std::string pending;
  std::string done;  // what the last action did, shown until the next key
  while (pending.empty()) {
    ShowDoneLine(p, done);
    Colour(p, colours::kBright);
    Key k = WaitKey(p);
    if (!done.empty()) ClearDoneLine(p);
    done.clear();
    if (k.Is(keys::kEnter)) {
      k = Key::Char(static_cast<unsigned char>('1' + (highlight - kFirstRow)));
    } else if (k.Is(keys::kEscape)) {
      k = Key::Char('6');
    }
    MenuAfter after = kUnchanged;
    if (k.Is('Z')) {
      p.io.shell.RunInteractive();
      pending = "Z";
    } else if (k.Is('1')) {
      after = AddReturn(p);
    } else if (k.Is('2')) {
      after = EditReturn(p);
    } else if (k.Is('3')) {
      after = ValidateReturn(p);
    } else if (k.Is('4')) {
      after = PrintAction(p);
    } else if (k.Is('5')) {
      after = TransmitAction(p);
    } else if (k.Is('6')) {
      pending = "6";
    } else if (int to = VerticalMove(k, highlight, kFirstRow, kLastRow)) {
      MoveHighlight(highlight, to, [&](int row, bool on) { DrawMenuItem(p, MenuItem, row, on); });
      Colour(p, colours::kPlain);
    }
    if (after.redraw) {
      MenuItem = SAYMainMenu(p);
      highlight = kFirstRow;
    }
    done = after.done;
  }
}

}  // namespace vantrel
