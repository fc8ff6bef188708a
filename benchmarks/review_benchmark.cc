// What data entry's F1 and F2 cost, with the real data set of build/run:
//
//   ReviewOfFilledReturn  F2 on a return with every field filled (each holds
//                         a one-digit value, so most rules and every line of
//                         the arithmetic table have something to compare):
//                         the check run over the open file, the advice, and
//                         the window's layout with the places of the items
//                         in view, drawn on the screen model.
//   FieldHelpWindow       F1 on the primary SSN of Form 1040: the field's
//                         place and caption from its screen, the guide's
//                         paragraph read from vntguide.doc, the window
//                         composed and drawn, and the screen put back.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "benchmarks/fixtures.h"
#include "checks/review.h"
#include "checks/review_window.h"
#include "core/field_place.h"
#include "core/program.h"
#include "core/return_file.h"
#include "core/text_window.h"
#include "entry/field_help.h"
#include "platform/fakes.h"

namespace {

namespace fs = std::filesystem;
using namespace vantrel;

// A working folder with the data set and a filled return, removed at the end.
struct Folder {
  Folder() : path(fs::temp_directory_path() / ("vnt-bench-review-" + std::to_string(::getpid()))) {
    fs::create_directories(path);
    for (const char* f : {"FORM.DAT", "SCREENS.DAT", "vntguide.doc"})
      fs::copy_file(fs::path(VANTREL_RUN_DIR) / f, path / f, fs::copy_options::overwrite_existing);
    std::string reason;
    bench::OneDigitReturn().SaveFile(path / "11111111.1RT", &reason);
  }
  ~Folder() {
    std::error_code ec;
    fs::remove_all(path, ec);
  }
  fs::path path;
};

struct OpenProgram {
  explicit OpenProgram(const fs::path& dir) : program(fake.Get(), dir) {
    OpenScreens(program);
    OpenFieldParams(program);
    ok = OpenReturn(program, "11111111.1RT");
  }
  ~OpenProgram() { CloseReturn(program); }
  FakePlatform fake;
  Program program;
  bool ok = false;
};

void ReviewOfFilledReturn(benchmark::State& state) {
  Folder folder;
  OpenProgram o(folder.path);
  if (!o.ok) {
    state.SkipWithError("cannot open the return");
    return;
  }
  Program& p = o.program;
  std::size_t errors = 0, advice = 0;
  for (auto _ : state) {
    Review review = ReviewReturn(p.fieldParams, p.channel, 0);
    errors = review.errors.size();
    advice = review.advice.size();
    FieldPlaces places(p.fieldParams, p.screens);
    ReviewWindow window(std::move(review), [&](int field) { return PlaceText(places.Of(field)); });
    const SavedArea under = DrawTextWindow(p, window.Layout());
    benchmark::DoNotOptimize(under);
  }
  state.counters["messages"] = static_cast<double>(errors);
  state.counters["advice"] = static_cast<double>(advice);
}
BENCHMARK(ReviewOfFilledReturn)->Unit(benchmark::kMicrosecond);

void FieldHelpWindow(benchmark::State& state) {
  Folder folder;
  OpenProgram o(folder.path);
  Program& p = o.program;
  for (auto _ : state) {
    const SavedArea under = DrawFieldHelp(p, 11);
    under.Restore(p.screen());
  }
}
BENCHMARK(FieldHelpWindow)->Unit(benchmark::kMicrosecond);

}  // namespace
