// File failures of a print job as error numbers.  See print_fault.h.
#include "print/print_fault.h"

#include <cerrno>
#include <cstring>

namespace vantrel::print {

// Maps a system error code to the job's fault number and words the message from the file's bare
// name and the system's reason; codes without a case keep the general file-access number.
PrintFault FileFault(int err, const std::filesystem::path& file) {
  int number = faults::kFileAccess;
  switch (err) {
    case ENOENT:
    case ENOTDIR:
      number = faults::kFileNotFound;
      break;
    case EMFILE:
    case ENFILE:
      number = faults::kTooManyFiles;
      break;
    case EACCES:
    case EPERM:
      number = faults::kPermission;
      break;
    case EIO:
      number = faults::kDiskMedia;
      break;
    default:
      break;
  }
  // EACCES on 8453.dat, for example, gives number 70 with the system's permission text.
  return {number, file.filename().string() + " cannot be read: " + std::strerror(err)};
}

}  // namespace vantrel::print
