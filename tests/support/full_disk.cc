// A small full file system.  See full_disk.h.
#include "tests/support/full_disk.h"

#include <sys/mount.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <vector>

namespace vantrel::testing {

FullDisk::FullDisk(std::size_t bytes) {
  char tmpl[] = "/tmp/vnt-fulldisk-XXXXXX";
  // mkdtemp() writes the final name into tmpl, which is why it is an array and not a pointer to a
  // literal.
  if (!::mkdtemp(tmpl)) return;
  path_ = tmpl;
  if (::geteuid() != 0) return;
  const std::string options = "size=" + std::to_string(bytes) + ",mode=0755";
  mounted_ = ::mount("tmpfs", path_.c_str(), "tmpfs", 0, options.c_str()) == 0;
}

FullDisk::~FullDisk() {
  // Has to come before the removal, since a mount point can't be deleted; MNT_DETACH lets it
  // succeed even while a file there is open.
  if (mounted_) ::umount2(path_.c_str(), MNT_DETACH);
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
}

void FullDisk::Put(const std::string& name, const std::string& bytes) const {
  std::ofstream(path_ / name, std::ios::binary | std::ios::trunc) << bytes;
}

// Call only when IsReady() is true: on a plain folder the loops would go on to fill the disk that
// holds it.
void FullDisk::Fill() const {
  std::ofstream filler(path_ / ".filler", std::ios::binary | std::ios::app);
  const std::vector<char> block(4096, 'f');
  // The flush sends each block to the file system at once, so a full disk stops the loop.
  while (filler.write(block.data(), static_cast<std::streamsize>(block.size())) && filler.flush()) {
  }
  // Single bytes too, so not even a short write finds room.
  filler.clear();
  while (filler.put('f') && filler.flush()) {
  }
}

void FullDisk::Unfill() const {
  std::error_code ec;
  std::filesystem::remove(path_ / ".filler", ec);
}

}  // namespace vantrel::testing
