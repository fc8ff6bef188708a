// What the fuzz targets share: the real data set of the build (FORM.DAT,
// SCREENS.DAT) loaded once, and a private scratch file for readers that read
// from a path.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>

#include "core/field_params.h"

namespace vantrel::fuzz {

// The build's FORM.DAT, opened once.
const FieldParamFile& RealFieldParams();
// The build's run folder (FORM.DAT, SCREENS.DAT, 8453.dat).
std::filesystem::path RunDir();

// Writes `bytes` to this process's scratch file and returns its path.  The
// scratch folder goes when the process ends.
std::filesystem::path ScratchFile(std::string_view bytes, std::string_view name = "input");

inline std::string_view AsText(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

}  // namespace vantrel::fuzz
