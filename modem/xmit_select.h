// xmitrec: the list of transmission files from which the user picks one to
// print or to send, each shown with whether its return has already been sent.
#pragma once

#include <string>
#include <string_view>

namespace vantrel {

struct Program;

// Where the send date of a return lives in its return file: bytes 75 to 80
// hold MMDDYY and bytes 81 to 86 HHMMSS once the return has been sent.
inline constexpr int kXmitStampPosition = 75;
inline constexpr int kXmitStampLength = 12;
inline constexpr int kXmitDateLength = 6;

// The text shown after a listed name: " Ready for Xmit" for a stamp that is
// blank (or NULs), else " Xmitted on MM/DD/YY".
std::string XmitStatusText(std::string_view stampDate);

// Rescans "*.?XT" into XmitList/XmitCount, shows the list and lets the user
// pick one.  Reads ReturnCount, ActionWord and PrintingFlag.  On return either
// EscapeFlag is 1 (the main menu has been redrawn) or CurrentReturn holds the
// chosen file's name and Highlight its row (entry + 4).  With PrintingFlag 0
// a file whose return was sent, or whose return file cannot be opened, is
// refused.  Leaves no return file open.
void xmitrec(Program& p);

}  // namespace vantrel
