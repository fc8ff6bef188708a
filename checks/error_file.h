// The error file of a failing check run: the return's name with "ER" in
// place of "RT", one message per line, each ended by carriage return and
// line feed, in the order of the error list.  It carries the messages from
// the run to the report and stays until the report has been shown or
// printed.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/file_system.h"

namespace vantrel {

// "12345678.9RT" gives "12345678.9ER".
std::string ErrorFileName(std::string_view returnName);

// Replaces the file with the messages whole (platform/replace_file.h): a
// crash, a power cut or a full disk never leaves half a file, and the old
// file stays when the new one cannot be written.  The file is private to its
// owner (0600).  False with the system's reason.
bool WriteErrorFile(const std::filesystem::path& path, const std::vector<std::string>& messages,
                    std::string* reason, FileSystem& files = SystemFiles());

// Removes the file once its report is done, for good (its folder synced); a
// file already gone is no fault.
void DeleteErrorFile(const std::filesystem::path& path, FileSystem& files = SystemFiles());

}  // namespace vantrel
