// The main menu drawn by the program's own menu code: the one place of the
// tools that knows where that code lives.
#include "core/menu_screen.h"
#include "core/program.h"
#include "tools/vntview/program_drawing.h"

namespace vantrel {

const Screen& ProgramDrawing::MainMenu() {
  Program& p = *program_;
  // A folder holding one return, with room for many more.
  p.st.ReturnCount = 1;
  p.st.FreeBytes = 50'000'000;
  SAYMainMenu(p);
  return p.screen();
}

}  // namespace vantrel
