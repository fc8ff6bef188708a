// vntview: shows the compiled data files for review, as text or as the
// pictures the colour screen shows.
//
//   vntview [--data DIR] [--return FILE] screen N [--png OUT.png]
//   vntview [--data DIR] [--return FILE] all [--png FOLDER]
//   vntview [--data DIR] [--return FILE] field N
//   vntview [--data DIR] menu [--png OUT.png]
//
// As text, screen N is SCREENS.DAT record N as UTF-8 with the fields of its
// first form marked "_" (or holding the return's values), then the list of
// those fields; all is every record so.  With --png the screen is drawn as
// data entry shows it (program_drawing.h, screen_picture.h); all --png draws
// every data-entry screen of every form into FOLDER, one picture each named
// by form and screen (1040-1.png, sched-b-2.png, w2-1.png).
//
// DIR is the folder holding FORM.DAT and SCREENS.DAT: the current folder when
// it has them, else the data files installed with the program
// (platform/installed_data.h), else the build's working folder.  Exit
// status: 0 done, 1 the files cannot be used or the number names nothing, 2
// a wrong argument.
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/startup_fault.h"
#include "forms/screen_image.h"
#include "platform/cp437.h"
#include "platform/installed_data.h"
#include "tools/vntview/entry_screens.h"
#include "tools/vntview/program_drawing.h"
#include "tools/vntview/screen_picture.h"

namespace fs = std::filesystem;
using namespace vantrel;

namespace {

constexpr int kDone = 0, kCannot = 1, kWrongArgument = 2;

constexpr const char* kUsage =
    "usage: vntview [--data DIR] [--return FILE] screen N [--png OUT.png]\n"
    "       vntview [--data DIR] [--return FILE] all [--png FOLDER]\n"
    "       vntview [--data DIR] [--return FILE] field N\n"
    "       vntview [--data DIR] menu [--png OUT.png]\n"
    "       vntview --help | --version\n"
    "  screen N  SCREENS.DAT record N as text, its fields marked \"_\", and its fields;\n"
    "            with --png a picture of it as data entry shows it\n"
    "  all       every record as text; with --png a picture of every data-entry\n"
    "            screen of every form in FOLDER, named by form and screen (1040-1.png)\n"
    "  field N   the FORM.DAT record of field N\n"
    "  menu      the main menu\n"
    "  --data DIR     the folder of FORM.DAT and SCREENS.DAT (default: the current\n"
    "                 folder when it has them, else those installed with vntview,\n"
    "                 else the build's working folder)\n"
    "  --return FILE  the fields hold the values of this return file\n";

int WrongArgument(const std::string& message = {}) {
  if (!message.empty()) std::fprintf(stderr, "vntview: %s\n", message.c_str());
  std::fputs(kUsage, stderr);
  return kWrongArgument;
}

int Cannot(const std::string& message) {
  std::fprintf(stderr, "vntview: %s\n", message.c_str());
  return kCannot;
}

// A whole number written as digits, with a minus sign in front or not;
// nothing else.  A number too large for an int comes back as the largest.
std::optional<int> WholeNumber(std::string_view text) {
  std::string_view digits = text.substr(!text.empty() && text[0] == '-' ? 1 : 0);
  if (digits.empty()) return std::nullopt;
  for (char c : digits)
    if (c < '0' || c > '9') return std::nullopt;
  long long value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error == std::errc::result_out_of_range) value = text[0] == '-' ? -1 : 1LL << 40;
  if (value > 1'000'000'000LL) value = 1'000'000'000LL;
  if (value < -1'000'000'000LL) value = -1'000'000'000LL;
  return static_cast<int>(value);
}

struct Options {
  std::optional<std::string> data, returnFile, png;
  std::vector<std::string> words;  // the command and its number
};

// The field text of the text view: the value, or "_" where it holds nothing.
std::string MarkedValue(const std::string& value, std::size_t length) {
  std::string shown = value;
  while (!shown.empty() && (shown.back() == ' ' || shown.back() == '\0')) shown.pop_back();
  shown.resize(length, '_');
  return shown;
}

void PrintField(const ProgramDrawing& d, int n, bool withValue) {
  const FieldParam& f = d.Fields().Read(n);
  std::printf("%5d  %-11s %-6s row %2d col %2d  type \"%s\"  length %2d  min %2d  bytes %d-%d\n",
              n, f.screenName.c_str(), f.xmitTag.c_str(), f.row, f.col, f.typeCode.c_str(),
              f.length, f.minLength, f.position, f.position + f.length - 1);
  if (withValue) {
    std::string value = d.FieldValue(n);
    while (!value.empty() && value.back() == ' ') value.pop_back();
    std::printf("       value \"%s\"\n", Cp437ToUtf8(value).c_str());
  }
}

// The uses of a record by the forms: every form screen showing it.
std::vector<const EntryScreen*> UsesOf(int r) {
  std::vector<const EntryScreen*> uses;
  for (const EntryScreen& e : EntryScreens())
    if (e.record == r) uses.push_back(&e);
  return uses;
}

void ShowScreenText(const ProgramDrawing& d, int r) {
  std::string img = d.ScreenImage(r);
  const std::vector<const EntryScreen*> uses = UsesOf(r);
  const EntryScreen* first = uses.empty() ? nullptr : uses[0];
  const int records = d.Fields().RecordCount();
  if (first && first->first > 0) {
    for (int n = first->first; n <= first->last && n <= records; ++n) {
      const FieldParam& f = d.Fields().Read(n);
      if (f.row < 1 || f.row > 22 || f.length <= 0) continue;
      const std::string shown = MarkedValue(d.FieldValue(n), static_cast<std::size_t>(f.length));
      for (int k = 0; k < f.length; ++k) {
        const int c = f.col + k;
        if (c >= 1 && c <= 80) img[static_cast<std::size_t>((f.row - 1) * 80 + c - 1)] = shown[static_cast<std::size_t>(k)];
      }
    }
  }
  std::printf("=== screen %d", r);
  for (const EntryScreen* u : uses)
    std::printf("  [%s: fields %d-%d%s]", u->title.c_str(), u->first, u->last,
                u->copies > 1 ? (", " + std::to_string(u->copies) + " copies").c_str() : "");
  std::printf("\n");
  for (std::size_t line = 0; line < screensdat::kLines; ++line)
    std::printf("%2zu |%s|\n", line + 1, Cp437ToUtf8(img.substr(line * 80, 80)).c_str());
  if (first && first->first > 0)
    for (int n = first->first; n <= first->last && n <= records; ++n) PrintField(d, n, false);
}

void ShowModelText(const Screen& s) {
  for (int row = 1; row <= Screen::kRows; ++row)
    std::printf("%2d |%s|\n", row, Cp437ToUtf8(s.RowText(row)).c_str());
}

// The picture of record r: its first form's data-entry screen, or the bare
// record when no form shows it.
const Screen& DrawRecord(ProgramDrawing& d, int r) {
  if (const EntryScreen* e = FirstUseOf(r)) return d.DataEntry(*e);
  return d.Record(r);
}

bool WritePicture(const ScreenPainter& painter, const Screen& s, const fs::path& out) {
  std::string reason;
  if (!WritePalettePng(painter.Paint(s), out, &reason)) {
    Cannot("cannot write " + out.string() + ": " + reason);
    return false;
  }
  std::printf("%s\n", out.c_str());
  return true;
}

int Run(const Options& o) {
  const std::string& command = o.words[0];
  const bool hasNumber = command == "screen" || command == "field";
  if (command != "screen" && command != "field" && command != "all" && command != "menu")
    return WrongArgument("no command \"" + command + "\"");
  if (o.words.size() != (hasNumber ? 2u : 1u)) return WrongArgument();
  if (command == "field" && o.png) return WrongArgument("a field has no picture");
  if (command == "menu" && o.returnFile) return WrongArgument("the main menu shows no return");
  std::optional<int> number;
  if (hasNumber) {
    number = WholeNumber(o.words[1]);
    if (!number) return WrongArgument("the " + command + " number must be a whole number, not \"" + o.words[1] + "\"");
  }

  fs::path dir;
  std::error_code ec;
  if (o.data) {
    dir = *o.data;
    if (!fs::is_directory(dir, ec))
      return Cannot(*o.data + ": " + (fs::exists(dir, ec) ? "not a folder" : "no such folder"));
  } else {
    // The current folder's data files, else those installed with the
    // program, else the build's.
    dir = fs::exists("FORM.DAT", ec) ? fs::path(".") : InstalledDataFolder().value_or(VANTREL_RUN_DIR);
  }
  std::optional<ProgramDrawing> drawing;
  try {
    drawing.emplace(dir);
  } catch (const StartupFault& fault) {
    return Cannot(std::string(fault.what()) + " (in the folder " + dir.string() + ")");
  }
  ProgramDrawing& d = *drawing;
  if (o.returnFile) {
    const std::string why = d.ShowReturn(*o.returnFile);
    if (!why.empty()) return Cannot("cannot show the return " + *o.returnFile + ": " + why);
  }

  if (command == "field") {
    const int records = d.Fields().RecordCount();
    if (*number < 1 || *number > records)
      return Cannot("there is no field " + o.words[1] + ": FORM.DAT has fields 1-" + std::to_string(records));
    PrintField(d, *number, o.returnFile.has_value());
    return kDone;
  }
  if (command == "screen" && (*number < 1 || *number > d.ScreenRecords()))
    return Cannot("there is no screen " + o.words[1] + ": SCREENS.DAT has screens 1-" +
                  std::to_string(d.ScreenRecords()));

  if (!o.png) {
    if (command == "screen") ShowScreenText(d, *number);
    if (command == "all")
      for (int r = 1; r <= d.ScreenRecords(); ++r) ShowScreenText(d, r);
    if (command == "menu") ShowModelText(d.MainMenu());
    return std::fflush(stdout) == 0 ? kDone : Cannot("cannot write the output");
  }

  const fs::path out = *o.png;
  const ScreenPainter painter;
  if (command == "all") {
    if (fs::exists(out, ec) && !fs::is_directory(out, ec)) return Cannot(out.string() + ": not a folder");
    fs::create_directories(out, ec);
    if (ec) return Cannot("cannot make the folder " + out.string() + ": " + ec.message());
    for (const EntryScreen& e : EntryScreens())
      if (!WritePicture(painter, d.DataEntry(e), out / (e.PictureName() + ".png"))) return kCannot;
    return kDone;
  }
  const Screen& s = command == "menu" ? d.MainMenu() : DrawRecord(d, *number);
  return WritePicture(painter, s, out) ? kDone : kCannot;
}

}  // namespace

int main(int argc, char** argv) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    auto value = [&](std::optional<std::string>& into) {
      if (into || i + 1 >= argc) return false;
      into = argv[++i];
      return true;
    };
    if (arg == "--help") {
      std::fputs(kUsage, stdout);
      return kDone;
    }
    if (arg == "--version") {
      std::puts("vntview (Vantrel) 10.1");
      return kDone;
    }
    if (arg == "--data" || arg == "--dir") {
      if (arg == "--dir") return WrongArgument("the folder is given with --data DIR");
      if (!value(o.data)) return WrongArgument();
    } else if (arg == "--return") {
      if (!value(o.returnFile)) return WrongArgument();
    } else if (arg == "--png") {
      if (!value(o.png)) return WrongArgument();
    } else if (arg.size() > 1 && arg[0] == '-' && !WholeNumber(arg)) {
      return WrongArgument("no option \"" + std::string(arg) + "\"");
    } else {
      o.words.emplace_back(arg);
    }
  }
  if (o.words.empty()) return WrongArgument();
  return Run(o);
}
