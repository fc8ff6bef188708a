// The performance targets.  See targets.h.
#include "benchmarks/targets.h"

#include <array>

namespace vantrel::bench {

namespace {
// clang-format off
constexpr std::array kTargets = {
  Target{"Launch to \"Touch Any Key to Continue\"",   "StartupToContinuePrompt",  "real_us",        20000, "us"},
  Target{"One key in GetEntry, CPU",                  "GetEntryKey",              "s_per_key",         20, "us", 1e6},
  Target{"One key in GetEntry, bytes to the terminal","GetEntryKey",              "bytes_per_key",     40, "B"},
  Target{"Idle CPU at the main menu (10 s)",          "IdleMainMenu/iterations:1/real_time", "cpu_percent", 0.05, "%"},
  Target{"Idle CPU in the field editor (10 s)",       "IdleFieldEditor/iterations:1/real_time", "cpu_percent", 0.05, "%"},
  Target{"SAY of a Form 1040 screen",                 "SayDataEntryScreen",       "cpu_us",           200, "us"},
  Target{"W-2G grid scan of 30 copies",               "W2SelectScanOf30W2G",      "cpu_us",          1000, "us"},
  Target{"Check1040, every field filled",             "Check1040Filled",          "cpu_us",           200, "us"},
  Target{"vntcheck as a process, every field filled", "VntcheckProcess/real_time","real_us",        10000, "us"},
  Target{"Print job of a full Form 1040 return",     "PrintJobFull1040/real_time","real_us",        5000, "us"},
  Target{"vntpdf of a full Form 1040 job",           "VntpdfTool/real_time",     "real_us",       200000, "us"},
  Target{"pdf: printer, full Form 1040 return to its PDF", "PdfPrinterFull1040/real_time", "real_us", 100000, "us"},
  Target{"BuildXmitFile, every field, file written", "BuildXmitFileFilled/real_time", "real_us",     500, "us"},
  Target{"One field written and synced, real time",  "FieldWriteWithSync/real_time", "real_us",  20000, "us"},
  Target{"One key typed in a field, real time",      "FieldEditorTyping/real_time", "us_per_key",   20, "us"},
  Target{"Leaving a field (write and sync), real",   "FieldEditorTyping/real_time", "us_to_leave", 20000, "us"},
  Target{"SendFile 64 KiB to rx, time against sx",   "XmodemSendFileAgainstSx/iterations:9/manual_time", "ratio", 1.0, "x"},
};
// clang-format on
}  // namespace

std::span<const Target> Targets() { return kTargets; }

}  // namespace vantrel::bench
