// Where an installed program's data files are: PREFIX/share/vantrel beside
// the PREFIX/bin the program runs from.  Found from the program's own place
// (not from a path fixed at build time), so an installation can be moved or
// unpacked anywhere.
#pragma once

#include <filesystem>
#include <optional>

namespace vantrel {

// The folder of the running program's data files, when it holds FORM.DAT.
std::optional<std::filesystem::path> InstalledDataFolder();

}  // namespace vantrel
