// Files written whole, the one way every writer that replaces a file does
// it: the new file is made under a temporary name beside its place, written,
// synced, and only then renamed into place, and the folder is synced after
// the rename.  Readers see the old file or the whole new one; a crash, a
// power cut or a full disk never leaves part of one, and the old file stays
// when the new one cannot be written.
//
// The temporary name is the file's own name, ".", and six random letters and
// digits ("12345678.9XT.WWFq52"), made with O_EXCL and O_NOFOLLOW and mode
// 0600: a name planted there beforehand, a symbolic link to another file
// among them, is never followed, never written and never removed.
//
// For the tests that kill a program at the worst moment: when the
// environment variable VANTREL_TEST_STOP is "rename", a replace stops its own
// process (SIGSTOP) once the new file is written and synced, just before the
// rename.  Without the variable (as always outside those tests) nothing
// stops.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/file_system.h"

namespace vantrel {

// Makes a new, empty file for `path` under a fresh temporary name beside it,
// open as `handle`; `temp` is its name.
int CreateTemporary(FileSystem& files, const std::filesystem::path& path,
                    std::filesystem::path& temp, int& handle);

// The name `name` is a temporary name of: "12345678.9XT" for
// "12345678.9XT.WWFq52"; empty when `name` is not one.
std::string_view TemporaryStem(std::string_view name);

// Replaces `path` with `bytes` (or makes it).  False with the system's
// reason ("No space left on device") when a step failed; the old file is
// then unchanged and the temporary file gone.  The new file is private to
// its owner (0600).
bool ReplaceFile(FileSystem& files, const std::filesystem::path& path, std::string_view bytes,
                 std::string* reason);

// Removes `path` and syncs its folder, so that the file does not come back
// after a power cut.  A file already gone is no fault.
int RemoveFile(FileSystem& files, const std::filesystem::path& path);

// The test-only stop described above, at the point named `point`.
void StopHereForTests(std::string_view point);

}  // namespace vantrel
