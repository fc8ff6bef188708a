// Screen library and screen helpers.  See screen_library.h.
#include "core/screen_library.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "core/colours.h"
#include "core/program.h"
#include "forms/screen_image.h"
#include "core/startup_fault.h"
#include "forms/form_table.h"
#include "platform/read_file.h"

namespace vantrel {

// The members are set only after every check has passed, so each throw leaves the library closed
// with no records.
void ScreenLibrary::Open(const std::filesystem::path& path, int neededRecords) {
  Close();
  const std::string name = path.filename().string();
  FileRefusal refusal;
  const int fd = OpenRegularFile(path, O_RDONLY, screensdat::kFileBound, &refusal);
  if (fd < 0)
    throw StartupFault(name + ": the screen library cannot be opened: " +
                       (refusal.notRegular ? std::string("it is not a file") : refusal.reason) + ".");
  struct stat st {};
  if (::fstat(fd, &st) != 0) {
    // The error number is copied first because close may change it.
    const int err = errno;
    ::close(fd);
    throw StartupFault(name + ": the screen library cannot be opened: " + std::strerror(err) + ".");
  }
  // From here the stream owns the descriptor, so later failures close the stream and not the
  // descriptor.
  std::FILE* f = ::fdopen(fd, "rb");
  if (!f) {
    ::close(fd);
    throw StartupFault(name + ": the screen library cannot be opened: " + std::strerror(errno) + ".");
  }
  const long size = static_cast<long>(st.st_size);
  if (size <= 0) {
    std::fclose(f);
    throw StartupFault(name + ": the screen library is empty.");
  }
  // Only whole records are accepted: 3520 bytes are two screens, while 3000 bytes leave 1240 over
  // and are refused.
  if (size % static_cast<long>(screensdat::kRecordSize) != 0) {
    std::fclose(f);
    throw StartupFault(name + ": the file is truncated (" + std::to_string(size) +
                       " bytes is not a whole number of 1760-byte screens).");
  }
  int records = static_cast<int>(size / static_cast<long>(screensdat::kRecordSize));
  // More screens than needed are accepted; only too few stop the start-up.
  if (records < neededRecords) {
    std::fclose(f);
    throw StartupFault(name + ": the file holds " + std::to_string(records) +
                       " screens; the forms need " + std::to_string(neededRecords) + ".");
  }
  file_ = f;
  records_ = records;
}

void ScreenLibrary::Close() {
  if (file_) std::fclose(file_);
  file_ = nullptr;
  // With the count at zero, Read gives blank screens until the library is opened again.
  records_ = 0;
}

std::string ScreenLibrary::Read(int r) const {
  std::string rec(screensdat::kRecordSize, ' ');
  if (!file_ || r < 1 || r > records_) return rec;
  // Records count from 1, so record 3 starts at byte 3520.
  std::fseek(file_, static_cast<long>(r - 1) * static_cast<long>(screensdat::kRecordSize),
             SEEK_SET);
  std::size_t got = std::fread(rec.data(), 1, rec.size(), file_);
  // The file may have become shorter since it was checked; callers still get a full 1760 bytes,
  // with blanks for what was not read.
  if (got < rec.size()) std::fill(rec.begin() + static_cast<long>(got), rec.end(), ' ');
  return rec;
}

namespace {
// The highest screen record the form table names.
int HighestScreen() {
  // Starts at 2, so the library must hold at least two screens whatever the tables name.
  int high = 2;
  for (const auto& cell : FormTable())
    for (int s = 0; s < cell.screenCount; ++s)
      high = std::max(high, cell.screens[static_cast<std::size_t>(s)].record);
  for (const auto& k : StatementKinds()) high = std::max(high, k.screen);
  return high;
}
}  // namespace

// The number of screens required comes from the form and statement tables, so a table entry naming
// a higher record also raises what the file must hold.
void OpenScreens(Program& p) { p.screens.Open(p.PathOf("SCREENS.DAT"), HighestScreen()); }

void ShowScreen(Program& p, int r) { PrintAt(p, 1, 1, p.screens.Read(r)); }

void ShowTitleBar(Program& p) {
  const std::string& title = p.st.TitleLine;
  // A title of 40 characters gets 20 blanks before it, one of 41 gets 19. A title wider than the
  // row gives a negative lead, which is raised to 0 before it becomes an unsigned count.
  int lead = (80 - static_cast<int>(title.size())) / 2;
  PrintAt(p, 1, 1, Blanks(static_cast<std::size_t>(std::max(lead, 0))) + title);
  // Byte C4 is the single horizontal line in code page 437.
  PrintAt(p, 2, 1, std::string(80, '\xC4'));
}

void ShowBottomLine(Program& p) { PrintAt(p, 22, 1, std::string(80, '\xC4')); }

void ShowHelpLines(Program& p, std::string_view tail) {
  // The key names stand out in the bright colour, so each line is printed in pieces with the
  // colour set before each one.
  Colour(p, colours::kHelp);
  PrintAt(p, 24, 1, "Use Cursor Keys to Highlight Option then Press ");
  Colour(p, colours::kBright);
  p.screen().Print("Enter/Return");
  Colour(p, colours::kHelp);
  PrintAt(p, 25, 1, "Or Press ");
  Colour(p, colours::kBright);
  p.screen().Print("ESCAPE ");
  Colour(p, colours::kHelp);
  p.screen().Print(tail);
}

void ShowMenuFrame(Program& p, std::string_view tail) {
  Colour(p, colours::kNormal);
  ShowTitleBar(p);
  ShowBottomLine(p);
  ShowHelpLines(p, tail);
}

void Continue(Program& p, std::string_view message) {
  Colour(p, colours::kWarning);
  // Both rows are blanked first, since a message shorter than the help lines would leave their
  // ends showing.
  PrintAt(p, 24, 1, Blanks(79));
  PrintAt(p, 25, 1, Blanks(79));
  PrintAt(p, 24, 1, message);
  Colour(p, colours::kNotice);
  PrintAt(p, 25, 1, "Touch Any Key to Continue");
  // Selected before the wait, so that the rows are blanked in this colour afterwards and the
  // caller goes on with it.
  Colour(p, colours::kPlain);
  // Only a key pressed once the message is on the screen dismisses it: keys
  // typed ahead before it appeared are dropped, or a quick typist would
  // never see why a character was refused.  They are dropped before the
  // message is shown, so that a key pressed as soon as it shows is kept.
  p.io.keyboard.DiscardTypeAhead();
  p.io.display.Present(p.io.screen);
  // The wait goes through NextKey, which throws when a stop request has been noted; the rows below
  // are then not cleared.
  WaitKey(p);
  PrintAt(p, 24, 1, Blanks(message.size() + 1));
  // 30 blanks cover the 25 characters of the prompt. The cleared rows reach the display the next
  // time the screen is presented.
  PrintAt(p, 25, 1, Blanks(30));
}

}  // namespace vantrel
