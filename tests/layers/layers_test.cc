// The layers of the code, checked on its sources: every project include of a
// file names a header of its own layer or of a layer below it; the
// subsystems never include each other nor draw the main menu; guideprt
// stands on the platform layer alone; the test doubles stay out of the programs.  A new folder must be
// given its place here.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The layer of each folder, lowest first.  Folders of one rank are siblings
// and may not include each other.
const std::map<std::string, int> kRank = {
    {"platform", 0}, {"forms", 1},    {"core", 2},  {"entry", 3},  {"checks", 3},
    {"xmitfile", 3}, {"print", 3},    {"modem", 3}, {"vnt10", 4},
};

struct Finding {
  std::string file;
  int line;
  std::string header;
  std::string why;
};

std::vector<Finding> Check(const fs::path& top) {
  std::vector<Finding> found;
  const std::regex include(R"re(^\s*#\s*include\s*"([a-z0-9_]+)/([^"]+)")re");
  for (const std::string folder : {"platform", "forms", "core", "entry", "checks", "xmitfile", "print",
                                   "modem", "vnt10", "guideprt", "tools"}) {
    if (!fs::exists(top / folder)) continue;
    for (const auto& e : fs::recursive_directory_iterator(top / folder)) {
      const std::string ext = e.path().extension().string();
      if (ext != ".h" && ext != ".cc") continue;
      std::ifstream in(e.path());
      int lineNo = 0;
      for (std::string line; std::getline(in, line);) {
        ++lineNo;
        std::smatch m;
        if (!std::regex_search(line, m, include)) continue;
        const std::string to = m[1];
        const std::string header = to + "/" + std::string(m[2]);
        const std::string file = fs::relative(e.path(), top).string();
        auto report = [&](std::string why) { found.push_back({file, lineNo, header, std::move(why)}); };
        const bool fake = header.rfind("platform/fakes", 0) == 0;
        const bool fromFake = e.path().filename().string().rfind("fakes", 0) == 0;
        if (fake && !fromFake) {
          report("the test doubles belong to the tests");
          continue;
        }
        if (folder == "tools") {
          if (to == "vnt10") report("a tool uses the layers below the program, not the program");
          continue;
        }
        if (folder == "guideprt") {
          if (to != "platform" && to != "guideprt") report("guideprt stands on the platform layer alone");
          continue;
        }
        if (folder == to) continue;
        if (header == "core/menu_screen.h" && kRank.count(folder) && kRank.at(folder) == 3) {
          report("the main menu draws itself: a subsystem hands control back");
          continue;
        }
        auto from = kRank.find(folder);
        auto target = kRank.find(to);
        if (target == kRank.end()) {
          report("not a layer of the program");
        } else if (target->second > from->second) {
          report("a higher layer");
        } else if (target->second == from->second) {
          report("a sibling subsystem");
        }
      }
    }
  }
  return found;
}

TEST(Layers, NoIncludeRunsUpOrSideways) {
  const std::vector<Finding> found = Check(VANTREL_TEST_SOURCE_DIR);
  for (const Finding& f : found)
    ADD_FAILURE() << f.file << ":" << f.line << " includes \"" << f.header << "\": " << f.why;
}

// The check itself, on a small tree: one include of each kind it must catch.
TEST(Layers, TheCheckFindsEachKindOfWrongInclude) {
  const fs::path top = fs::temp_directory_path() / "vnt-layers-test";
  fs::remove_all(top);
  auto put = [&](const std::string& file, const std::string& text) {
    fs::create_directories((top / file).parent_path());
    std::ofstream(top / file) << text;
  };
  put("core/a.cc", "#include \"core/b.h\"\n#include \"forms/c.h\"\n#include \"entry/d.h\"\n");
  put("checks/e.cc", "#include \"print/f.h\"\n#include \"core/g.h\"\n");
  put("guideprt/h.cc", "#include \"core/program.h\"\n#include \"platform/printer.h\"\n");
  put("vnt10/i.cc", "#include \"platform/fakes.h\"\n#include \"modem/j.h\"\n");
  put("tools/x/k.cc", "#include \"vnt10/main_menu.h\"\n#include \"checks/l.h\"\n");
  put("modem/m.cc", "#include \"core/menu_screen.h\"\n#include \"core/program.h\"\n");
  std::vector<std::string> got;
  for (const Finding& f : Check(top)) got.push_back(f.file + " " + f.header);
  std::sort(got.begin(), got.end());
  const std::vector<std::string> want = {
      "checks/e.cc print/f.h", "core/a.cc entry/d.h", "guideprt/h.cc core/program.h",
      "modem/m.cc core/menu_screen.h", "tools/x/k.cc vnt10/main_menu.h", "vnt10/i.cc platform/fakes.h"};
  EXPECT_EQ(got, want);
  fs::remove_all(top);
}

}  // namespace
