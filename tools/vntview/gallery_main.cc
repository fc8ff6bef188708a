// vntgallery: draws the pictures of the documentation again (gallery.h).
//
//   vntgallery --data DIR --sources SRCDIR
//       Writes SRCDIR/docs/screens/ (one picture per data-entry screen, the
//       index page README.md and the record SOURCES) and the README's
//       pictures SRCDIR/docs/main-menu.png and SRCDIR/docs/form-1040.png,
//       drawn with FORM.DAT and SCREENS.DAT of DIR.
//   vntgallery --data DIR --example-return FILE
//       Writes the example return of the filled Form 1040 screen as a
//       return file (for the picture of its printout).
//   vntgallery --grey IN.png OUT.png
//       Writes the grey picture IN (a printed sheet) in eight greys, as a
//       palette PNG.
//
// The build target "pictures" runs it.  Exit status 0 done, 1 a file cannot
// be used or written, 2 wrong arguments.
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/startup_fault.h"
#include "tools/vntview/gallery.h"
#include "tools/vntview/grey_picture.h"
#include "tools/vntview/program_drawing.h"
#include "tools/vntview/screen_picture.h"

namespace fs = std::filesystem;
using namespace vantrel;

namespace {

int Usage() {
  std::fputs("usage: vntgallery --data DIR --sources SRCDIR\n"
             "       vntgallery --data DIR --example-return FILE\n"
             "       vntgallery --grey IN.png OUT.png\n",
             stderr);
  return 2;
}

int Fail(const std::string& message) {
  std::fprintf(stderr, "vntgallery: %s\n", message.c_str());
  return 1;
}

bool WriteText(const fs::path& file, const std::string& text, std::string* reason) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << text;
  out.close();
  if (!out) *reason = "cannot write " + file.string();
  return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 4 && std::string_view(argv[1]) == "--grey") {
    std::string reason;
    std::optional<PaletteImage> grey = ReadAsGreySteps(argv[2], 8, &reason);
    if (!grey) return Fail(std::string(argv[2]) + ": " + reason);
    if (!WritePalettePng(*grey, argv[3], &reason)) return Fail(std::string(argv[3]) + ": " + reason);
    return 0;
  }
  std::optional<std::string> data, sources, example;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    std::optional<std::string>* into = arg == "--data"             ? &data
                                       : arg == "--sources"        ? &sources
                                       : arg == "--example-return" ? &example
                                                                   : nullptr;
    if (!into || into->has_value() || i + 1 >= argc) return Usage();
    *into = argv[++i];
  }
  if (!data || sources.has_value() == example.has_value()) return Usage();

  std::optional<ProgramDrawing> drawing;
  try {
    drawing.emplace(*data);
  } catch (const StartupFault& fault) {
    return Fail(std::string(fault.what()) + " (in the folder " + *data + ")");
  }
  std::string reason;
  if (example) {
    if (!WriteExampleReturn(*drawing, *example, &reason)) return Fail(*example + ": " + reason);
    return 0;
  }

  const fs::path docs = fs::path(*sources) / "docs";
  std::error_code ec;
  fs::create_directories(docs / "screens", ec);
  if (ec) return Fail("cannot make " + (docs / "screens").string() + ": " + ec.message());
  // The old pictures go first, so that a screen no form has any more leaves
  // no picture behind.
  for (const auto& entry : fs::directory_iterator(docs / "screens", ec))
    if (entry.path().extension() == ".png") fs::remove(entry.path(), ec);

  const fs::path example1040 = fs::temp_directory_path(ec) / ("vntgallery-" + std::to_string(::getpid()) + ".RT");
  if (!WriteExampleReturn(*drawing, example1040, &reason)) return Fail(example1040.string() + ": " + reason);
  std::vector<std::pair<std::string, std::string>> pictures;
  bool ok = true;
  {
    const ScreenPainter painter;
    try {
      DrawDocPictures(*drawing, example1040, [&](const std::string& file, const Screen& s) {
        if (!ok) return;
        pictures.emplace_back(file, ScreenDigest(s));
        ok = WritePalettePng(painter.Paint(s), docs / file, &reason);
        if (!ok) reason = (docs / file).string() + ": " + reason;
      });
    } catch (const std::runtime_error& e) {
      ok = false;
      reason = e.what();
    }
  }
  fs::remove(example1040, ec);
  if (!ok) return Fail(reason);
  if (!WriteText(docs / "screens/README.md", GalleryIndex(), &reason) ||
      !WriteText(docs / "screens/SOURCES", RecordText(RecordLines(*sources, pictures)), &reason))
    return Fail(reason);
  std::printf("%zu pictures in %s\n", pictures.size(), docs.c_str());
  return 0;
}
