// The program state: the one record of what lives across the actions of a
// run (the lists of returns and transmission files, the form list, the
// clock's tick, the editor's insert mode, the state of a call while it
// runs), with the devices and the open files.  What an action decides
// travels back to its caller as the action's result, never through here.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "core/colours.h"
#include "core/field_params.h"
#include "core/return_file.h"
#include "core/screen_library.h"
#include "platform/one_based.h"
#include "platform/platform.h"

namespace vantrel {

inline constexpr std::string_view kTitleLine = "VANTREL Version 10.1 Release H PC/MS-DOS";

// What one modem call keeps between its steps: the attempt count, the line
// speed the modem reported and the port the user chose.
struct ModemState {
  int AttemptCount = 0;
  int LineSpeed = 1200;
  int PortNumber = 0;  // 1 or 2 once asked
};

struct ProgramState {
  std::string TitleLine{kTitleLine};
  // The one-second tick.
  std::int32_t SecondsCounter = 0;
  bool TickArmed = false;  // the one-second tick runs only while armed
  std::int64_t LastTickMs = 0;
  // A request to end the program (hang-up, termination, interrupt) that came
  // while a field was being edited: the field is stored as on Escape, and the
  // next key read ends the program.
  int TerminateSignal = 0;

  // Directory scan results; entries 1 to 15, at most 5 in use.
  OneBased<std::string, 15> ReturnList;
  int ReturnCount = 0;
  OneBased<std::string, 15> XmitList;
  int XmitCount = 0;
  std::int32_t FreeBytes = 0;

  int InsertMode = 0;  // the field editor's: 0 overwrite, 1 insert, kept from field to field

  // The form list built at start-up (entries 1 to 35).
  OneBased<std::string, 35> FormList;
  int FormCount = 0;
  int FormPad = 0;

  ModemState modem;  // while a call runs
};

// Free bytes on the file system of a folder.
using FreeSpaceProbe = std::function<std::int64_t(const std::filesystem::path&)>;
std::int64_t FileSystemFreeBytes(const std::filesystem::path& dir);

struct Program {
  explicit Program(Platform platform, std::filesystem::path folder = ".")
      : io(platform), dir(std::move(folder)) {}

  Platform io;
  ProgramState st;
  std::filesystem::path dir;  // the working folder
  FieldParamFile fieldParams;
  ScreenLibrary screens;
  ReturnChannel channel{io.files};
  FreeSpaceProbe freeSpace = FileSystemFreeBytes;
  // Data entry's F2, the review of the open return: the program (vnt10/)
  // sets it, as data entry may not call the checks itself.  Given the grid
  // cell of the form being entered, it returns the field to go to, or 0 to
  // go back to the field where F2 was pressed.  Unset, F2 only stores the
  // field.
  std::function<int(Program&, int cell)> reviewReturn;

  Screen& screen() { return io.screen; }
  std::filesystem::path PathOf(std::string_view name) const { return dir / std::string(name); }
};

// --- small procedures every part uses ---------------------------------------

// Shows the screen and reads one key (none when nothing came); while the tick
// is armed, adds the elapsed seconds to SecondsCounter.
Key PollKey(Program& p);
// The one-second tick: armed only during a modem call; each whole second of
// clock time adds 1 to SecondsCounter.
void ArmTick(Program& p);
void DisarmTick(Program& p);
void TickSeconds(Program& p);
// Shows the screen and waits for one key: until one comes when `limitMs` is
// empty, otherwise at most that many milliseconds (none when nothing came).
// While the tick is armed the wait ends at the next whole second at the
// latest, and the seconds are counted; otherwise nothing wakes the program.
Key NextKey(Program& p, std::optional<std::int64_t> limitMs = std::nullopt);
// Waits until a key arrives.
Key WaitKey(Program& p);

void Colour(Program& p, int fg, int bg);
inline void Colour(Program& p, ColourPair c) { Colour(p, c.fg, c.bg); }
void PrintAt(Program& p, int row, int col, std::string_view text);
void Beep(Program& p);
std::string Blanks(std::size_t n);

// Letters a-z to capitals; other characters unchanged.
unsigned char UpperCase(unsigned char c);

}  // namespace vantrel
