// The program's screens drawn by its own code.  See program_drawing.h.
#include "tools/vntview/program_drawing.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "core/program.h"
#include "core/return_file.h"
#include "core/screen_library.h"
#include "entry/data_entry.h"
#include "forms/form_table.h"
#include "forms/return_layout.h"
#include "forms/screen_image.h"
#include "platform/read_file.h"
#include "tools/vntview/still_platform.h"

namespace vantrel {

namespace fs = std::filesystem;

// The devices are declared before the program, so they exist when Get() is called and are
// destroyed after the Program built on them.
ProgramDrawing::ProgramDrawing(const fs::path& dataDir)
    : devices_(std::make_unique<StillPlatform>()),
      program_(std::make_unique<Program>(devices_->Get(), dataDir)) {
  OpenFieldParams(*program_);
  OpenScreens(*program_);
}

// The return is closed before its copy is removed. The error code overload keeps a failed removal
// from throwing out of the destructor.
ProgramDrawing::~ProgramDrawing() {
  CloseReturn(*program_);
  if (!copy_.empty()) {
    std::error_code ignored;
    fs::remove(copy_, ignored);
  }
}

// A file refused by the checks before CloseReturn leaves the return shown until then in place; a
// failure after it leaves that return closed.
std::string ProgramDrawing::ShowReturn(const fs::path& file) {
  std::error_code ec;
  if (!fs::is_regular_file(file, ec))
    return ec ? ec.message() : fs::exists(file, ec) ? "not a file" : "No such file or directory";
  std::string reason;
  std::optional<std::string> bytes = ReadWholeFile(file, &reason);
  if (!bytes) return reason;
  if (bytes->size() != returnfile::kFileSize)
    return "not a return file (" + std::to_string(bytes->size()) + " bytes; a return file has " +
           std::to_string(returnfile::kFileSize) + ")";
  // The program reads fields through an open return file; it gets a private
  // copy, so that nothing it does can reach the preparer's file.
  CloseReturn(*program_);
  // Removed only once the program has closed it. Clearing the name then keeps a failure below from
  // leaving a stale path for the destructor.
  if (!copy_.empty()) fs::remove(copy_, ec);
  copy_.clear();
  std::string name = (fs::temp_directory_path(ec) / "vntview-XXXXXX").string();
  // mkstemp writes the chosen name over the X's in the string itself and creates the file, so the
  // name is usable only after this call.
  const int fd = ::mkstemp(name.data());
  if (fd < 0) return std::string("no room for a copy: ") + std::strerror(errno);
  // Noted before the first write, so that a half-written copy is still removed by the next call or
  // the destructor.
  copy_ = name;
  std::size_t written = 0;
  while (written < bytes->size()) {
    const ssize_t n = ::write(fd, bytes->data() + written, bytes->size() - written);
    // An interrupted write is tried again, and a short one carries on from where it stopped.
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    written += static_cast<std::size_t>(n);
  }
  // Taken before close, which may change errno. EIO stands in when the copy is short but errno is
  // 0.
  const int writeError = written == bytes->size() ? 0 : errno ? errno : EIO;
  ::close(fd);
  if (writeError) return std::string("no room for a copy: ") + std::strerror(writeError);
  if (!program_->channel.Open(copy_)) return program_->channel.FailReason();
  return {};
}

const FieldParamFile& ProgramDrawing::Fields() const { return program_->fieldParams; }

int ProgramDrawing::ScreenRecords() const { return program_->screens.RecordCount(); }

std::string ProgramDrawing::ScreenImage(int r) const { return program_->screens.Read(r); }

std::string ProgramDrawing::FieldValue(int n) const { return ReadField(*program_, n); }

// The result refers to the program's one screen, which Record and MainMenu draw on too, so a
// caller must use it before the next drawing.
const Screen& ProgramDrawing::DataEntry(const EntryScreen& e) {
  Program& p = *program_;
  // Copy 1 of the form, as the form grid hands it to data entry; a
  // statement's screen shows its own texts with it.
  SAY(p, FormTable()[static_cast<std::size_t>(e.cell - 1)], 1, e.screen);
  // Marking comes after SAY because it recolours the text already on the screen. A screen whose
  // first field is 0 has none to mark.
  if (e.first > 0) MarkFields(e.first, e.last);
  return p.screen();
}

const Screen& ProgramDrawing::Record(int r) {
  Program& p = *program_;
  Colour(p, colours::kNormal);
  p.screen().Clear();
  ShowScreen(p, r);
  // The plain colour is set again at the end, as in MarkFields, so that later drawing does not
  // start in this one.
  Colour(p, colours::kPlain);
  return p.screen();
}

void ProgramDrawing::MarkFields(int first, int last) {
  Screen& s = program_->screen();
  s.SetColour(colours::kEditing.fg, colours::kEditing.bg);
  for (int f = first; f <= last; ++f) {
    const FieldParam& fp = ReadFieldParam(*program_, f);
    // A field off the picture is not drawn by SAY either.
    if (fp.row < 1 || fp.row > static_cast<int>(screensdat::kLines) || fp.col < 1 ||
        fp.col > Screen::kCols || fp.length <= 0)
      continue;
    // The field's last column, cut at the screen's edge: with 80 columns, a field of length 10 at
    // column 75 would end at 84 and is marked up to 80.
    const int end = std::min(fp.col + fp.length - 1, Screen::kCols);
    s.PrintAt(fp.row, fp.col, s.RowText(fp.row, fp.col, end));
  }
  s.SetColour(colours::kPlain.fg, colours::kPlain.bg);
}

const EntryScreen* FirstUseOf(int r) {
  for (const EntryScreen& e : EntryScreens())
    if (e.record == r) return &e;
  return nullptr;
}

}  // namespace vantrel
