// Reading a whole file into memory, the one way every reader of the
// program's files does it.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace vantrel {

// The bytes of the file at `path`; nullopt when it cannot be opened or read,
// with the system's reason in `reason` when given ("No such file or
// directory", "Is a directory").
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path, std::string* reason = nullptr);

}  // namespace vantrel
