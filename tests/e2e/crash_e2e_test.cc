// Crash safety: VNT10 killed with SIGKILL in a real terminal, many times
// over.  Killed while fields are typed, at chosen moments (a field just left,
// a field half typed), the return file is whole and holds every field left
// before the kill; killed at random moments of a check run, a build or a
// call, the files it writes are whole or absent; and the program starts again
// cleanly in the same folder.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <random>
#include <thread>

#include "checks/error_file.h"
#include "core/field_params.h"
#include "core/return_fields.h"
#include "forms/content_rules.h"
#include "forms/form_table.h"
#include "forms/return_layout.h"
#include "forms/xmit_record.h"
#include "platform/read_file.h"
#include "tests/e2e/tmux_session.h"
#include "tests/support/return_cases.h"
#include "tests/support/vnt10_steps.h"
#include "xmitfile/build_xmit_file.h"

namespace vantrel {
namespace {

namespace fs = std::filesystem;
using std::chrono::milliseconds;
using testing::TmuxSession;

constexpr const char* kReturn = "12345678.9RT";
constexpr int kFieldsTyped = 8;

struct Typed {
  int field;
  std::string value;  // the field's whole stored text once left
};

// Values for the first fields of Form 1040's first screen, made only of
// characters the field takes; `round` changes them from one run to the next.
std::vector<Typed> ValuesFor(const FieldParamFile& table, int round) {
  const FormCell& form1040 = FormTable()[0];
  const int first = CopyScreen(form1040, 0, 1).first;
  std::vector<Typed> out;
  for (int f = first; static_cast<int>(out.size()) < kFieldsTyped; ++f) {
    const FieldParam& p = table.Read(f);
    const std::string allowed = AllowedFor(p.typeCode);
    std::string usable;
    for (char c : std::string("ABCDEFGHJK123456789X"))
      if (allowed.find(c) != std::string::npos) usable += c;
    if (usable.empty()) continue;
    const char c = usable[static_cast<std::size_t>(round) % usable.size()];
    const int length = std::max(p.minLength, std::min(p.length, 4));
    std::string value(static_cast<std::size_t>(length), c);
    value.resize(static_cast<std::size_t>(p.length), ' ');
    out.push_back({f, value});
  }
  return out;
}

std::string FieldOf(const std::string& bytes, const FieldParam& p) {
  return bytes.substr(static_cast<std::size_t>(p.position - 1), static_cast<std::size_t>(p.length));
}

// The folder starts with a blank return.
class CrashSafety : public testing::Vnt10Folder {
 protected:
  void SetUp() override {
    Vnt10Folder::SetUp();
    std::ofstream(folder.path() / kReturn, std::ios::binary) << std::string(returnfile::kFileSize, ' ');
  }
};

TEST_F(CrashSafety, KilledWhileTypingFieldsLosesNoFieldAlreadyLeft) {
  // Each round leaves so many fields, each with Enter, and is killed once
  // the cursor stands in the next field: every field left must be on disk.
  // One round is killed while a field is half typed: that field may be
  // lost, the ones left before it may not.
  struct Round {
    int left;         // fields typed and left with Enter before the kill
    bool halfTyped;   // and the next field typed in part
  };
  const Round rounds[] = {{1, false}, {2, false}, {4, false}, {6, false}, {kFieldsTyped, false}, {3, true}};
  int round = 0;
  for (const Round& r : rounds) {
    SCOPED_TRACE("round " + std::to_string(round) + ": " + std::to_string(r.left) + " fields left" +
                 (r.halfTyped ? ", the next half typed" : ""));
    const std::string before = ReadWholeFile(folder.path() / kReturn).value_or("");
    ASSERT_EQ(before.size(), returnfile::kFileSize);
    const std::vector<Typed> values = ValuesFor(table, round++);
    ASSERT_LE(static_cast<std::size_t>(r.left + (r.halfTyped ? 1 : 0)), values.size());

    auto s = StartAtMenu();
    s->Type("2");
    ASSERT_TRUE(s->WaitForRow(5, kReturn));
    s->Keys("Enter");
    ASSERT_TRUE(s->WaitFor("Current Editing:"));
    s->Keys("Enter");  // Form 1040
    // The cursor stands in a field once the program edits it.
    auto cursorIn = [&](int field) {
      const FieldParam& p = table.Read(field);
      return s->WaitForEditing(p.row, p.col, p.col + p.length);
    };
    // The cursor starts after the field's old text: rub it out first.
    auto retype = [&](const Typed& t, std::size_t characters) {
      const std::string old = FieldOf(before, table.Read(t.field));
      const std::size_t oldLength = old.find_last_not_of(' ') == std::string::npos ? 0 : old.find_last_not_of(' ') + 1;
      for (std::size_t k = 0; k < oldLength; ++k) s->Keys("BSpace");
      s->Type(t.value.substr(0, characters));
    };
    ASSERT_TRUE(cursorIn(values.front().field));
    const int pid = s->Pid();
    ASSERT_GT(pid, 0);
    for (int i = 0; i < r.left; ++i) {
      const Typed& t = values[static_cast<std::size_t>(i)];
      retype(t, t.value.find_last_not_of(' ') + 1);
      s->Keys("Enter");
      // Left: the next field is being edited.
      ASSERT_TRUE(cursorIn(t.field + 1))
          << "field " << t.field << " not left: the field edited stands at row " << s->EditedCell().row
          << ", column " << s->EditedCell().col << "\n" << s->Row(table.Read(t.field).row) << "\n"
          << s->Row(24);
    }
    std::string part;
    if (r.halfTyped) {
      const Typed& t = values[static_cast<std::size_t>(r.left)];
      part = t.value.substr(0, 2);
      retype(t, part.size());
      const FieldParam& p = table.Read(t.field);
      ASSERT_TRUE(s->WaitForTextAt(p.row, p.col, part));
    }
    ASSERT_EQ(::kill(pid, SIGKILL), 0);
    ASSERT_TRUE(s->WaitExit());
    s.reset();

    const std::string after = ReadWholeFile(folder.path() / kReturn).value_or("");
    ASSERT_EQ(after.size(), returnfile::kFileSize);
    for (int i = 0; i < static_cast<int>(values.size()); ++i) {
      const Typed& t = values[static_cast<std::size_t>(i)];
      const FieldParam& p = table.Read(t.field);
      const std::string now = FieldOf(after, p);
      const std::string old = FieldOf(before, p);
      if (i < r.left) {
        EXPECT_EQ(now, t.value) << "field " << t.field << " was left before the kill";
      } else if (i == r.left && r.halfTyped) {
        std::string typed = part;
        typed.resize(static_cast<std::size_t>(p.length), ' ');
        EXPECT_TRUE(now == old || now == typed) << "field " << t.field << " torn: \"" << now << "\"";
      } else {
        EXPECT_EQ(now, old) << "field " << t.field << " was never typed";
      }
    }
    // Nothing outside the typed fields changed.
    std::string outside = after;
    std::string outsideBefore = before;
    for (const Typed& t : values) {
      const FieldParam& p = table.Read(t.field);
      outside.replace(static_cast<std::size_t>(p.position - 1), static_cast<std::size_t>(p.length),
                      static_cast<std::size_t>(p.length), '.');
      outsideBefore.replace(static_cast<std::size_t>(p.position - 1),
                            static_cast<std::size_t>(p.length), static_cast<std::size_t>(p.length), '.');
    }
    EXPECT_EQ(outside, outsideBefore);
  }
  // After all the kills the program starts again in the same folder.
  auto s = StartAtMenu();
  s->Type("6");
  EXPECT_TRUE(s->WaitExit());
}

// The ten messages of a blank Form 1040 return, as its error file holds them.
std::string BlankForm1040ErrorFile() {
  std::string out;
  for (const std::string& m : testing::BlankForm1040Messages()) out += m + "\r\n";
  return out;
}

// Killed at random moments of "3) Validate & Build": a blank return leaves
// its error file as it was before or complete; a clean Form 1040EZ return
// leaves its transmission file as it was before or complete, never in part.
// Each round starts with both files holding a text of their own, so that a
// file the round made is told from one an earlier round left.
TEST_F(CrashSafety, KilledWhileValidatingLeavesWholeFilesOrNone) {
  constexpr const char* kErrors = "12345678.9ER";
  constexpr const char* kXmit = "12345678.9XT";
  ReturnImage clean(table);
  for (const auto& [n, text] : std::vector<std::pair<int, std::string>>{
           {347, "JOHN"}, {348, "DOE"}, {350, "123456789"}, {351, "1 MAIN ST"}, {352, "ALBANY"},
           {353, "NY"}, {354, "12208"}, {356, "X"}})
    clean.Write(n, text);
  const std::string completeXmit = BuildXmitRecords(2, clean, table).bytes;
  const std::string completeErrors = BlankForm1040ErrorFile();

  std::mt19937 random(1989);
  std::uniform_int_distribution<int> pause(0, 250);
  int errorFilesMade = 0, xmitFilesMade = 0;
  for (int round = 0; round < 10; ++round) {
    const bool blank = round % 2 == 0;
    const std::string earlier = "left by an earlier run " + std::to_string(round) + "\r\n";
    folder.Write(kErrors, earlier);
    folder.Write(kXmit, earlier);
    if (blank) {
      std::ofstream(folder.path() / kReturn, std::ios::binary) << std::string(returnfile::kFileSize, ' ');
    } else {
      std::string reason;
      ASSERT_TRUE(clean.SaveFile(folder.path() / kReturn, &reason)) << reason;
    }
    auto s = StartAtMenu();
    const int pid = s->Pid();
    ASSERT_GT(pid, 0);
    s->Type("3");
    ASSERT_TRUE(s->WaitForRow(14, "Create Xmit File Using:"));
    s->Type(blank ? "0" : "2");
    ASSERT_TRUE(s->WaitForRow(5, kReturn));
    const int delay = pause(random);
    std::thread killer([pid, delay] {
      std::this_thread::sleep_for(milliseconds(delay));
      ::kill(pid, SIGKILL);
    });
    s->Keys("Enter");
    killer.join();
    s.reset();

    // A passing return removes an error file an earlier run left.
    if (const auto errors = ReadWholeFile(folder.path() / kErrors); errors && *errors != earlier) {
      ++errorFilesMade;
      EXPECT_TRUE(blank) << "round " << round << ": an error file for a clean return";
      EXPECT_EQ(*errors, completeErrors) << "round " << round << ": a torn error file";
    }
    const auto xmit = ReadWholeFile(folder.path() / kXmit);
    EXPECT_TRUE(xmit) << "round " << round << ": the earlier transmission file is gone";
    if (xmit && *xmit != earlier) {
      ++xmitFilesMade;
      EXPECT_FALSE(blank) << "round " << round << ": a transmission file for a return with errors";
      EXPECT_EQ(*xmit, completeXmit) << "round " << round << ": a torn transmission file";
      EXPECT_TRUE(SplitXmitFile(*xmit).ok);
    }
    EXPECT_EQ(ReadWholeFile(folder.path() / kReturn).value_or("").size(), returnfile::kFileSize);
  }
  // The program starts again and works in the folder.
  auto s = StartAtMenu();
  s->Type("6");
  EXPECT_TRUE(s->WaitExit());
  // At least one kill came after the round had made its file, so that the
  // comparisons above saw a file the program wrote.
  EXPECT_GT(errorFilesMade + xmitFilesMade, 0);
}

// A customer file left by a call that was killed holds a card number: the
// next start removes it.
TEST_F(CrashSafety, KilledDuringACallLeavesNoCustomerFileAfterTheNextStart) {
  constexpr const char* kCustomer = "12345678.9CL";
  ReturnImage clean(table);
  clean.Write(350, "123456789");
  std::ofstream(folder.path() / "12345678.9XT", std::ios::binary) << BuildXmitRecords(2, clean, table).bytes;
  folder.Write("VANTREL.INI",
               "[ports]\ncom1 = /dev/null\n[modem]\nhost_number = 555 0100\n"
               "host_login1 = abcde fghi\nhost_login2 = xyz\n");
  // Kept from others, as the login it holds must be; else a warning comes first.
  ASSERT_EQ(::chmod((folder.path() / "VANTREL.INI").c_str(), 0600), 0);
  auto s = StartAtMenu();
  ASSERT_TRUE(testing::OpenCallToPortQuestion(*s));
  ASSERT_TRUE(fs::exists(folder.path() / kCustomer));
  ASSERT_EQ(::kill(s->Pid(), SIGKILL), 0);
  s.reset();
  ASSERT_TRUE(fs::exists(folder.path() / kCustomer));  // nothing could remove it

  s = StartAtMenu();
  EXPECT_FALSE(fs::exists(folder.path() / kCustomer));
  s->Type("6");
  EXPECT_TRUE(s->WaitExit());
}

}  // namespace
}  // namespace vantrel
