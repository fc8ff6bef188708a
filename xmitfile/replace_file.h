// Writing a file so that readers only ever see the old file or the whole new
// one: the transmission file is written under a temporary name beside it,
// flushed to the disk, then renamed over the old file.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace vantrel {

// Replaces `path` with `bytes`.  False with the system's reason ("No space
// left on device") when any step failed; the old file is then unchanged and the temporary file removed.  The
// new file is readable by its owner only, like the return it comes from.
bool ReplaceFileAtomically(const std::filesystem::path& path, std::string_view bytes,
                           std::string* reason);

}  // namespace vantrel
