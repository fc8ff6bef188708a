// What the fuzz targets share.  See support.h.
#include "fuzz/support.h"

#include <unistd.h>

#include <fstream>

namespace vantrel::fuzz {

std::filesystem::path RunDir() { return VANTREL_FUZZ_RUN_DIR; }

// The table is allocated once and never deleted, so the reference handed out stays valid until the
// process ends.
const FieldParamFile& RealFieldParams() {
  static const FieldParamFile* table = [] {
    auto* t = new FieldParamFile;
    t->Open(RunDir() / "FORM.DAT");
    return t;
  }();
  return *table;
}

namespace {

// This process's scratch folder, made on first use and removed, with what it
// holds, when the process ends normally (a fuzzer that stops on a finding
// leaves it with the input in it).
class ScratchFolder {
 public:
  ScratchFolder() : path_(std::filesystem::temp_directory_path() / ("vnt-fuzz-" + std::to_string(::getpid()))) {
    std::filesystem::create_directories(path_);
  }
  ~ScratchFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace

std::filesystem::path ScratchFile(std::string_view bytes, std::string_view name) {
  static const ScratchFolder dir;
  const std::filesystem::path p = dir.path() / std::string(name);
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return p;
}

}  // namespace vantrel::fuzz
