// The performance targets.  See targets.h.
#include "benchmarks/targets.h"

#include <array>

namespace vantrel::bench {

namespace {
// clang-format off
constexpr std::array kTargets = {
  Target{"Start-up to \"Touch Any Key to Continue\"",  "StartupToContinuePrompt",  "real_us",            1, "ms", 1e-3},
  Target{"VNT10 process start to its title screen",   "StartupProcessToTitle/iterations:21/manual_time", "median_us", 10, "ms", 1e-3},
  Target{"One key in GetEntry, CPU",                  "GetEntryKey",              "s_per_key",          3, "us", 1e6},
  Target{"One key in GetEntry, bytes to the terminal","GetEntryKey",              "bytes_per_key",     32, "B"},
  Target{"Idle at the main menu (30 s), CPU",         "IdleMainMenu/iterations:1/real_time", "cpu_percent", 0.01, "%"},
  Target{"Idle at the main menu (30 s), wake-ups",    "IdleMainMenu/iterations:1/real_time", "wakeups",        0, ""},
  Target{"Idle in the field editor (30 s), CPU",      "IdleFieldEditor/iterations:1/real_time", "cpu_percent", 0.01, "%"},
  Target{"Idle in the field editor (30 s), wake-ups", "IdleFieldEditor/iterations:1/real_time", "wakeups",     0, ""},
  Target{"SAY of a Form 1040 screen",                 "SayDataEntryScreen",       "cpu_us",            60, "us"},
  Target{"W-2G grid scan of 30 copies",               "W2SelectScanOf30W2G",      "cpu_us",            30, "us"},
  Target{"Check1040, every field filled",             "Check1040Filled",          "cpu_us",            10, "us"},
  Target{"F2 review, every field filled, with window","ReviewOfFilledReturn",     "cpu_us",          1000, "us"},
  Target{"F1 help window on a field",                 "FieldHelpWindow",          "cpu_us",           200, "us"},
  Target{"vntcheck as a process, every field filled", "VntcheckProcess/real_time","real_us",            5, "ms", 1e-3},
  Target{"Print job of a full Form 1040 return",      "PrintJobFull1040/real_time","real_us",           2, "ms", 1e-3},
  Target{"vntpdf of that job, a page",                "VntpdfTool/real_time",     "s_per_page",       0.5, "ms", 1e3},
  Target{"pdf: printer, full Form 1040 return to its PDF", "PdfPrinterFull1040/real_time", "real_us", 100, "ms", 1e-3},
  Target{"Transmission file built in memory",         "XmitRecordsFilled",        "cpu_us",           150, "us"},
  Target{"Transmission file written, over bare calls","XmitFileWriteAgainstBare/manual_time", "ratio",  1.15, "x"},
  Target{"One field written and synced, over bare",   "FieldWriteAgainstBare/manual_time", "ratio",     1.15, "x"},
  Target{"One key typed in a field, real time",       "FieldEditorTyping/real_time", "us_per_key",      3, "us"},
  Target{"Leaving a field (write and sync), real",    "FieldEditorTyping/real_time", "us_to_leave",    20, "ms", 1e-3},
  Target{"SendFile's turnaround a block, over sx's",  "XmodemSendFileAgainstSx/iterations:1/manual_time", "ratio", 1.0, "x"},
};
// clang-format on
}  // namespace

// The span views the constexpr table in place, so nothing is copied, the rows stay valid for the
// whole run, and a row added to kTargets is in the span without a count to update. A benchmark may
// own several rows, as GetEntryKey does, so its name alone is no key. Names must match the
// registered run name with its suffixes: changing Iterations(21) or UseManualTime() on
// StartupProcessToTitle changes the name its row needs. A figure is multiplied by scale before it
// meets limit: a median_us of 8000 times 1e-3 is 8 ms, within that row's 10.
std::span<const Target> Targets() { return kTargets; }

}  // namespace vantrel::bench
