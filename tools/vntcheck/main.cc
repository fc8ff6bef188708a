// vntcheck RETURNFILE FORMTYPE [--data DIR] [--advice]: checks one return as
// the main menu's "Validate & Build an Xmit File" does, for a preparer who
// checks a folder of returns in one go.  FORMTYPE is 0 (Form 1040), 1 (Form
// 1040A) or 2 (Form 1040EZ).  FORM.DAT comes from the return file's folder,
// or from DIR.  Each message of the error list goes to standard output on a
// line of its own, in order and exactly as stored; with --advice the
// arithmetic advice follows, each line starting "advice: "; nothing else
// goes there.  Like the menu's run it writes the left-justified street and
// city back into the return, holding the folder's lock as VNT10 does (it
// refuses while a VNT10 works in that folder); it writes no error file.
//
// Exit status: 0 no error found, 1 errors found, 2 the files cannot be used
// (with a message on standard error).  Advice never changes it.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <string_view>

#include "checks/check_return.h"
#include "core/field_params.h"
#include "core/return_file.h"
#include "core/startup_fault.h"
#include "platform/folder_lock.h"
#include "tools/file_kind.h"
#include "tools/tool_options.h"

namespace {

constexpr int kClean = 0;
constexpr int kErrorsFound = 1;
constexpr int kCannotUse = 2;

constexpr std::string_view kUsage =
    "usage: vntcheck RETURNFILE FORMTYPE [--data DIR] [--advice]\n"
    "  FORMTYPE 0 Form 1040, 1 Form 1040A, 2 Form 1040EZ\n";

int Usage() { return vantrel::tools::WrongArguments(kUsage); }

int Fail(const std::string& message) {
  std::fprintf(stderr, "vntcheck: %s\n", message.c_str());
  return kCannotUse;
}

}  // namespace

int main(int argc, char** argv) {
  namespace fs = std::filesystem;
  if (int answered = vantrel::tools::AnswerHelpOrVersion(argc, argv, "vntcheck", kUsage); answered >= 0)
    return answered;
  std::string returnFile, formType, dataDir;
  bool haveData = false;
  bool advice = false;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--advice") {
      if (advice) return Usage();
      advice = true;
    } else if (arg == "--data") {
      if (i + 1 >= argc || haveData) return Usage();
      dataDir = argv[++i];
      haveData = true;
    } else if (arg.size() > 1 && arg[0] == '-') {
      return Usage();  // an option it does not know
    } else if (returnFile.empty()) {
      returnFile = arg;
    } else if (formType.empty()) {
      formType = arg;
    } else {
      return Usage();
    }
  }
  if (returnFile.empty() || formType.empty()) return Usage();
  if (formType != "0" && formType != "1" && formType != "2")
    return Fail("the form type must be 0 (Form 1040), 1 (Form 1040A) or 2 (Form 1040EZ), not \"" + formType + "\"");

  const fs::path returnPath = returnFile;
  std::error_code ec;
  if (!fs::is_regular_file(returnPath, ec))
    return Fail("cannot use the return file " + returnFile + ": " +
                (ec ? ec.message() : fs::exists(returnPath) ? "not a regular file" : "No such file or directory"));
  const fs::path folder = returnPath.parent_path().empty() ? fs::path(".") : returnPath.parent_path();
  const fs::path data = haveData ? fs::path(dataDir) : folder;

  vantrel::FieldParamFile table;
  try {
    table.Open(data / "FORM.DAT");
  } catch (const vantrel::StartupFault& fault) {
    return Fail(std::string(fault.what()) + " (in the folder " + data.string() + ")");
  }

  if (vantrel::tools::KindOfFile(returnPath) == vantrel::tools::FileKind::kTransmission)
    return Fail(vantrel::tools::TransmissionFileGivenMessage(returnPath, "check"));

  // The street and city are written back: not under a VNT10 working in the
  // same folder, and no VNT10 starts there meanwhile.
  const vantrel::FolderLock lock(folder);
  if (lock.HeldByAnother())
    return Fail("cannot write into the folder " + folder.string() + ": " + std::string(vantrel::kFolderInUse));

  vantrel::ReturnChannel channel;
  if (!channel.Open(returnPath))
    return Fail("cannot open the return file " + returnFile + ": " + channel.FailReason());

  vantrel::CheckOptions options;
  options.advice = advice;
  const vantrel::CheckResult result = vantrel::CheckReturn(table, channel, formType[0] - '0', {}, options);
  channel.Close();
  for (const std::string& message : result.errors) {
    std::fwrite(message.data(), 1, message.size(), stdout);
    std::fputc('\n', stdout);
  }
  for (const vantrel::Advice& a : result.advice) std::printf("advice: %s\n", a.text.c_str());
  if (std::fflush(stdout) != 0) return Fail(std::string("cannot write the messages: ") + std::strerror(errno));
  if (result.writeFailed) return Fail("cannot write the street and city back into " + returnFile);
  return result.errors.empty() ? kClean : kErrorsFound;
}
