// The installed data files.  See installed_data.h.
#include "platform/installed_data.h"

namespace vantrel {

std::optional<std::filesystem::path> InstalledDataFolder() {
  std::error_code ec;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) return std::nullopt;
  // Two parents up: /opt/v/bin/tool gives /opt/v, then /opt/v/share/vantrel.
  const std::filesystem::path data = program.parent_path().parent_path() / "share" / "vantrel";
  // With ec passed, a failed check returns false instead of throwing, like a missing file.
  if (!std::filesystem::is_regular_file(data / "FORM.DAT", ec)) return std::nullopt;
  return data;
}

}  // namespace vantrel
