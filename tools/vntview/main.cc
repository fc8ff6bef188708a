// vntview: shows the compiled data files for review.
//
//   vntview [--dir DIR] screen N     screen record N as UTF-8 text, its fields
//                                    marked with "_", and the list of its fields
//   vntview [--dir DIR] all          every screen record
//   vntview [--dir DIR] field N      the FORM.DAT record of field N
//
// DIR is the folder holding FORM.DAT and SCREENS.DAT: the current folder when
// it has them, else the build's working folder.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "forms/field_param.h"
#include "forms/screen_image.h"
#include "forms/form_table.h"
#include "platform/read_file.h"
#include "platform/cp437.h"
#include "platform/installed_data.h"

namespace fs = std::filesystem;
using namespace vantrel;

namespace {

std::string ReadAll(const fs::path& p) { return ReadWholeFile(p).value_or(std::string()); }

struct Data {
  std::string form, screens;
  int Records() const { return static_cast<int>(form.size() / formdat::kRecordSize); }
  FieldParam Field(int n) const {
    return DecodeFieldParam(std::string_view(form).substr((n - 1) * formdat::kRecordSize,
                                                          formdat::kRecordSize));
  }
  int Screens() const { return static_cast<int>(screens.size() / screensdat::kRecordSize); }
};

// Copy 1's field ranges on screen `record`, with the form they belong to.
struct Use {
  std::string form;
  int first, last, copies, stride;
};

std::vector<Use> UsesOf(int record) {
  std::vector<Use> uses;
  for (const auto& cell : FormTable()) {
    for (int s = 0; s < cell.screenCount; ++s) {
      const auto& sc = cell.screens[static_cast<std::size_t>(s)];
      if (sc.record == record)
        uses.push_back({std::string(cell.title), sc.first, sc.last, cell.copies, cell.stride});
    }
  }
  for (const auto& k : StatementKinds())
    if (k.screen == record)
      uses.push_back({std::string(k.key.substr(1)), StatementFirstField(k, 1),
                      StatementLastField(k, 1), k.copies, k.fieldsPerCopy});
  return uses;
}

void PrintField(const Data& d, int n) {
  FieldParam f = d.Field(n);
  std::printf("%5d  %-11s %-6s row %2d col %2d  type \"%s\"  length %2d  min %2d  bytes %d-%d\n",
              n, f.screenName.c_str(), f.xmitTag.c_str(), f.row, f.col, f.typeCode.c_str(),
              f.length, f.minLength, f.position, f.position + f.length - 1);
}

void ShowScreen(const Data& d, int r) {
  if (r < 1 || r > d.Screens()) {
    std::printf("screen %d is not in SCREENS.DAT (%d records)\n", r, d.Screens());
    return;
  }
  std::string img = d.screens.substr((r - 1) * screensdat::kRecordSize, screensdat::kRecordSize);
  std::vector<Use> uses = UsesOf(r);
  if (!uses.empty() && uses[0].first > 0) {
    for (int n = uses[0].first; n <= uses[0].last && n <= d.Records(); ++n) {
      FieldParam f = d.Field(n);
      for (int k = 0; k < f.length && f.row >= 1 && f.row <= 22; ++k) {
        int c = f.col + k;
        if (c >= 1 && c <= 80) img[static_cast<std::size_t>((f.row - 1) * 80 + c - 1)] = '_';
      }
    }
  }
  std::printf("=== screen %d", r);
  for (const auto& u : uses)
    std::printf("  [%s: fields %d-%d%s]", u.form.c_str(), u.first, u.last,
                u.copies > 1 ? (", " + std::to_string(u.copies) + " copies").c_str() : "");
  std::printf("\n");
  for (std::size_t line = 0; line < screensdat::kLines; ++line)
    std::printf("%2zu |%s|\n", line + 1, Cp437ToUtf8(img.substr(line * 80, 80)).c_str());
  if (!uses.empty() && uses[0].first > 0)
    for (int n = uses[0].first; n <= uses[0].last && n <= d.Records(); ++n) PrintField(d, n);
}

}  // namespace

int main(int argc, char** argv) {
  // The current folder's data files, else those installed with the program,
  // else the build's.
  fs::path dir = fs::exists("FORM.DAT") ? fs::path(".") : InstalledDataFolder().value_or(VANTREL_RUN_DIR);
  int i = 1;
  if (i + 1 < argc && std::string(argv[i]) == "--dir") {
    dir = argv[i + 1];
    i += 2;
  }
  Data d{ReadAll(dir / "FORM.DAT"), ReadAll(dir / "SCREENS.DAT")};
  if (d.form.empty() || d.screens.empty()) {
    std::fprintf(stderr, "vntview: no FORM.DAT/SCREENS.DAT in %s\n", dir.c_str());
    return 1;
  }
  std::string cmd = i < argc ? argv[i] : "";
  if (cmd == "screen" && i + 1 < argc) {
    ShowScreen(d, std::atoi(argv[i + 1]));
  } else if (cmd == "all") {
    for (int r = 1; r <= d.Screens(); ++r) ShowScreen(d, r);
  } else if (cmd == "field" && i + 1 < argc) {
    int n = std::atoi(argv[i + 1]);
    if (n < 1 || n > d.Records()) {
      std::fprintf(stderr, "vntview: FORM.DAT has fields 1-%d\n", d.Records());
      return 1;
    }
    PrintField(d, n);
  } else {
    std::fprintf(stderr, "usage: vntview [--dir DIR] screen N | all | field N\n");
    return 2;
  }
  return 0;
}
