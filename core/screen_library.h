// The screen library SCREENS.DAT, opened once for the run, and the screen
// helpers every menu shares: the picture, the title bar, the bottom line, the
// help lines and the message routine Continue.
#pragma once

#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

namespace vantrel {

struct Program;

class ScreenLibrary {
 public:
  ScreenLibrary() = default;
  ScreenLibrary(const ScreenLibrary&) = delete;
  ScreenLibrary& operator=(const ScreenLibrary&) = delete;
  ~ScreenLibrary() { Close(); }

  // Opens and checks SCREENS.DAT: it must hold whole 1760-byte records, at
  // least `neededRecords` of them.  Throws StartupFault otherwise.
  void Open(const std::filesystem::path& path, int neededRecords);
  void Close();
  int RecordCount() const { return records_; }
  // Reads record r anew from the file (no cache): 1760 CP437 bytes.  A record
  // outside the file reads as blanks.
  std::string Read(int r) const;

 private:
  std::FILE* file_ = nullptr;
  int records_ = 0;
};

// `OpenScreens`: opens SCREENS.DAT in the working folder.
void OpenScreens(Program& p);

// `ShowScreen(r)`: writes record r from row 1, column 1, filling rows 1-22.
void ShowScreen(Program& p, int r);
// Row 1: the title line centred; row 2: a single line.
void ShowTitleBar(Program& p);
// Row 22: a single line.
void ShowBottomLine(Program& p);
// Rows 24 and 25: the menu help lines ending in `tail`.
void ShowHelpLines(Program& p, std::string_view tail);
// The frame every menu shares, drawn over the menu's own lines: the title
// bar and the bottom line in the normal colour, then the help lines ending
// in `tail` (their colour is left selected).
void ShowMenuFrame(Program& p, std::string_view tail);
// Shows a message on row 24 with "Touch Any Key to Continue" and waits for a key.
void Continue(Program& p, std::string_view message);

}  // namespace vantrel
