// Replacing a file whole.  See replace_file.h.
#include "platform/replace_file.h"

#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <random>

namespace vantrel {
namespace {

// Puts a file's new contents beside the target under a fresh random name and then renames that
// file over it. ReplaceFile gets the name and the open handle from CreateTemporary, then writes,
// syncs, closes and renames in that order, and removes the temporary when one of these steps
// fails. TemporaryStem tests a name against the same alphabet and letter count that RandomLetters
// builds from, so names made here are recognised there.
constexpr std::string_view kTemporaryAlphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr std::size_t kTemporaryLetters = 6;
// Names tried before giving up: each is one of 62^6, so a clash of two
// fresh names means someone is planting them.
constexpr int kTemporaryTries = 100;

std::string RandomLetters() {
  // One generator per thread, so that concurrent callers need no lock.
  static thread_local std::mt19937_64 random{std::random_device{}() ^
                                             static_cast<std::uint64_t>(::getpid())};
  std::uniform_int_distribution<std::size_t> pick(0, kTemporaryAlphabet.size() - 1);
  std::string letters;
  for (std::size_t i = 0; i < kTemporaryLetters; ++i) letters += kTemporaryAlphabet[pick(random)];
  return letters;
}

bool Fail(std::string* reason, int err) {
  if (reason) *reason = std::strerror(err);
  return false;
}

}  // namespace

int CreateTemporary(FileSystem& files, const std::filesystem::path& path,
                    std::filesystem::path& temp, int& handle) {
  // Starting at EEXIST lets the first try run. Any other result, success included, ends the loop;
  // after 100 clashes EEXIST itself is returned.
  int err = EEXIST;
  for (int i = 0; i < kTemporaryTries && err == EEXIST; ++i) {
    temp = path;
    temp += "." + RandomLetters();
    err = files.CreateNew(temp, handle);
  }
  return err;
}

std::string_view TemporaryStem(std::string_view name) {
  if (name.size() <= kTemporaryLetters + 1) return {};
  // "12345678.9XT.WWFq52" has 19 characters, so the dot must stand at 19 - 6 - 1 = 12, which
  // leaves a stem of 12.
  const std::size_t dot = name.size() - kTemporaryLetters - 1;
  if (name[dot] != '.') return {};
  for (char c : name.substr(dot + 1))
    if (kTemporaryAlphabet.find(c) == std::string_view::npos) return {};
  return name.substr(0, dot);
}

bool ReplaceFile(FileSystem& files, const std::filesystem::path& path, std::string_view bytes,
                 std::string* reason) {
  std::filesystem::path temp;
  int handle = -1;
  if (int err = CreateTemporary(files, path, temp, handle)) return Fail(reason, err);
  auto abandon = [&](int err) {
    files.Close(handle);
    files.Remove(temp);
    return Fail(reason, err);
  };
  if (int err = files.WriteAt(handle, 0, bytes)) return abandon(err);
  if (int err = files.Sync(handle)) return abandon(err);
  // The handle counts as given up even when Close fails, so abandon, which would close it a second
  // time, is not used from here on.
  if (int err = files.Close(handle)) {
    files.Remove(temp);
    return Fail(reason, err);
  }
  StopHereForTests("rename");
  if (int err = files.Rename(temp, path, true)) {
    files.Remove(temp);
    return Fail(reason, err);
  }
  // The rename itself reaches the disk with the folder.
  if (int err = files.SyncFolder(ContainingFolder(path))) return Fail(reason, err);
  return true;
}

int RemoveFile(FileSystem& files, const std::filesystem::path& path) {
  const int err = files.Remove(path);
  // Nothing was removed, so the folder has no change to sync.
  if (err == ENOENT) return 0;
  if (err != 0) return err;
  return files.SyncFolder(ContainingFolder(path));
}

void StopHereForTests(std::string_view point) {
  const char* stop = std::getenv("VANTREL_TEST_STOP");
  if (stop != nullptr && point == stop) ::raise(SIGSTOP);
}

}  // namespace vantrel
