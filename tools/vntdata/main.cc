// vntdata: the data compiler of the form data set.
//
//   vntdata compile <data dir> <output dir>
//       Builds FORM.DAT, SCREENS.DAT, 8453.dat and vntguide.doc.  Any fault
//       stops the build with messages naming the source file and line; the
//       output files are replaced only when everything compiled.
//   vntdata check <file.scr>...
//       Checks some screen sources on their own (a data set in progress) and
//       prints the bytes each complete form takes in the return file.
//   vntdata show <file.scr> <screen>
//       Shows one screen as compiled: the picture with a column ruler, and its
//       fields with their field numbers in every use.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>

#include "forms/form_table.h"
#include "platform/cp437.h"
#include "tools/tool_options.h"
#include "tools/vntdata/data_set.h"
#include "tools/vntdata/screen_source.h"
#include "tools/vntdata/text_sources.h"

namespace fs = std::filesystem;
using namespace vantrel;
using namespace vantrel::data;

namespace {

int Report(const Problems& problems) {
  // Standard output is buffered and standard error is not, so what Check has printed must go out
  // first to stand above the messages when both reach one terminal.
  std::fflush(stdout);
  for (const auto& m : problems.messages) std::cerr << m << "\n";
  std::cerr << problems.messages.size() << " problem(s)\n";
  return 1;
}

bool WriteAtomically(const fs::path& path, const std::string& bytes) {
  // The temporary file lies in the same folder as its target, so the rename stays within one file
  // system.
  fs::path tmp = path;
  tmp += ".tmp";
  {
    // The inner block closes the stream before the rename, so that the bytes still in its buffer
    // reach the temporary file first.
    std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
    if (!out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()))) return false;
  }
  std::error_code ec;
  fs::rename(tmp, path, ec);
  return !ec;
}

// The map holds pointers into the vector, so the vector must outlive it and must not grow once the
// map is made. Of two screens with one number the first stays in the map, and the message stands
// at the later one and names the place of the first.
ScreenMap Index(const std::vector<SourceScreen>& screens, Problems& problems) {
  ScreenMap map;
  for (const auto& sc : screens) {
    auto [it, fresh] = map.emplace(sc.record, &sc);
    if (!fresh)
      problems.Add(sc.pos, "screen " + std::to_string(sc.record) + " is also defined at " +
                               it->second->pos.Describe());
  }
  return map;
}

void PrintBytes(const std::vector<FormBytes>& bytes) {
  int total = 0;
  for (const auto& fb : bytes) {
    // A form with a screen not at hand has only a partial sum, so it is neither listed nor added
    // to the total.
    if (!fb.complete) continue;
    std::printf("  %-14s %6d bytes\n", fb.form.c_str(), fb.bytes);
    total += fb.bytes;
  }
  std::printf("  %-14s %6d bytes (of 66889 for all forms)\n", "complete forms", total);
}

// Problems are collected across all the sources before the run gives up, so one run shows as many
// faults as it can. No output is touched until the list is known to be empty.
int Compile(const fs::path& dataDir, const fs::path& outDir) {
  Problems problems;
  std::vector<fs::path> files;
  for (const auto& e : fs::directory_iterator(dataDir / "screens"))
    if (e.path().extension() == ".scr") files.push_back(e.path());
  // A directory is listed in no fixed order. Sorting makes the order of messages, and which of two
  // duplicate screens counts as the first, the same on every run.
  std::sort(files.begin(), files.end());
  std::vector<SourceScreen> screens;
  for (const auto& f : files) ReadScreenSource(f.string(), screens, problems);
  ScreenMap map = Index(screens, problems);
  std::vector<HeaderField> header;
  ReadHeaderFields((dataDir / "header.fields").string(), header, problems);
  CompiledData out;
  // The assembly runs only on sources read without a problem. This is the four-argument Compile of
  // the data namespace, found through its arguments, since the function around it hides the name
  // from ordinary lookup.
  if (!problems.Any()) Compile(map, header, out, problems);
  // The two text sources are read even after earlier problems, so that their faults appear in the
  // same report.
  std::string t8453 = Compile8453((dataDir / "8453.txt").string(), problems);
  std::string guide = CompileGuide((dataDir / "vntguide.txt").string(), problems);
  if (problems.Any()) return Report(problems);

  std::string formDat;
  // Field n stands at index n - 1, so joining the records in vector order puts them in order of
  // field number. The screens below follow the same rule.
  for (const auto& p : out.fields) formDat += EncodeFieldParam(p);
  std::string screensDat;
  for (const auto& s : out.screens) screensDat += s;
  fs::create_directories(outDir);
  // The files are replaced one after another, and the first failure keeps the later ones from
  // being written.
  bool ok = WriteAtomically(outDir / "FORM.DAT", formDat) &&
            WriteAtomically(outDir / "SCREENS.DAT", screensDat) &&
            WriteAtomically(outDir / "8453.dat", t8453) &&
            WriteAtomically(outDir / "vntguide.doc", guide);
  if (!ok) {
    std::cerr << "cannot write the data files into " << outDir << "\n";
    return 1;
  }
  std::printf("vntdata: %zu fields, %zu screens, return file bytes 1-%d of 66975\n",
              out.fields.size(), out.screens.size(), out.lastByte);
  return 0;
}

int Check(int argc, char** argv) {
  Problems problems;
  std::vector<SourceScreen> screens;
  screens.reserve(64);
  for (int i = 2; i < argc; ++i) ReadScreenSource(argv[i], screens, problems);
  ScreenMap map = Index(screens, problems);
  // With false, screens that the form table names but these files lack are not a problem, which
  // lets part of a data set be checked.
  CheckScreenUses(map, false, problems);
  std::printf("%zu screen(s) read\n", screens.size());
  // The byte totals come before the test for problems, so they are printed in either case.
  PrintBytes(CountFormBytes(map));
  if (problems.Any()) return Report(problems);
  std::printf("no problems\n");
  return 0;
}

// Problems are printed but do not stop the display, so a screen can be looked at while its source
// still has faults; they only turn the exit status to 1. When the number is defined twice, the
// first definition is shown.
int Show(const char* file, int record) {
  Problems problems;
  std::vector<SourceScreen> screens;
  ReadScreenSource(file, screens, problems);
  for (const auto& m : problems.messages) std::cerr << m << "\n";
  for (const auto& sc : screens) {
    if (sc.record != record) continue;
    // Four blanks match the row number, blank and bar in front of each picture line, so the
    // ruler's first digit stands over column 1. Columns 10, 20 and so on show 0.
    std::printf("    ");
    for (int c = 1; c <= 80; ++c) std::printf("%d", c % 10);
    std::printf("\n");
    for (std::size_t r = 0; r < sc.lines.size(); ++r)
      std::printf("%2zu |%s|\n", r + 1, Cp437ToUtf8(sc.lines[r]).c_str());
    // Holds the number of the screen's first field in each use. Every copy of a form adds one
    // entry, while a statement adds the entry of its first copy only.
    std::vector<int> firsts;
    for (const auto& use : ScreenUses()) {
      if (use.record != record) continue;
      for (const auto& cell : FormTable()) {
        if (cell.key != use.key || cell.kind != CellKind::kForm) continue;
        for (int copy = 1; copy <= cell.copies; ++copy)
          firsts.push_back(CopyScreen(cell, use.place - 1, copy).first);
      }
      for (const auto& k : StatementKinds())
        if (k.key == use.key) firsts.push_back(StatementFirstField(k, 1));
    }
    std::printf("\n  k  field(s)          row col len  tag     type      min  label\n");
    for (std::size_t k = 0; k < sc.fields.size(); ++k) {
      const auto& f = sc.fields[k];
      std::string nums;
      // Field k of the screen has the number first + k in each use. With first fields 10, 50, 90
      // and 130, field 2 reads "12,52,92,...", since at most three uses are written out.
      for (std::size_t u = 0; u < firsts.size() && u < 3; ++u)
        nums += (u ? "," : "") + std::to_string(firsts[u] + static_cast<int>(k));
      if (firsts.size() > 3) nums += ",...";
      // The starred width pads after the closing quote to keep the columns in line: a type code of
      // 1 character gets 7 blanks. The reader accepts at most 7 characters, so the width stays
      // above zero.
      std::printf("%3zu  %-16s %3d %3d %3d  %-7s \"%s\"%*s %3d  %s\n", k, nums.c_str(), f.row,
                  f.col, f.length, f.tag.c_str(), f.typeCode.c_str(),
                  static_cast<int>(8 - f.typeCode.size()), "", f.minLength, f.label.c_str());
    }
    return problems.Any() ? 1 : 0;
  }
  std::cerr << "screen " << record << " is not in " << file << "\n";
  return 1;
}

}  // namespace

constexpr std::string_view kUsage =
    "usage: vntdata compile <data dir> <output dir>\n"
    "       vntdata check <file.scr>...\n"
    "       vntdata show <file.scr> <screen>\n";

int main(int argc, char** argv) {
  // This looks through all the arguments before any command is chosen, so "vntdata compile --help"
  // prints the usage and compiles nothing.
  if (int answered = tools::AnswerHelpOrVersion(argc, argv, "vntdata", kUsage); answered >= 0) return answered;
  std::string cmd = argc > 1 ? argv[1] : "";
  if (cmd == "compile" && argc == 4) return Compile(argv[2], argv[3]);
  if (cmd == "check" && argc >= 3) return Check(argc, argv);
  // A word that is not a number becomes 0. The reader accepts no screen below 1, so Show then
  // answers that the screen is not in the file.
  if (cmd == "show" && argc == 4) return Show(argv[2], std::atoi(argv[3]));
  return tools::WrongArguments(kUsage);
}
