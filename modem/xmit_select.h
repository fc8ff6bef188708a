// xmitrec: the list of transmission files from which the user picks one to
// print or to send, each shown with whether its return has already been sent.
#pragma once

#include <string>
#include <string_view>

#include "platform/devices.h"

namespace vantrel {

struct Program;

// The text shown after a listed name: " Ready for Xmit" for a stamp that is
// blank (or NULs), else " Xmitted on MM/DD/YY".
std::string XmitStatusText(std::string_view stampDate);

// Rescans "*.?XT" into XmitList/XmitCount, shows the list and lets the user
// pick one.  With no return at all nothing is shown and EscapeFlag is 1.
// Reads ReturnCount, ActionWord and PrintingFlag.  On return either
// EscapeFlag is 1 (the main menu has been redrawn) or CurrentReturn holds the
// chosen file's name and Highlight its row (entry + 4).  With PrintingFlag 0
// a file whose return was sent, or whose return file cannot be opened, is
// refused.  Leaves no return file open.
void xmitrec(Program& p);

// The transmission stamp: the date as MMDDYY at byte 75 and the time as
// HHMMSS at byte 81 of the return file of transmission file `xmitName`,
// written when both files of a call reached the host, in one write that is
// on the disk (synced) when this returns.  False when the return file cannot
// be opened or written.  Leaves no return file open.
bool WriteXmitStamp(Program& p, std::string_view xmitName, const DateTime& now);

}  // namespace vantrel
