// The two text sources of the data set: the Form 8453 template (127 lines of
// at most 136 characters) and the user's guide (lines of at most 70).
#pragma once

#include <string>

#include "tools/vntdata/screen_source.h"

namespace vantrel::data {

// data/8453.txt -> the 127 x 136 bytes of 8453.dat.
std::string Compile8453(const std::string& path, Problems& problems);

// data/vntguide.txt -> vntguide.doc (CP437, carriage return + line feed).
std::string CompileGuide(const std::string& path, Problems& problems);

}  // namespace vantrel::data
