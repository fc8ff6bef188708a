// VNT10 in a real terminal as several end-to-end tests use it: a working
// folder with the build's data set, VNT10 started there on its main menu,
// and the steps many tests take alike.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>

#include "core/field_params.h"
#include "tests/e2e/tmux_session.h"
#include "tests/support/fixtures.h"

namespace vantrel::testing {

// A working folder for VNT10: the build's data set copied in and its
// FORM.DAT open, to write the return 12345678.9RT and read it back.
class Vnt10Folder : public ::testing::Test {
 protected:
  void SetUp() override {
    CopyDataSet(folder.path());
    table.Open(folder.path() / "FORM.DAT");
  }
  // The return 12345678.9RT holding `fields`.
  void WriteReturn(const FieldValues& fields) const {
    ASSERT_TRUE(WriteReturnFile(table, folder.path() / "12345678.9RT", fields));
  }
  // Field `n` of 12345678.9RT as it stands in the file, its blanks included.
  std::string Field(int n) const {
    const FieldParam& f = table.Read(n);
    return folder.Read("12345678.9RT").substr(static_cast<std::size_t>(f.position - 1),
                                              static_cast<std::size_t>(f.length));
  }
  // VANTREL.INI naming `lpt1` as the printer.
  void UsePrinter(const std::string& lpt1) const {
    folder.Write("VANTREL.INI", "[printer]\nlpt1 = " + lpt1 + "\n");
  }
  // VNT10 started in the folder, after `prefix` when given (an environment
  // setting, a shell command that runs it), in a terminal of `cols` x `rows`.
  std::unique_ptr<TmuxSession> Start(const std::string& prefix = {}, int cols = 80, int rows = 25) const {
    return std::make_unique<TmuxSession>(folder.path(), prefix + VANTREL_VNT10_PATH, cols, rows);
  }
  // From the first title screen to the main menu.
  static void ToMainMenu(const TmuxSession& s) { ASSERT_TRUE(s.ToMainMenu()); }
  // VNT10 started in the folder and brought to its main menu.
  std::unique_ptr<TmuxSession> StartAtMenu(const std::string& prefix = {}) const {
    auto s = Start(prefix);
    EXPECT_TRUE(s->ToMainMenu());
    return s;
  }

  TempFolder folder;
  FieldParamFile table;
};

// From the main menu: "1", the primary SSN 123456789, the form grid, and
// Form 1040 opened on its first field.  False when a screen did not come.
inline bool OpenNewForm1040(const TmuxSession& s) {
  s.Type("1");
  if (!s.WaitForRow(14, "New Primary SSN:")) return false;
  s.Type("123456789");
  s.Keys("Enter");
  if (!s.WaitFor("Current Editing: 12345678.9RT")) return false;
  s.Keys("Enter");
  return s.WaitFor("Screen 1 of 8") && s.WaitFor("INSERT OFF");
}

// From a screen of a form of 12345678.9RT: Escape to the form grid, Escape
// to the main menu.  False when a screen did not come.
inline bool BackToMainMenu(const TmuxSession& s) {
  s.Keys("Escape");
  if (!s.WaitFor("Current Editing: 12345678.9RT")) return false;
  s.Keys("Escape");
  return s.WaitFor("Your Choices Are:");
}

// From a screen of a form of 12345678.9RT: back to the main menu and
// "6) Quit to DOS".  False when a screen did not come or VNT10 did not end.
inline bool QuitFromForm(const TmuxSession& s) {
  if (!BackToMainMenu(s)) return false;
  s.Type("6");
  return s.WaitExit();
}

// From the main menu: "5", the transmission file 12345678.9XT chosen, and
// the customer's details typed at their prompts, up to the port question.
// False when a prompt did not come.
inline bool OpenCallToPortQuestion(const TmuxSession& s) {
  s.Type("5");
  if (!s.WaitForRow(5, "12345678.9XT Ready for Xmit")) return false;
  s.Keys("Enter");
  const std::pair<const char*, const char*> details[] = {
      {"First Name: ", "john q"},      {"Last Name: ", "public"},
      {"Address: ", "12 main st"},     {"City: ", "springfield"},
      {"State: ", "il"},               {"Zipcode: ", "62701"},
      {"Day Phone", "5551234567"},     {"Nite Phone", ""},
      {"MasterCard/Visa #: ", "4111"}, {"MC/Visa Expiration:", "1291"},
  };
  for (const auto& [prompt, answer] : details) {
    if (!s.WaitForRow(23, prompt)) {
      ADD_FAILURE() << "no prompt " << prompt << "\n" << s.Row(23) << "\n" << s.Row(24);
      return false;
    }
    if (*answer) s.Type(answer);
    s.Keys("Enter");
  }
  return s.WaitForRow(23, "What COM Port is Your Modem Attached to (1/2): ");
}

}  // namespace vantrel::testing
