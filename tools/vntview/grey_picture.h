// A grey picture (a printed sheet drawn by pdftoppm) brought down to a few
// steps of grey, as a palette picture that takes a fraction of the room.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "tools/vntview/palette_png.h"

namespace vantrel {

// Reads a PNG and gives each pixel the nearest of `steps` greys from black
// to white (2 to 16) by its brightness; nullopt with the reason when the
// file is not a PNG that can be read.
std::optional<PaletteImage> ReadAsGreySteps(const std::filesystem::path& png, int steps,
                                            std::string* reason);

}  // namespace vantrel
