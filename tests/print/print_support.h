// Hand-made data for print tests: a FORM.DAT holding only the fields a case
// names, a screen library whose screens can be told apart on paper, an 8453
// template whose lines name themselves, transmission records written as the
// builder writes them, and the printed bytes expected for a screen.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/field_params.h"
#include "core/return_fields.h"
#include "core/screen_library.h"
#include "platform/fakes_printer.h"
#include "print/print_job.h"
#include "tests/support/fixtures.h"

namespace vantrel::print::testing {

inline constexpr int kScreenCount = 132;
inline constexpr const char* kSsn = "123456789";

// Screen n of the test library: line 1 "SCREEN n", line 22 "HIDDEN n", the
// rest blank.
std::string TestScreen(int n);

// One value placed on a screen.
struct Put {
  int row;
  int col;
  std::string value;
};
// The 21 printed lines (1680 bytes) of test screen n with values placed.
std::string Printed(int n, const std::vector<Put>& puts = {});

inline const std::string kOpening = "\x12\r\n";
inline const std::string kBreak = "\x0C\r\n";

// Records as the builder writes them, length patched and "#" closed.
std::string RetPage1(char type, const std::string& items);
std::string RetPage2(char type, const std::string& items);
// A schedule or form page: kind "SCH"/"FRM", the six-character name.
std::string Page(const std::string& kind, const std::string& name6, const std::string& copy,
                 const std::string& page, const std::string& items);
std::string Summary();

// Line r (1-127) of the test 8453 template: "L" and the number in three
// digits, then dots to 136 characters.
std::string TemplateLine(int r);
std::string Template8453Bytes(int records = 127);

// Return values by field number; any other field reads as empty text.
class MapFields : public ReturnFields {
 public:
  std::string Read(int n) const override;
  bool Write(int n, std::string_view text) override;
  std::map<int, std::string> values;
};

// Progress and notes as a job showed them.
class RecordingProgress : public ProgressSink {
 public:
  void ShowPrintProgress(std::string_view text) override { shown.emplace_back(text); }
  void Note(std::string_view text) override { notes.emplace_back(text); }
  std::vector<std::string> shown;
  std::vector<std::string> notes;
};

// A field of the test FORM.DAT.
struct TestField {
  int number;
  std::string tag;
  int row;
  int col;
  int length = 9;
};

// The data files in a temporary folder, a fake printer, and the job run.
class PrintBench {
 public:
  explicit PrintBench(const std::vector<TestField>& fields);
  // Runs a job over the transmission file `xmit`.
  PrintOutcome Print(const std::string& xmit);
  // What reached the printer before Form 8453 began (its condensed-print
  // code), or all of it when there was no Form 8453.
  std::string BeforeForm8453() const;
  // The Form 8453 part from its condensed-print code on.
  std::string Form8453Part() const;

  vantrel::testing::TempFolder folder;
  FieldParamFile table;
  ScreenLibrary screens;
  MapFields returnFields;
  FakePrinter printer;
  RecordingProgress progress;
};

}  // namespace vantrel::print::testing
