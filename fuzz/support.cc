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

std::filesystem::path ScratchFile(std::string_view bytes, std::string_view name) {
  // The process id in the folder name keeps targets running side by side apart; within one
  // process, a second call with the same name replaces the earlier bytes.
  static const std::filesystem::path dir = [] {
    auto d = std::filesystem::temp_directory_path() / ("vnt-fuzz-" + std::to_string(::getpid()));
    std::filesystem::create_directories(d);
    return d;
  }();
  const std::filesystem::path p = dir / std::string(name);
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return p;
}

}  // namespace vantrel::fuzz
