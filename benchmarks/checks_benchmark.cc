// What the Form 1040 check run costs, over the real FORM.DAT, on a return
// with every field filled (each holds a one-digit value padded with blanks,
// so every rule reads its fields and most of them compare and add):
//
//   Check1040Filled        the whole Form 1040 run over the return in memory
//   CheckReturnFileFilled  the menu's run: the return read from its open
//                          file once, then the run, street and city written
//                          back to the file
//   VntcheckProcess        build/tools/vntcheck on such a return file, from
//                          start to exit
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "checks/check_1040.h"
#include "checks/check_return.h"
#include "core/field_params.h"
#include "benchmarks/fixtures.h"
#include "core/return_fields.h"
#include "core/return_file.h"

extern char** environ;

namespace {

using namespace vantrel;
namespace fs = std::filesystem;

using bench::Table;

ReturnImage FilledReturn() { return bench::OneDigitReturn(); }

// A folder with FORM.DAT and the filled return, removed at the end.
struct ScratchFolder {
  ScratchFolder() : path(fs::temp_directory_path() / ("vnt-bench-checks-" + std::to_string(::getpid()))) {
    fs::create_directories(path);
    fs::copy_file(fs::path(VANTREL_RUN_DIR) / "FORM.DAT", path / "FORM.DAT", fs::copy_options::overwrite_existing);
    std::string reason;
    FilledReturn().SaveFile(ReturnPath(), &reason);
  }
  ~ScratchFolder() {
    std::error_code ec;
    fs::remove_all(path, ec);
  }
  fs::path ReturnPath() const { return path / "11111111.1RT"; }
  fs::path path;
};

void Check1040Filled(benchmark::State& state) {
  ReturnImage image = FilledReturn();
  int errors = 0;
  for (auto _ : state) {
    CheckRun run(image);
    Check1040(run);
    errors = run.ErrorCount();
    benchmark::DoNotOptimize(errors);
  }
  state.counters["messages"] = errors;
}
BENCHMARK(Check1040Filled)->Unit(benchmark::kMicrosecond);

void CheckReturnFileFilled(benchmark::State& state) {
  ScratchFolder folder;
  ReturnChannel channel;
  if (!channel.Open(folder.ReturnPath())) {
    state.SkipWithError("cannot open the return");
    return;
  }
  for (auto _ : state) {
    const CheckResult r = CheckReturn(Table(), channel, 0);
    benchmark::DoNotOptimize(r.errors.size());
  }
}
BENCHMARK(CheckReturnFileFilled)->Unit(benchmark::kMicrosecond);

void VntcheckProcess(benchmark::State& state) {
  ScratchFolder folder;
  const std::string tool = std::string(VANTREL_TOOLS_DIR) + "/vntcheck";
  const std::string ret = folder.ReturnPath().string();
  char* argv[] = {const_cast<char*>(tool.c_str()), const_cast<char*>(ret.c_str()), const_cast<char*>("0"),
                  nullptr};
  posix_spawn_file_actions_t quiet;
  posix_spawn_file_actions_init(&quiet);
  posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
  for (auto _ : state) {
    pid_t pid = 0;
    int status = 0;
    if (posix_spawn(&pid, tool.c_str(), &quiet, nullptr, argv, environ) != 0 || ::waitpid(pid, &status, 0) != pid ||
        !WIFEXITED(status) || WEXITSTATUS(status) > 1) {
      state.SkipWithError("vntcheck failed");
      break;
    }
  }
  posix_spawn_file_actions_destroy(&quiet);
}
BENCHMARK(VntcheckProcess)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
