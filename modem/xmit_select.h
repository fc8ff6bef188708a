// xmitrec: the list of transmission files from which the user picks one to
// print or to send, each shown with whether its return has already been sent.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/devices.h"

namespace vantrel {

struct Program;

// The text shown after a listed name: " Ready for Xmit" for a stamp that is
// blank (or NULs), else " Xmitted on MM/DD/YY".
std::string XmitStatusText(std::string_view stampDate);

// What the file is picked for: printing takes any listed file; sending
// refuses a file whose return was sent, or whose return file cannot be
// opened (it could not be stamped as sent).
enum class XmitPurpose { kPrint, kTransmit };

// Rescans "*.?XT" into XmitList/XmitCount, shows the list with the purpose
// in its help line and lets the user pick one.  Returns the chosen file's
// name, or nothing when the user escaped, when the files went away since
// the menu counted them, or when there is no return at all (then nothing is
// shown).  Leaves no return file open; the list stays on the screen for the
// caller to replace.
std::optional<std::string> xmitrec(Program& p, XmitPurpose purpose);

// The transmission stamp: the date as MMDDYY at byte 75 and the time as
// HHMMSS at byte 81 of the return file of transmission file `xmitName`,
// written when both files of a call reached the host, in one write that is
// on the disk (synced) when this returns.  False when the return file cannot
// be opened or written.  Leaves no return file open.
bool WriteXmitStamp(Program& p, std::string_view xmitName, const DateTime& now);

}  // namespace vantrel
