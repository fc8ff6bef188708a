// The start-up scan of the working folder: the return files ("*.?RT"), the
// transmission files ("*.?XT") and the free disk space.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace vantrel {

struct Program;

// Whether a file name matches a DOS-style pattern of the form "*.?RT": a
// base of one to eight characters, a full stop and a three-character
// extension whose "?" stands for any one character.
bool MatchesPattern(std::string_view name, std::string_view pattern);

// The names in `dir` that match `pattern`, in name order, at most `limit`.
std::vector<std::string> FindFiles(const std::filesystem::path& dir, std::string_view pattern,
                                   std::size_t limit);

// `ListReturns`: fills ReturnList/ReturnCount, XmitList/XmitCount (at most 5
// each) and FreeBytes (clamped to the signed 32-bit range).
void ListReturns(Program& p);

// Rescans the transmission files into XmitList/XmitCount.
void ScanXmitFiles(Program& p);

}  // namespace vantrel
