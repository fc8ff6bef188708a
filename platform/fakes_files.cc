// The power-cut double of the file system.  See fakes_files.h.
#include "platform/fakes_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/read_file.h"
#include "platform/write_all.h"

namespace vantrel {
namespace {

// Passes file calls on to the real disk while keeping a second picture, in names and bytes, of
// what a power cut would leave. Creates, writes, syncs, renames and removes first go through
// Change, which may cut the power, inject a fault or count the call. Folders map names to node
// numbers and nodes hold the bytes, so a rename moves a number and leaves the contents alone.
// Syncs copy the current picture to the synced one, from which Cut rebuilds the disk. Folder names
// are normalised, so that data, data/ and ./data share one entry.
std::string Key(const std::filesystem::path& dir) {
  std::string key = dir.lexically_normal().string();
  while (key.size() > 1 && key.back() == '/') key.pop_back();
  return key.empty() ? "." : key;
}

std::string NameOf(const std::filesystem::path& path) { return path.filename().string(); }

bool Exists(const std::filesystem::path& path) {
  struct stat st {};
  return ::lstat(path.c_str(), &st) == 0;
}

}  // namespace

// After CutAfter(2) on a fresh double, two changes pass; the third finds changes_ at 2, cuts the
// power and fails with EIO. A faulted call is neither counted nor logged, but one the real disk
// refuses is, because counting comes before the real call.
bool PowerCutFiles::Change(std::string_view call, const std::filesystem::path& path, int& err) {
  if (!off_ && cutAfter_ >= 0 && changes_ >= cutAfter_) Cut(cutKind_);
  if (off_) {
    err = EIO;
    return false;
  }
  if (fault) {
    if (const int e = fault(call, path)) {
      err = e;
      return false;
    }
  }
  ++changes_;
  log_.push_back(std::string(call) + " " + NameOf(path));
  return true;
}

PowerCutFiles::Folder& PowerCutFiles::FolderFor(const std::filesystem::path& dir) {
  const std::string key = Key(dir);
  auto it = folders_.find(key);
  if (it != folders_.end()) return it->second;
  // What is there when the folder is first seen counts as on the disk.
  Folder folder;
  std::vector<std::string> names;
  real_.List(dir, names);
  for (const std::string& n : names) {
    nodes_.emplace_back();
    const int id = static_cast<int>(nodes_.size()) - 1;
    folder.now[n] = id;
    folder.synced[n] = id;
  }
  return folders_.emplace(key, std::move(folder)).first->second;
}

int PowerCutFiles::NodeOf(const std::filesystem::path& path) {
  Folder& folder = FolderFor(ContainingFolder(path));
  const std::string name = NameOf(path);
  auto it = folder.now.find(name);
  if (it == folder.now.end()) {
    // Made behind the double's back: it counts as having been there.
    nodes_.emplace_back();
    const int id = static_cast<int>(nodes_.size()) - 1;
    it = folder.now.emplace(name, id).first;
    folder.synced.emplace(name, id);
  }
  // Bytes are read at first use, before a write or rename through the double alters them, so they
  // serve as both the current and the synced contents.
  Node& node = nodes_[static_cast<std::size_t>(it->second)];
  if (!node.loaded) {
    node.loaded = true;
    struct stat st {};
    node.isFile = ::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
    if (node.isFile) node.now = node.synced = ReadWholeFile(path).value_or("");
  }
  return it->second;
}

int PowerCutFiles::Open(const std::filesystem::path& path, OpenFile& out) {
  if (off_) return EIO;
  if (fault) {
    if (const int e = fault("open", path)) return e;
  }
  if (const int e = real_.Open(path, out)) return e;
  if (out.handle >= 0) handles_[out.handle] = Handle{NodeOf(path), path};
  return 0;
}

int PowerCutFiles::CreateNew(const std::filesystem::path& path, int& handle) {
  int err = 0;
  if (!Change("create", path, err)) return err;
  if ((err = real_.CreateNew(path, handle)) != 0) return err;
  // A new file gets its own node even if its name was used before: after a remove without a folder
  // sync, the synced picture still points at the old node, whose bytes must stay apart. The new
  // node's synced bytes start empty, so a name synced without its data comes back as a zero-length
  // file.
  nodes_.emplace_back();
  nodes_.back().loaded = true;
  const int id = static_cast<int>(nodes_.size()) - 1;
  FolderFor(ContainingFolder(path)).now[NameOf(path)] = id;
  handles_[handle] = Handle{id, path};
  return 0;
}

int PowerCutFiles::ReadAt(int handle, std::uint64_t at, char* into, std::size_t size,
                          std::size_t& got) {
  got = 0;
  if (off_) return EIO;
  if (!handles_.contains(handle)) return EBADF;
  return real_.ReadAt(handle, at, into, size, got);
}

int PowerCutFiles::WriteAt(int handle, std::uint64_t at, std::string_view bytes) {
  if (off_) return EIO;
  auto it = handles_.find(handle);
  if (it == handles_.end()) return EBADF;
  // A copy, because Change may cut the power and clear handles_, which would leave the iterator
  // and its path dangling.
  const Handle h = it->second;
  int err = 0;
  if (!Change("write", h.path, err)) return err;
  if ((err = real_.WriteAt(handle, at, bytes)) != 0) return err;
  std::string& now = nodes_[static_cast<std::size_t>(h.node)].now;
  // Writing 3 bytes at offset 10 of a 4-byte file grows the record to 13, with zeros at 4 to 9, as
  // the disk fills a gap.
  if (now.size() < at + bytes.size()) now.resize(at + bytes.size(), '\0');
  now.replace(at, bytes.size(), bytes);
  return 0;
}

int PowerCutFiles::SyncFile(int handle, std::string_view call) {
  if (off_) return EIO;
  auto it = handles_.find(handle);
  if (it == handles_.end()) return EBADF;
  const Handle h = it->second;
  int err = 0;
  if (!Change(call, h.path, err)) return err;
  // The double's record is what a sync makes durable; the real disk is not
  // asked to flush, so that tests stay fast.
  Node& node = nodes_[static_cast<std::size_t>(h.node)];
  node.synced = node.now;
  return 0;
}

int PowerCutFiles::Close(int handle) {
  if (off_) return EIO;
  auto it = handles_.find(handle);
  if (it == handles_.end()) return EBADF;
  handles_.erase(it);
  return real_.Close(handle);
}

int PowerCutFiles::Rename(const std::filesystem::path& from, const std::filesystem::path& to,
                          bool replace) {
  int err = 0;
  if (!Change("rename", to, err)) return err;
  if (!Exists(from)) return ENOENT;
  const int moved = NodeOf(from);
  if (Exists(to)) NodeOf(to);  // its bytes may have to come back
  if ((err = real_.Rename(from, to, replace)) != 0) return err;
  FolderFor(ContainingFolder(from)).now.erase(NameOf(from));
  FolderFor(ContainingFolder(to)).now[NameOf(to)] = moved;
  // Open handles follow the file, so later writes are logged and offered to fault under the new
  // name.
  for (auto& [handle, h] : handles_)
    if (h.node == moved) h.path = to;
  return 0;
}

int PowerCutFiles::Remove(const std::filesystem::path& path) {
  int err = 0;
  if (!Change("remove", path, err)) return err;
  if (!Exists(path)) return ENOENT;
  // Called for its side effect: the bytes must be read before the file goes, or a cut could not
  // bring them back.
  NodeOf(path);
  if ((err = real_.Remove(path)) != 0) return err;
  FolderFor(ContainingFolder(path)).now.erase(NameOf(path));
  return 0;
}

int PowerCutFiles::SyncFolder(const std::filesystem::path& folder) {
  int err = 0;
  if (!Change("sync folder", folder.filename().empty() ? folder.parent_path() : folder, err)) return err;
  Folder& f = FolderFor(folder);
  f.synced = f.now;
  return 0;
}

int PowerCutFiles::List(const std::filesystem::path& folder, std::vector<std::string>& names) {
  if (off_) return EIO;
  return real_.List(folder, names);
}

void PowerCutFiles::Cut(CutKind kind) {
  if (off_) return;
  off_ = true;
  for (const auto& [handle, h] : handles_) real_.Close(handle);
  handles_.clear();
  if (kind == CutKind::kKill) {
    WriteBack();  // the system had everything the program gave it
    return;
  }
  for (auto& [key, f] : folders_) {
    const std::filesystem::path dir = key;
    // Names made or moved here since the last folder sync go ...
    for (const auto& [name, id] : f.now) {
      auto was = f.synced.find(name);
      // Comparing node numbers catches replacement as well as creation: when a new file is renamed
      // over an old one, the name maps to node 2 now but to node 1 when synced, so it is unlinked
      // and the next loop rewrites it from node 1.
      if (was == f.synced.end() || was->second != id) ::unlink((dir / name).c_str());
    }
    // ... and every name of the last sync comes back with its synced bytes.
    for (const auto& [name, id] : f.synced) {
      const Node& n = nodes_[static_cast<std::size_t>(id)];
      if (!n.loaded || !n.isFile) continue;  // untouched: still as it was
      const int fd = ::open((dir / name).c_str(),
                            O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600);
      if (fd < 0) continue;
      WriteAll(fd, n.synced);
      ::close(fd);
    }
    f.now = f.synced;
  }
  for (Node& n : nodes_) n.now = n.synced;
}

void PowerCutFiles::WriteBack() {
  for (Node& n : nodes_) n.synced = n.now;
  for (auto& [key, f] : folders_) f.synced = f.now;
}

void PowerCutFiles::PowerOn() {
  off_ = false;
  // changes_ keeps counting across a cut, so a leftover limit would cut the power again at the
  // next change.
  cutAfter_ = -1;
}

}  // namespace vantrel
