// Which of the program's files a tool was given, for a tool handed the wrong
// kind: a return file (66975 bytes, "12345678.9RT") where a transmission
// file ("12345678.9XT") belongs, or the other way round.  The message names
// the file it was, the file it wants, and where that file comes from.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "core/return_file.h"
#include "forms/return_layout.h"
#include "forms/xmit_record.h"
#include "platform/read_file.h"

namespace vantrel::tools {

enum class FileKind { kReturn, kTransmission, kOther };

// A regular file of a return's size is a return file; one that splits into
// transmission records is a transmission file.
inline FileKind KindOfFile(const std::filesystem::path& path) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) return FileKind::kOther;
  const std::uintmax_t size = std::filesystem::file_size(path, ec);
  if (!ec && size == returnfile::kFileSize) return FileKind::kReturn;
  const std::optional<std::string> bytes = ReadWholeFile(path);
  if (bytes && SplitXmitFile(*bytes).ok) return FileKind::kTransmission;
  return FileKind::kOther;
}

// "X is a return file, not a transmission file: ..." for a return file
// given where a transmission file belongs.
inline std::string ReturnFileGivenMessage(const std::filesystem::path& path) {
  const std::filesystem::path xmit = path.parent_path() / RelatedName(path.filename().string(), "XT");
  return path.string() + " is a return file, not a transmission file: print its transmission file " +
         xmit.string() + ", which \"3) Validate & Build an Xmit File\" or \"vntxmit build " + path.string() +
         " FORMTYPE\" writes";
}

// "X is a transmission file, not a return file: check its return file Y"
// for a transmission file given where a return file belongs; `action` is
// what the tool does with a return ("check", "build from").
inline std::string TransmissionFileGivenMessage(const std::filesystem::path& path, std::string_view action) {
  const std::filesystem::path ret = path.parent_path() / RelatedName(path.filename().string(), "RT");
  return path.string() + " is a transmission file, not a return file: " + std::string(action) +
         " its return file " + ret.string();
}

}  // namespace vantrel::tools
