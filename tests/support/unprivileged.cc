// Running part of a test without the superuser's rights.  See unprivileged.h.
#include "tests/support/unprivileged.h"

#include <grp.h>
#include <pwd.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace vantrel::testing {
namespace {

// Runs a function in a forked child that has given up root, and brings its string back through a
// pipe. The child drops its rights, runs the body and writes the result; the parent reads to the
// end of the pipe and then reaps it. The exit code tells the parent what went wrong: 3 for rights
// not dropped, 4 for an exception. This id serves only when the system has no user "nobody".
constexpr uid_t kNobody = 65534;

// Becomes "nobody" when root; false when the rights could not be dropped.
bool DropPrivileges() {
  if (::geteuid() != 0) return true;
  const passwd* pw = ::getpwnam("nobody");
  const uid_t uid = pw ? pw->pw_uid : kNobody;
  const gid_t gid = pw ? pw->pw_gid : kNobody;
  // Groups go first and the user id last, because after the user id changes the process may no
  // longer change its groups. Setting the saved ids too leaves no way back to root.
  if (::setgroups(0, nullptr) != 0 || ::setresgid(gid, gid, gid) != 0 || ::setresuid(uid, uid, uid) != 0)
    return false;
  return ::geteuid() != 0 && ::getuid() != 0;
}

void WriteAll(int fd, const std::string& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    // One write may take only part of the bytes, so the loop goes on from done until all are
    // written or an error stops it.
    if (n <= 0) return;
    done += static_cast<std::size_t>(n);
  }
}

}  // namespace

// The body works on a copy of the test's memory: what it changes there is lost, and only the
// returned string reaches the caller.
std::optional<std::string> WithoutPrivileges(const std::function<std::string()>& body, std::string* fault) {
  int pipe[2];
  if (::pipe(pipe) != 0) {
    if (fault) *fault = std::string("pipe: ") + std::strerror(errno);
    return std::nullopt;
  }
  const pid_t child = ::fork();
  if (child < 0) {
    if (fault) *fault = std::string("fork: ") + std::strerror(errno);
    ::close(pipe[0]);
    ::close(pipe[1]);
    return std::nullopt;
  }
  if (child == 0) {
    ::close(pipe[0]);
    // The child ends with _exit: nothing of the test program's own clean-up
    // (its temporary folders) runs twice.
    if (!DropPrivileges()) ::_exit(3);
    std::string result;
    try {
      result = body();
    } catch (...) {
      ::_exit(4);
    }
    WriteAll(pipe[1], result);
    ::close(pipe[1]);
    ::_exit(0);
  }
  ::close(pipe[1]);
  // Reading comes before waitpid: a result larger than the pipe holds would otherwise block the
  // child while the parent waits for it.
  std::string result;
  char buffer[4096];
  for (;;) {
    const ssize_t n = ::read(pipe[0], buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    result.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(pipe[0]);
  int status = 0;
  while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    if (fault)
      *fault = WIFEXITED(status) && WEXITSTATUS(status) == 3 ? "the child could not give up the superuser's rights"
               : WIFEXITED(status) && WEXITSTATUS(status) == 4 ? "the child's part threw an exception"
                                                              : "the child did not end normally";
    return std::nullopt;
  }
  return result;
}

void LetEveryoneThrough(const std::filesystem::path& folder) {
  namespace fs = std::filesystem;
  std::error_code ec;
  // Execute alone lets others pass through to a name they know, without listing the folder.
  fs::permissions(folder, fs::perms::others_exec | fs::perms::group_exec, fs::perm_options::add, ec);
}

}  // namespace vantrel::testing
