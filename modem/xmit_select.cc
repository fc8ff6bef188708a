// The transmission-file list.  See xmit_select.h.
#include "modem/xmit_select.h"

#include "core/colours.h"
#include "core/directory_scan.h"
#include "core/highlight_list.h"
#include "core/program.h"
#include "core/return_file.h"
#include "core/screen_library.h"
#include "forms/return_layout.h"
#include "forms/stamps.h"
#include "platform/one_based.h"

namespace vantrel {
namespace {

constexpr int kFirstRow = 5;
constexpr int kNameCol = 28;
constexpr int kMaxListed = 5;
constexpr int kStampDate = static_cast<int>(returnfile::kStampDate);
constexpr int kStampTime = static_cast<int>(returnfile::kStampTime);
constexpr std::size_t kDateLength = returnfile::kStampWidth;

enum class EntryState { kReady, kSent, kNoReturn };

// The word of the help line: "Use Cursor Keys to Highlight Return to print".
std::string_view ActionWord(XmitPurpose purpose) {
  return purpose == XmitPurpose::kPrint ? "print" : "Xmit";
}

void HelpLines(Program& p, XmitPurpose purpose) {
  Colour(p, colours::kHelp);
  PrintAt(p, 24, 1,
          "Use Cursor Keys to Highlight Return to " + std::string(ActionWord(purpose)) +
              " then Press ");
  Colour(p, colours::kBright);
  p.screen().Print("Enter/Return.");
  Colour(p, colours::kHelp);
  PrintAt(p, 25, 1, "Or Press ");
  Colour(p, colours::kBright);
  p.screen().Print("ESCAPE ");
  Colour(p, colours::kHelp);
  p.screen().Print("to go back to previous menu.");
}

// Nothing picked: the caller's screen comes back.
std::nullopt_t NothingPicked(Program& p) {
  Colour(p, colours::kPlain);
  return std::nullopt;
}

// Reads the send date of the return behind a transmission file; kNoReturn
// when the return file cannot be opened.
EntryState ReadEntryState(Program& p, const std::string& xmitName, std::string& date) {
  date.clear();
  if (!OpenReturn(p, RelatedName(xmitName, "RT"))) return EntryState::kNoReturn;
  date = p.channel.ReadBytes(kStampDate, static_cast<int>(kDateLength));
  CloseReturn(p);
  return StripTrailing(date).empty() ? EntryState::kReady : EntryState::kSent;
}

}  // namespace

std::string XmitStatusText(std::string_view stampDate) {
  std::string d(stampDate.substr(0, kDateLength));
  if (StripTrailing(d).empty()) return " Ready for Xmit";
  d.resize(kDateLength, ' ');
  return " Xmitted on " + d.substr(0, 2) + "/" + d.substr(2, 2) + "/" + d.substr(4, 2);
}

std::optional<std::string> xmitrec(Program& p, XmitPurpose purpose) {
  ProgramState& st = p.st;
  if (st.ReturnCount == 0) return std::nullopt;

  ScanXmitFiles(p);
  if (st.XmitCount == 0) {
    // The files went away since the menu counted them: nothing to choose.
    Continue(p, "No Transmission Files Found.");
    return NothingPicked(p);
  }

  OneBased<EntryState, kMaxListed> state;
  for (auto& s : state) s = EntryState::kReady;
  int highlight = kFirstRow;

  p.screen().Clear();
  Colour(p, colours::kNormal);
  ShowTitleBar(p);
  ShowBottomLine(p);
  HelpLines(p, purpose);
  Colour(p, colours::kNormal);
  for (int k = 1; k <= st.XmitCount; ++k) {
    Colour(p, k == 1 ? colours::kSelected : colours::kNormal);
    PrintAt(p, k + 4, kNameCol, st.XmitList[k]);
    std::string date;
    state[k] = ReadEntryState(p, StripTrailing(st.XmitList[k]), date);
    Colour(p, colours::kNormal);
    p.screen().Print(XmitStatusText(date));
  }

  const int lastRow = st.XmitCount + 4;
  const DrawEntry drawName = [&](int row, bool highlighted) {
    Colour(p, highlighted ? colours::kSelected : colours::kNormal);
    PrintAt(p, row, kNameCol, st.XmitList[row - 4]);
  };
  for (;;) {
    Key key = WaitKey(p);
    if (key.Is(keys::kEnter)) {
      const int k = highlight - 4;
      const bool forPrint = purpose == XmitPurpose::kPrint;
      if (state[k] == EntryState::kSent && !forPrint) {
        Beep(p);
        continue;
      }
      if (state[k] == EntryState::kNoReturn && !forPrint) {
        // Its return could not be stamped as sent: refuse before dialling.
        Continue(p, "Cannot open the return file " +
                        RelatedName(StripTrailing(st.XmitList[k]), "RT") + "; it cannot be sent.");
        HelpLines(p, purpose);
        Colour(p, colours::kPlain);
        continue;
      }
      return StripTrailing(st.XmitList[k]);
    }
    if (key.Is(keys::kEscape)) return NothingPicked(p);
    const int to = VerticalMove(key, highlight, kFirstRow, lastRow);
    if (to != 0) {
      // Only the names are redrawn: the status texts stay as written.
      MoveHighlight(highlight, to, drawName);
      Colour(p, colours::kPlain);
    }
  }
}

bool WriteXmitStamp(Program& p, std::string_view xmitName, const DateTime& now) {
  if (!OpenReturn(p, RelatedName(xmitName, "RT"))) return false;
  // Date and time stand side by side: one write, one sync, so that a power
  // cut leaves the whole stamp or none of it.
  static_assert(kStampTime == kStampDate + static_cast<int>(kDateLength));
  const bool ok = p.channel.WriteBytes(kStampDate, StampDate(now) + StampTime(now));
  CloseReturn(p);
  return ok;
}

}  // namespace vantrel
