// The start-up sequence of VNT10.
#include "checks/review_screen.h"
#include "core/colours.h"
#include "core/directory_scan.h"
#include "core/field_params.h"
#include "vnt10/main_menu.h"
#include "core/program.h"
#include "core/return_file.h"
#include "modem/customer_details.h"

namespace vantrel {
namespace {

// Brings the program from a cleared screen to the main menu and closes it down afterwards. The
// screens are opened before the first title is drawn, and the field parameters and lists are
// loaded behind the second title. Control then stays in MainMenu until the user leaves, and the
// return, parameter and screen files are closed in turn.
constexpr std::int64_t kTitleWaitMs = 45000;

void ShowTitle(Program& p, int record) {
  ShowScreen(p, record);
  PrintAt(p, 5, 13, Blanks(4) + p.st.TitleLine + Blanks(4));
}

// Waits until a key is pressed or 45 seconds have passed.
void WaitForKeyOrTimeout(Program& p) {
  const std::int64_t start = p.io.clock.MonotonicMs();
  // The time left is worked out again on each pass, so a NextKey that comes back early without a
  // key does not end the wait: after 10000 ms the next call gets 35000.
  for (std::int64_t waited = 0; waited < kTitleWaitMs;
       waited = p.io.clock.MonotonicMs() - start) {
    if (!NextKey(p, kTitleWaitMs - waited).IsNone()) return;
  }
}

}  // namespace

void RemoveLeftovers(const std::filesystem::path& dir, FileSystem& files) {
  RemoveStaleCustomerFiles(dir, files);
  RemoveLeftoverTemporaries(dir, files);
}

void Startup(Program& p) {
  RemoveLeftovers(p.dir, p.io.files);
  ProgramState& st = p.st;
  // The state is reset before ListReturns and LoadFormList run, so nothing they record is wiped.
  st = ProgramState{};
  Colour(p, colours::kPlain);
  p.screen().Clear();

  OpenScreens(p);
  Colour(p, colours::kNormal);
  ShowTitle(p, 1);
  PrintAt(p, 23, 1, "Touch a key to Continue, or Wait 45 Seconds.");
  WaitForKeyOrTimeout(p);
  p.screen().Clear();
  ShowTitle(p, 2);

  OpenFieldParams(p);
  ListReturns(p);
  Colour(p, colours::kNotice);
  PrintAt(p, 24, 1, "Loading Field Parameters. ");
  Colour(p, colours::kBlinking);
  p.screen().Print("Please Wait. . .");
  Colour(p, colours::kPlain);
  LoadFormList(p);
  st.InsertMode = 0;
  Continue(p, "");
  p.screen().Clear();

  // F2 in data entry reviews the return with the checks.
  p.reviewReturn = ReviewOpenReturn;
  MainMenu(p);

  CloseReturn(p);
  p.fieldParams.Close();
  p.screens.Close();
  Colour(p, colours::kPlain);
  p.screen().Clear();
}

}  // namespace vantrel
