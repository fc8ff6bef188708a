// Directory scan and free space.  See directory_scan.h.
#include "core/directory_scan.h"

#include <sys/statvfs.h>

#include <algorithm>
#include <limits>

#include "core/program.h"

namespace vantrel {
namespace {

// FindFiles cuts its result to this many names, which bounds the index FillList writes to. A
// larger value needs XmitList and ReturnList to have that many slots plus one.
constexpr std::size_t kMaxListed = 5;

// Twelve holds the longest name the two scans let through: a base of 8, the stop and an extension
// of 3.
std::string Pad12(const std::string& name) {
  std::string s = name;
  if (s.size() < 12) s.resize(12, ' ');
  return s;
}

template <typename List>
int FillList(List& list, const std::vector<std::string>& names) {
  // Every slot is cleared first, so names from an earlier scan do not remain when fewer files are
  // found. Names are stored from slot 1 on, and slot 0 stays empty.
  for (auto& e : list) e.clear();
  int count = 0;
  for (const auto& n : names) list[static_cast<std::size_t>(++count)] = Pad12(n);
  return count;
}

}  // namespace

bool MatchesPattern(std::string_view name, std::string_view pattern) {
  // Only the "*.EXT" form is used: any base, then the extension matched
  // character by character with "?" for any one character.
  std::size_t dot = name.rfind('.');
  std::size_t pdot = pattern.rfind('.');
  if (dot == std::string_view::npos || pdot == std::string_view::npos) return false;
  std::string_view base = name.substr(0, dot);
  std::string_view ext = name.substr(dot + 1);
  std::string_view pext = pattern.substr(pdot + 1);
  // The split is at the last stop, so "A.B.1RT" has the base "A.B" and is refused here for its
  // inner stop. The pattern's own base is not looked at.
  if (base.empty() || base.size() > 8 || base.find('.') != std::string_view::npos) return false;
  if (ext.size() != pext.size()) return false;
  // Letters are compared exactly, so "SMITH.1RT" matches "*.?RT" but "SMITH.1rt" does not.
  for (std::size_t i = 0; i < ext.size(); ++i)
    if (pext[i] != '?' && pext[i] != ext[i]) return false;
  return true;
}

std::vector<std::string> FindFiles(const std::filesystem::path& dir, std::string_view pattern,
                                   std::size_t limit) {
  std::vector<std::string> names;
  std::error_code ec;
  // With the error code, a folder that cannot be opened gives an empty loop instead of an
  // exception, and so an empty list.
  for (const auto& e : std::filesystem::directory_iterator(dir, ec)) {
    std::error_code fe;
    if (!e.is_regular_file(fe)) continue;
    std::string n = e.path().filename().string();
    if (MatchesPattern(n, pattern)) names.push_back(n);
  }
  // Sorting comes before the cut, so the names kept are the first in name order, whatever order
  // the folder yields them in.
  std::sort(names.begin(), names.end());
  if (names.size() > limit) names.resize(limit);
  return names;
}

std::int64_t FileSystemFreeBytes(const std::filesystem::path& dir) {
  struct statvfs s {};
  // A failed query counts as no free space. Otherwise both factors are widened to 64 bits before
  // they are multiplied.
  if (::statvfs(dir.c_str(), &s) != 0) return 0;
  return static_cast<std::int64_t>(s.f_bavail) * static_cast<std::int64_t>(s.f_frsize);
}

void ScanXmitFiles(Program& p) {
  p.st.XmitCount = FillList(p.st.XmitList, FindFiles(p.dir, "*.?XT", kMaxListed));
}

void ListReturns(Program& p) {
  p.st.ReturnCount = FillList(p.st.ReturnList, FindFiles(p.dir, "*.?RT", kMaxListed));
  ScanXmitFiles(p);
  // A disk with more than 2 GiB free reads as plenty instead of overflowing.
  std::int64_t free = p.freeSpace(p.dir);
  p.st.FreeBytes = static_cast<std::int32_t>(
      std::clamp<std::int64_t>(free, 0, std::numeric_limits<std::int32_t>::max()));
}

}  // namespace vantrel
