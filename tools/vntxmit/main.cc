// vntxmit: the transmission file of a return, from the command line.
//
//   vntxmit build RETURNFILE FORMTYPE [-o OUT] [--data DIR]
//       Builds the transmission file of a return with the builder of the main
//       menu's "Validate & Build an Xmit File", without the checks (that is
//       vntcheck's job).  FORMTYPE is 0 (Form 1040), 1 (Form 1040A) or 2
//       (Form 1040EZ).  FORM.DAT comes from the return's folder, or from DIR.
//       The file goes beside the return under the return's name with "XT" in
//       place of "RT", or to OUT; an OUT that is there and is not a regular
//       file (a device, a FIFO, a symbolic link) is refused untouched.  It
//       holds the lock of the folder it writes into as VNT10 does (it
//       refuses while a VNT10 works there).  The return file is only read;
//       one that is not 66975 bytes long is refused, as the menu refuses it.
//
//   vntxmit show XTFILE [--data DIR]
//       Lists a transmission file: one block per record with its length and
//       head fields, then one line per item with its tag, its value and, when
//       FORM.DAT and SCREENS.DAT are at hand (in DIR, else beside the file),
//       the screen label of the field that gave it.
//
// Exit status: 0 done; 1 (show) the file is malformed, reported with the byte
// offset of the fault after the records read before it; 2 the files cannot be
// used or the arguments are wrong, with a message on standard error.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "core/field_params.h"
#include "core/return_fields.h"
#include "core/return_file.h"
#include "core/startup_fault.h"
#include "forms/page_table.h"
#include "forms/xmit_record.h"
#include "platform/folder_lock.h"
#include "platform/output_file.h"
#include "platform/read_file.h"
#include "tools/file_kind.h"
#include "tools/tool_options.h"
#include "tools/vntxmit/field_labels.h"
#include "xmitfile/build_xmit_file.h"

namespace fs = std::filesystem;
using namespace vantrel;

namespace {

constexpr int kDone = 0;
constexpr int kMalformed = 1;
constexpr int kCannotUse = 2;

constexpr std::string_view kUsage =
    "usage: vntxmit build RETURNFILE FORMTYPE [-o OUT] [--data DIR]\n"
    "       vntxmit show XTFILE [--data DIR]\n"
    "  FORMTYPE 0 Form 1040, 1 Form 1040A, 2 Form 1040EZ\n";

int Usage() { return tools::WrongArguments(kUsage); }

int Fail(const std::string& message) {
  std::fprintf(stderr, "vntxmit: %s\n", message.c_str());
  return kCannotUse;
}

fs::path FolderOf(const fs::path& file) {
  return file.parent_path().empty() ? fs::path(".") : file.parent_path();
}

struct Args {
  std::vector<std::string> plain;
  std::string out, data;
  bool haveOut = false, haveData = false;
};

bool ParseArgs(int argc, char** argv, Args& a) {
  for (int i = 2; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--data" || arg == "-o") {
      bool& have = arg == "-o" ? a.haveOut : a.haveData;
      if (i + 1 >= argc || have) return false;
      (arg == "-o" ? a.out : a.data) = argv[++i];
      have = true;
    } else if (arg.size() > 1 && arg[0] == '-') {
      return false;  // an option it does not know
    } else {
      a.plain.emplace_back(arg);
    }
  }
  return true;
}

int Build(const Args& a) {
  if (a.plain.size() != 2) return Usage();
  const std::string& returnFile = a.plain[0];
  const std::string& formType = a.plain[1];
  if (formType != "0" && formType != "1" && formType != "2")
    return Fail("the form type must be 0 (Form 1040), 1 (Form 1040A) or 2 (Form 1040EZ), not \"" +
                formType + "\"");
  const fs::path returnPath = returnFile;
  std::error_code ec;
  if (!fs::is_regular_file(returnPath, ec))
    return Fail("cannot use the return file " + returnFile + ": " +
                (ec ? ec.message()
                    : fs::exists(returnPath) ? "not a regular file" : "No such file or directory"));
  const fs::path data = a.haveData ? fs::path(a.data) : FolderOf(returnPath);
  FieldParamFile table;
  try {
    table.Open(data / "FORM.DAT");
  } catch (const StartupFault& fault) {
    return Fail(std::string(fault.what()) + " (in the folder " + data.string() + ")");
  }
  if (tools::KindOfFile(returnPath) == tools::FileKind::kTransmission)
    return Fail(tools::TransmissionFileGivenMessage(returnPath, "build from"));
  // Read as the menu opens a return (only read): a file of the wrong size is
  // refused.
  ReturnImage image(table);
  std::string reason;
  if (!image.LoadReturn(returnPath, &reason))
    return Fail("cannot use the return file " + returnFile + ": " + reason);

  const fs::path out = a.haveOut ? fs::path(a.out)
                                 : returnPath.parent_path() / XmitFileName(returnPath.filename().string());
  // A return whose name does not end in "RT" could name itself here.
  if (fs::equivalent(out, returnPath, ec))
    return Fail("the transmission file would replace the return file " + returnFile +
                "; name it with -o");
  if (std::string mismatch = FormTypeMismatch(formType[0] - '0', image); !mismatch.empty())
    return Fail("refused " + returnFile + ": " + mismatch);
  // The file is put in place by a rename, which would replace a device, a
  // FIFO or a link standing there: those are left alone.
  if (const std::string kind = NonRegularKind(out); !kind.empty())
    return Fail("will not write the transmission file over " + out.string() + ": it is " + kind +
                ", not a regular file");
  // Not written under a VNT10 working in that folder, and no VNT10 starts
  // there meanwhile.
  const FolderLock lock(FolderOf(out));
  if (lock.HeldByAnother())
    return Fail("cannot write into the folder " + FolderOf(out).string() + ": " + std::string(kFolderInUse));
  if (!BuildXmitFile(formType[0] - '0', image, table, out, {}, &reason))
    return Fail("cannot write the transmission file " + out.string() + ": " + reason);
  std::printf("%s\n", out.string().c_str());
  return kDone;
}

std::string Printable(std::string_view s) {
  std::string out;
  for (unsigned char c : s) {
    if (c < 0x20 || c == 0x7f) {
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\x%02X", c);
      out += buf;
    } else {
      out += static_cast<char>(c);
    }
  }
  return out;
}

// "1" for "PG01"; the characters as they stand when they are not a page.
std::string PageText(const XmitRecord& r) {
  return r.PageNumber() > 0 ? std::to_string(r.PageNumber()) : "\"" + Printable(r.Page()) + "\"";
}

void ShowSummary(const XmitRecord& r) {
  using namespace xmitrec;
  auto at = [&r](std::size_t from, std::size_t width) {
    return Printable(r.text.substr(from, width));
  };
  std::printf("  summary  SSN %s\n", at(kSumSsn, kSsnWidth).c_str());
  std::printf("  records %s  W-2 %s  W-2G %s  W-2P %s  schedules %s  forms %s\n",
              at(kSumRecords, kSumRecordsWidth).c_str(), at(kSumW2s, kSumW2sWidth).c_str(),
              at(kSumW2Gs, kSumW2GsWidth).c_str(), at(kSumW2Ps, kSumW2PsWidth).c_str(),
              at(kSumSchedules, kSumSchedulesWidth).c_str(), at(kSumForms, kSumFormsWidth).c_str());
  std::printf("  has W-2 %s  page-two box %s  has W-2P %s  has W-2G %s  has Form 8283 %s\n",
              at(kSumHasW2, 1).c_str(), at(kSumPageTwoBox, 1).c_str(), at(kSumHasW2P, 1).c_str(),
              at(kSumHasW2G, 1).c_str(), at(kSumHas8283, 1).c_str());
  std::printf("  direct deposit  routing \"%s\"  account \"%s\"  source \"%s\"  type \"%s\"  "
              "ownership \"%s\"\n",
              at(kSumRouting, kSumRoutingWidth).c_str(), at(kSumAccount, kSumAccountWidth).c_str(),
              at(kSumSource, 1).c_str(), at(kSumAccountType, 1).c_str(),
              at(kSumOwnership, 1).c_str());
}

void ShowRecord(const XmitRecord& r, std::size_t number, const xmittool::FieldLabels& labels) {
  std::printf("record %zu at byte %zu, length %s\n", number, r.offset,
              Printable(r.text.substr(xmitrec::kLength, xmitrec::kLengthWidth)).c_str());
  if (r.IsSummary()) {
    ShowSummary(r);
    return;
  }
  std::string name(r.FormName());
  while (!name.empty() && name.back() == ' ') name.pop_back();
  if (r.Kind() == xmitrec::kRet)
    std::printf("  %s  form %s  form type %s  page %s  SSN %s\n",
                Printable(r.Kind()).c_str(), Printable(name).c_str(),
                Printable(r.Copy().substr(0, 1)).c_str(), PageText(r).c_str(),
                Printable(r.Ssn()).c_str());
  else
    std::printf("  %s  form %s  copy %s  page %s  SSN %s\n", Printable(r.Kind()).c_str(),
                Printable(name).c_str(), Printable(r.Copy()).c_str(), PageText(r).c_str(),
                Printable(r.Ssn()).c_str());
  const std::vector<XmitItem> items = SplitItems(r);
  const std::vector<std::string> names = labels.ItemLabels(r, items);
  for (std::size_t i = 0; i < items.size(); ++i) {
    const std::string value = "\"" + Printable(items[i].value) + "\"";
    if (names[i].empty())
      std::printf("  %-7s %s\n", Printable(items[i].tag).c_str(), value.c_str());
    else
      std::printf("  %-7s %-24s %s\n", Printable(items[i].tag).c_str(), value.c_str(),
                  names[i].c_str());
  }
}

int Show(const Args& a) {
  if (a.plain.size() != 1 || a.haveOut) return Usage();
  const fs::path path = a.plain[0];
  std::string reason;
  std::optional<std::string> bytes = ReadWholeFile(path, &reason, TransmissionFileBound());
  if (!bytes) return Fail("cannot read " + path.string() + ": " + reason);
  xmittool::FieldLabels labels;
  labels.Load(a.haveData ? fs::path(a.data) : FolderOf(path));
  std::printf("%s: %zu bytes\n", path.string().c_str(), bytes->size());
  // Each record is listed as it is read; a fault ends the listing after the
  // records before it.
  XmitBytesInMemory source(*bytes);
  XmitReader reader(source, XmitChecks::kStructure);
  XmitReader::Step step;
  while ((step = reader.Next()) == XmitReader::Step::kRecord)
    ShowRecord(reader.Record(), static_cast<std::size_t>(reader.Index()), labels);
  if (std::fflush(stdout) != 0)
    return Fail(std::string("cannot write the listing: ") + std::strerror(errno));
  if (step == XmitReader::Step::kFault) {
    std::fprintf(stderr, "vntxmit: %s is malformed at byte %zu: %s\n", path.string().c_str(),
                 reader.Fault().at, XmitFaultText(reader.Fault()).c_str());
    return kMalformed;
  }
  return kDone;
}

}  // namespace

int main(int argc, char** argv) {
  if (int answered = tools::AnswerHelpOrVersion(argc, argv, "vntxmit", kUsage); answered >= 0) return answered;
  if (argc < 2) return Usage();
  Args a;
  if (!ParseArgs(argc, argv, a)) return Usage();
  const std::string_view command = argv[1];
  if (command == "build") return Build(a);
  if (command == "show") return Show(a);
  return Usage();
}
