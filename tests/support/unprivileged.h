// Running part of a test where the kernel refuses what a file's mode bits
// refuse.  The superuser reads every file whatever its mode, and the tests
// run as root in CI; so the part runs in a child process that, when it is
// root, first becomes the unprivileged user "nobody".  Any user runs it the
// same way, so a test of an unreadable file runs for every user.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace vantrel::testing {

// Runs `body` in a child process without the superuser's rights and returns
// the text it returned; nullopt, with the reason in `fault`, when the child
// could not drop them or did not end normally.
std::optional<std::string> WithoutPrivileges(const std::function<std::string()>& body,
                                             std::string* fault = nullptr);

// Opens a test's own `folder` to everyone for passing through, so that the
// child reaches the files the test put there (the folders above it must be
// open already, as the system's temporary folder is).
void LetEveryoneThrough(const std::filesystem::path& folder);

}  // namespace vantrel::testing
