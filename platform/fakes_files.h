// A double of the file system (platform/file_system.h) for tests of what a
// power cut, a kill or a failing disk leaves behind.
//
// Every call goes on to the real back-end, so that the program's readers
// (which read the folder directly) see the files as they are.  Besides, the
// double keeps, for each file it has touched, its bytes as written and as
// last synced, and for each folder it has touched, its names as they are and
// as last synced.  Cutting the power throws away everything not synced: the
// real folder is put back to the synced picture (each file's bytes as last
// synced; names made, renamed or removed since the folder's last sync
// undone), and from then on every call fails with EIO, as on a machine
// without power.  A kill keeps everything instead (the system had it all).
// PowerOn starts again from what is left.
//
// Each call that changes the disk (create, write, sync, rename, remove,
// folder sync) is a change; the power can be set to go just before a chosen
// one, so a test can try every moment of a session in turn.  Files are
// tracked from the moment the double first looks at their folder: what was
// there then counts as synced.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/file_system.h"

namespace vantrel {

class PowerCutFiles : public FileSystem {
 public:
  enum class CutKind { kPower, kKill };

  // The changes made so far.
  int Changes() const { return changes_; }
  // What each change was ("write 12345678.9RT"), in order.
  const std::vector<std::string>& Log() const { return log_; }

  // The power goes just before change number `changes` + 1, that is once
  // `changes` changes are done (-1: never).
  void CutAfter(int changes, CutKind kind = CutKind::kPower) {
    cutAfter_ = changes;
    cutKind_ = kind;
  }
  // The power goes now.
  void Cut(CutKind kind = CutKind::kPower);
  // The system writes back on its own all it holds, as a real one does every
  // few seconds: everything done so far is on the disk from here on.
  void WriteBack();
  bool PoweredOff() const { return off_; }
  // Back on, with what the cut left; every handle of before is gone.
  void PowerOn();

  // A fault to inject: called with the call's name ("open", "create",
  // "write", "sync", "rename", "remove", "sync folder") and its path before
  // the call; a nonzero result is the error number the call fails with,
  // doing nothing.
  std::function<int(std::string_view call, const std::filesystem::path& path)> fault;

  int Open(const std::filesystem::path& path, OpenFile& out) override;
  int CreateNew(const std::filesystem::path& path, int& handle) override;
  int ReadAt(int handle, std::uint64_t at, char* into, std::size_t size,
             std::size_t& got) override;
  int WriteAt(int handle, std::uint64_t at, std::string_view bytes) override;
  int SyncData(int handle) override { return SyncFile(handle, "sync"); }
  int Sync(int handle) override { return SyncFile(handle, "sync"); }
  int Close(int handle) override;
  int Rename(const std::filesystem::path& from, const std::filesystem::path& to,
             bool replace) override;
  int Remove(const std::filesystem::path& path) override;
  int SyncFolder(const std::filesystem::path& folder) override;
  int List(const std::filesystem::path& folder, std::vector<std::string>& names) override;

 private:
  struct Node {
    bool loaded = false;  // the bytes below are known (else: untouched on disk)
    bool isFile = true;
    std::string now, synced;
  };
  struct Folder {
    std::map<std::string, int> now, synced;  // name -> node
  };
  struct Handle {
    int node;
    std::filesystem::path path;
  };

  // Before a change: false (with `err` set) when the call must fail.
  bool Change(std::string_view call, const std::filesystem::path& path, int& err);
  Folder& FolderFor(const std::filesystem::path& path);
  // The node of `path` (made for a name not known yet), its bytes read from
  // the disk if they were not known.
  int NodeOf(const std::filesystem::path& path);
  int SyncFile(int handle, std::string_view call);

  FileSystem& real_ = SystemFiles();
  std::vector<Node> nodes_;
  std::map<std::string, Folder> folders_;
  std::map<int, Handle> handles_;
  std::vector<std::string> log_;
  int changes_ = 0;
  int cutAfter_ = -1;
  CutKind cutKind_ = CutKind::kPower;
  bool off_ = false;
};

// Thrown by a test out of the program when the power is off, so that the
// session ends where a real machine would have stopped.  Not a
// std::exception, so that no handler of the program takes it.
struct PowerCut {};

}  // namespace vantrel
