// The main menu.  See main_menu.h.
#include "vnt10/main_menu.h"

#include <filesystem>

#include "checks/validate.h"
#include "core/highlight_list.h"
#include "core/menu_screen.h"
#include "core/program.h"
#include "core/return_file.h"
#include "entry/form_select.h"
#include "modem/modem_call.h"
#include "modem/xmit_select.h"
#include "print/print_return.h"
#include "xmitfile/build_xmit_file.h"
#include "core/colours.h"
#include "core/get_entry.h"

namespace vantrel {
namespace {

constexpr int kFirstRow = kMenuFirstRow;
constexpr int kLastRow = kMenuLastRow;

std::string Pad32(std::string s) {
  s.resize(32, ' ');
  return s;
}

void BlankAt(Program& p, int row, int col, std::size_t n) { PrintAt(p, row, col, Blanks(n)); }

// After a build, a print job or a transmission that went through, the
// redrawn menu says so on row 23 (free on the menu) until the next key.
constexpr int kDoneRow = 23;

void ShowDoneLine(Program& p, const std::string& text) {
  if (text.empty()) return;
  Colour(p, colours::kBright);
  PrintAt(p, kDoneRow, 1, text.substr(0, 79));
  Colour(p, colours::kPlain);
}

void ClearDoneLine(Program& p) { BlankAt(p, kDoneRow, 1, 79); }

// "1": add a return by its primary SSN.
void AddReturn(Program& p) {
  ProgramState& st = p.st;
  if (st.ReturnCount >= 5) {
    Beep(p);
    return;
  }
  Colour(p, 9, 0);
  PrintAt(p, 14, 28, "New Primary SSN:");
  std::string ssn;
  // A number left with F4 or Page Up/Down before its nine digits are typed is
  // asked for again: a return file is named after all nine.
  do {
    ssn = GetEntry(p, 14, 45, "0123456789", 9, 9, ssn);
  } while (st.EscapeFlag != 1 && ssn.size() < 9);
  Colour(p, 7, 0);
  if (st.EscapeFlag == 1) {
    BlankAt(p, 14, 28, 30);
    st.EscapeFlag = 0;
    return;
  }
  const std::string name = NewReturnName(ssn);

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
    std::string answer = GetEntry(p, 16, 46, "YN", 1, 1, "Y");
    if (answer != "Y") {
      st.EscapeFlag = 0;
      for (int r = 14; r <= 16; ++r) BlankAt(p, r, 28, 30);
      return;
    }
    st.CurrentReturn = name;
    if (OpenReturn(p, name)) {
      FormSelect(p);
    } else {
      Continue(p, ReturnFileFailure(p, "open", name));
      SAYMainMenu(p);
    }
    CloseReturn(p);
    st.EscapeFlag = 0;
    st.Highlight = kFirstRow;
    return;
  }

  st.CurrentReturn = name;
  if (!CreateReturn(p, name)) {
    Continue(p, ReturnFileFailure(p, "create", name));
    SAYMainMenu(p);
    st.Highlight = kFirstRow;
    return;
  }
  ++st.ReturnCount;
  st.ReturnList[st.ReturnCount] = Pad32(name).substr(0, 12);
  FormSelect(p);
  CloseReturn(p);
  st.EscapeFlag = 0;
  st.Highlight = kFirstRow;
}

// "2": edit a return picked from the list.
void EditReturn(Program& p) {
  ProgramState& st = p.st;
  if (st.ReturnCount > 0) {
    EditRec(p);
    if (st.EscapeFlag != 1) FormSelect(p);
    st.EscapeFlag = 0;
  }
  CloseReturn(p);
}

// The form-type question of "3"; -1 on Escape.
int AskFormType(Program& p) {
  Colour(p, 15, 0);
  PrintAt(p, 14, 28, "Create Xmit File Using:");
  PrintAt(p, 15, 28, "(0)1040,  (1)1040A,  (2)1040EZ");
  Colour(p, 12, 0);
  PrintAt(p, 15, 29, "0");
  PrintAt(p, 15, 39, "1");
  PrintAt(p, 15, 50, "2");
  Colour(p, 7, 0);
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

// Builds the transmission file of a return that passed its checks, with the
// progress texts on row 23, and records it in XmitList so that "4" and "5"
// find a file.  A file that cannot be written is shown and not recorded; an
// earlier file of the return then stays as it was.
bool BuildTransmissionFile(Program& p) {
  ProgramState& st = p.st;
  std::string reason;
  const std::string name = XmitFileName(st.CurrentReturn);
  if (!BuildXmitFile(p, st.FormType, &reason)) {
    std::string message = "Xmit File " + name + " Could Not Be Written: " + reason;
    if (message.size() > 79) message.resize(79);
    Continue(p, message);
    return false;
  }
  // A rebuilt return keeps its one entry; the list holds at most 15 names
  // (the menu only needs to know that there is a file).
  for (int i = 1; i <= st.XmitCount; ++i)
    if (StripTrailing(st.XmitList[i]) == name) return true;
  if (st.XmitCount >= st.XmitList.size()) return true;
  ++st.XmitCount;
  st.XmitList[st.XmitCount] = name;
  return true;
}

// "3": check a return and, when it passes, build its transmission file; a
// failing return gets its error file and the report.  Returns the line that
// tells a built file, or an empty text.
std::string ValidateReturn(Program& p) {
  ProgramState& st = p.st;
  if (st.ReturnCount == 0) {
    Beep(p);
    st.EscapeFlag = 0;
    return {};
  }
  int type = AskFormType(p);
  if (type < 0) {
    st.Highlight = kFirstRow;
    SAYMainMenu(p);
    st.EscapeFlag = 0;
    return {};
  }
  std::string done;
  st.ActionWord = "validate";
  EditRec(p);
  if (st.EscapeFlag != 1) {
    st.ErrorCount = 0;
    st.FormType = type;
    const std::vector<std::string> errors = CheckOpenReturn(p, type);
    if (st.ErrorCount < 1) {
      StampBuildTime(p);
      if (BuildTransmissionFile(p)) done = XmitFileName(st.CurrentReturn) + " built";
      CloseReturn(p);
      SAYMainMenu(p);
    } else {
      CloseReturn(p);
      ErrorReport(p, errors);
    }
  }
  st.Highlight = kFirstRow;
  st.EscapeFlag = 0;
  return done;
}

// "4": print a return and its Form 8453 from the transmission file the user
// picks; a file already sent may be picked too.  Returns the line that tells
// a finished job, or an empty text.
std::string PrintAction(Program& p) {
  ProgramState& st = p.st;
  if (st.XmitCount <= 0) {
    Beep(p);
    return {};
  }
  std::string done;
  st.PrintingFlag = 1;
  st.ActionWord = "print";
  xmitrec(p);
  if (st.EscapeFlag != 1) {
    if (PrintReturn(p)) {
      const std::string where = p.io.printer.Destination();
      done = XmitFileName(st.CurrentReturn) + " printed to " + (where.empty() ? "LPT1" : where);
    }
    CloseReturn(p);
    p.io.printer.Close();
  } else if (st.ReturnCount <= 0) {
    // No return on the list: the file list was not shown, nothing to print.
    Beep(p);
  }
  st.EscapeFlag = 0;
  st.PrintingFlag = 0;
  st.Highlight = kFirstRow;
  SAYMainMenu(p);
  return done;
}

// "5": the user picks a transmission file, the modem call sends it, and a
// return whose two files both reached the host is stamped as sent.  Returns
// the line that tells a finished transmission, or an empty text.
std::string TransmitAction(Program& p) {
  ProgramState& st = p.st;
  if (st.XmitCount <= 0) {
    Beep(p);
    st.EscapeFlag = 0;
    return {};
  }
  std::string done;
  st.ActionWord = "Xmit";
  xmitrec(p);
  if (st.EscapeFlag != 1) {
    TransmitReturn(p);
    if (st.XmitSucceeded == 1) {
      const std::string sent = StripTrailing(st.XmitList[st.Highlight - 4]);
      if (!WriteXmitStamp(p, sent, p.io.clock.Now()))
        Continue(p, "The return was sent, but its return file could not be marked as sent.");
      PrintAt(p, 23, 1, Blanks(70));
      MenuHelpLines(p);
      done = sent + " sent";
    }
  }
  st.Highlight = kFirstRow;
  SAYMainMenu(p);
  st.EscapeFlag = 0;
  return done;
}

}  // namespace

void MainMenu(Program& p) {
  ProgramState& st = p.st;
  SAYMainMenu(p);
  st.Highlight = kFirstRow;
  std::string pending;
  std::string done;  // what the last action did, shown until the next key
  while (pending.empty()) {
    ShowDoneLine(p, done);
    Colour(p, 15, 0);
    Key k = WaitKey(p);
    if (!done.empty()) ClearDoneLine(p);
    done.clear();
    if (k.Is(keys::kEnter)) {
      k = Key::Char(static_cast<unsigned char>('1' + (st.Highlight - kFirstRow)));
    } else if (k.Is(keys::kEscape)) {
      k = Key::Char('6');
    }
    if (k.Is('Z')) {
      p.io.shell.RunInteractive();
      pending = "Z";
    } else if (k.Is('1')) {
      AddReturn(p);
    } else if (k.Is('2')) {
      EditReturn(p);
    } else if (k.Is('3')) {
      done = ValidateReturn(p);
    } else if (k.Is('4')) {
      done = PrintAction(p);
    } else if (k.Is('5')) {
      done = TransmitAction(p);
    } else if (k.Is('6')) {
      pending = "6";
    } else if (int to = VerticalMove(k, st.Highlight, kFirstRow, kLastRow)) {
      MoveHighlight(st.Highlight, to, [&](int row, bool on) { DrawMenuItem(p, row, on); });
      Colour(p, colours::kPlain);
    }
  }
}

}  // namespace vantrel
