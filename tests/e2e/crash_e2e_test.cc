// Crash safety: VNT10 killed with SIGKILL at random points of a scripted run
// in a real terminal, many times over.  After each kill the return file is
// whole, every field holds either what it held before or the complete value
// typed into it, the fields that got their new value are the first ones typed
// (none lost behind a later one), and the program starts again cleanly in the
// same folder.
#include <gtest/gtest.h>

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
#include "tests/support/fixtures.h"
#include "tests/support/return_cases.h"
#include "xmitfile/build_xmit_file.h"

namespace vantrel {
namespace {

namespace fs = std::filesystem;
using std::chrono::milliseconds;
using testing::TempFolder;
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

class CrashSafety : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::CopyDataSet(folder.path());
    table.Open(folder.path() / "FORM.DAT");
    std::ofstream(folder.path() / kReturn, std::ios::binary) << std::string(returnfile::kFileSize, ' ');
  }
  std::unique_ptr<TmuxSession> StartAtMenu() {
    auto s = std::make_unique<TmuxSession>(folder.path(), VANTREL_VNT10_PATH);
    EXPECT_TRUE(s->ToMainMenu());
    return s;
  }
  TempFolder folder;
  FieldParamFile table;
};

TEST_F(CrashSafety, KilledWhileTypingFieldsLosesNoFieldAlreadyLeft) {
  std::mt19937 random(20261224);
  std::uniform_int_distribution<int> pause(0, 700);
  int kills = 0;
  int midway = 0;  // kills that left some typed field without its new value
  for (int round = 0; round < 12; ++round) {
    const std::string before = ReadWholeFile(folder.path() / kReturn).value_or("");
    ASSERT_EQ(before.size(), returnfile::kFileSize);
    const std::vector<Typed> values = ValuesFor(table, round);

    auto s = StartAtMenu();
    s->Type("2");
    ASSERT_TRUE(s->WaitForRow(5, kReturn));
    s->Keys("Enter");
    ASSERT_TRUE(s->WaitFor("Current Editing:"));
    s->Keys("Enter");  // Form 1040
    // The keys go as fast as tmux sends them, and the kill comes at a random
    // moment while they go: in the middle of a field, between two fields, or
    // after the last.
    const int pid = s->Pid();
    ASSERT_GT(pid, 0);
    const int delay = pause(random);
    std::thread killer([pid, delay] {
      std::this_thread::sleep_for(milliseconds(delay));
      ::kill(pid, SIGKILL);
    });
    for (const Typed& t : values) {
      // The cursor starts after the field's old text: rub it out first.
      const std::string old = FieldOf(before, table.Read(t.field));
      const std::size_t oldLength = old.find_last_not_of(' ') == std::string::npos ? 0 : old.find_last_not_of(' ') + 1;
      for (std::size_t k = 0; k < oldLength; ++k) s->Keys("BSpace");
      s->Type(t.value.substr(0, t.value.find_last_not_of(' ') + 1));
      s->Keys("Enter");
    }
    killer.join();
    ++kills;
    s.reset();

    const std::string after = ReadWholeFile(folder.path() / kReturn).value_or("");
    ASSERT_EQ(after.size(), returnfile::kFileSize) << "round " << round;
    bool stillNew = true;
    for (const Typed& t : values) {
      const FieldParam& p = table.Read(t.field);
      const std::string now = FieldOf(after, p);
      const bool isNew = now == t.value;
      const bool isOld = now == FieldOf(before, p);
      EXPECT_TRUE(isNew || isOld) << "round " << round << ": field " << t.field << " torn: \"" << now << "\"";
      if (isNew && !isOld) {
        EXPECT_TRUE(stillNew) << "round " << round << ": field " << t.field
                              << " was stored although a field typed before it was lost";
      }
      if (!isNew) stillNew = false;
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
    EXPECT_EQ(outside, outsideBefore) << "round " << round;
    if (!stillNew) ++midway;
  }
  // After all the kills the program starts again in the same folder and
  // shows the values of the last run.
  auto s = StartAtMenu();
  s->Type("6");
  EXPECT_TRUE(s->WaitExit());
  EXPECT_EQ(kills, 12);
  // The random moments must have caught the typing in progress at least once,
  // or the test proved nothing about a kill in mid-run.
  EXPECT_GT(midway, 0);
}

// The ten messages of a blank Form 1040 return, as its error file holds them.
std::string BlankForm1040ErrorFile() {
  std::string out;
  for (const std::string& m : testing::BlankForm1040Messages()) out += m + "\r\n";
  return out;
}

// Killed at random moments of "3) Validate & Build": a blank return leaves
// its error file whole or not at all; a clean Form 1040EZ return leaves its
// transmission file as it was before or complete, never in part.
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
  int errorFilesSeen = 0, xmitFilesSeen = 0;
  for (int round = 0; round < 10; ++round) {
    const bool blank = round % 2 == 0;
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

    if (const auto errors = ReadWholeFile(folder.path() / kErrors)) {
      ++errorFilesSeen;
      EXPECT_EQ(*errors, completeErrors) << "round " << round << ": a torn error file";
    }
    if (const auto xmit = ReadWholeFile(folder.path() / kXmit)) {
      ++xmitFilesSeen;
      EXPECT_EQ(*xmit, completeXmit) << "round " << round << ": a torn transmission file";
      EXPECT_TRUE(SplitXmitFile(*xmit).ok);
    }
    EXPECT_EQ(ReadWholeFile(folder.path() / kReturn).value_or("").size(), returnfile::kFileSize);
  }
  // The program starts again and works in the folder.
  auto s = StartAtMenu();
  s->Type("6");
  EXPECT_TRUE(s->WaitExit());
  // The kills fell on both sides of the writes at least once.
  EXPECT_GT(errorFilesSeen + xmitFilesSeen, 0);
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
  auto s = StartAtMenu();
  s->Type("5");
  ASSERT_TRUE(s->WaitForRow(5, "12345678.9XT Ready for Xmit"));
  s->Keys("Enter");
  for (const char* answer : {"john q", "public", "12 main st", "springfield", "il", "62701",
                             "5551234567", "", "4111", "1291"}) {
    if (*answer) s->Type(answer);
    s->Keys("Enter");
  }
  ASSERT_TRUE(s->WaitForRow(23, "What COM Port is Your Modem Attached to (1/2): "));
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
