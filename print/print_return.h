// "4) Print a Return + 8453": the print job of the chosen transmission file
// run for the main menu, with its progress on row 23 and the printing error
// handler that turns a fault into its message, waits for a key and goes
// back to the menu.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "print/print_fault.h"

namespace vantrel {

struct Program;

// `PrintReturn`: prints the return of transmission file `xmitName` (the
// return file beside it gives Form 8453 its values).  Leaves the printer
// closed; the menu closes the return file.  True when the whole job reached
// the printer.
bool PrintReturn(Program& p, std::string_view xmitName);

namespace print {

// The handler's message of an error number and the row it stands on.
struct PrintErrorText {
  int row;
  std::string text;
};
PrintErrorText PrintErrorMessage(int number);
// True when the job stopped because the settings file cannot be used: the
// fault's detail is then the whole message (the file, the line, what is
// wrong), and it has no number or device message of its own.
bool IsSettingsFault(const PrintFault& fault);

// The fault a print stops on when the return file beside the transmission
// file could not be opened, for `reason` (missing, damaged, unreadable):
// "Cannot open the return file 12345678.9RT: damaged: 1000 bytes, not
// 66975." under error 53 or 75.
PrintFault ReturnOpenFault(const std::filesystem::path& path, std::string_view reason);

// The printing error handler: the message in colour 12 on 0 (the colour is
// left so), a beep, "Touch any key to return to the main menu.", one key,
// rows 23 and 24 blanked.  A fault without a message of its own shows its
// detail on the row under the message; a device message has its detail
// (the printer's path and the system's reason) on row 25.
void ShowPrintError(Program& p, const PrintFault& fault);

}  // namespace print
}  // namespace vantrel
