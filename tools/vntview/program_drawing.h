// The program's screens drawn by its own code: a Program on devices that
// only hold a screen model, with the data files of a working folder open,
// and the same procedures VNT10 calls to draw a data-entry screen or the
// main menu.  What the model holds afterwards is what VNT10 shows at that
// point; a picture made of it cannot drift from the program.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "core/field_params.h"
#include "platform/screen.h"
#include "tools/vntview/entry_screens.h"

namespace vantrel {

struct Program;
class StillPlatform;

class ProgramDrawing {
 public:
  // Opens FORM.DAT and SCREENS.DAT of `dataDir` as VNT10's start-up does;
  // throws StartupFault, naming the file and the fault, when one cannot be
  // used.
  explicit ProgramDrawing(const std::filesystem::path& dataDir);
  ~ProgramDrawing();
  ProgramDrawing(const ProgramDrawing&) = delete;
  ProgramDrawing& operator=(const ProgramDrawing&) = delete;

  // The screens show the values of return file `file` from now on.  The
  // file is read once and never written.  Empty on success, else why the
  // file cannot be shown.
  std::string ShowReturn(const std::filesystem::path& file);

  const FieldParamFile& Fields() const;
  int ScreenRecords() const;
  // The 1760 CP437 characters of SCREENS.DAT record r.
  std::string ScreenImage(int r) const;
  // The value field n holds (blanks without a return).
  std::string FieldValue(int n) const;

  // Screen `e` as SAY draws it, with a statement's extra text; then every
  // field of the screen in the colours of the field being edited, so that
  // the picture shows where each field lies and how long it is.
  const Screen& DataEntry(const EntryScreen& e);
  // Record r as ShowScreen draws it in the screens' colour, with nothing
  // over it (the title screens, the unused records).
  const Screen& Record(int r);
  // The main menu of a folder with one return, as SAYMainMenu draws it.
  const Screen& MainMenu();

 private:
  void MarkFields(int first, int last);

  std::unique_ptr<StillPlatform> devices_;
  std::unique_ptr<Program> program_;
  std::filesystem::path copy_;  // the private copy of the return shown, if any
};

// The first data-entry screen that shows record r (the one the text view
// lists first), or nullptr when no form uses the record.
const EntryScreen* FirstUseOf(int r);

}  // namespace vantrel
