// The power cut at every moment of three scripted sessions of VNT10, from
// start-up to "6": data entry of a new return, a check run that fails and
// one that builds the transmission file, and a modem call.  The disk is the
// power-cut double (platform/fakes_files.h).  Each session is run once to
// learn its changes of the disk and the moments the user saw something
// finished; then once for every change, the power cut just before it (and
// once after the last), and as often again with a kill at the same moments.
// After each cut:
//   - every field left before the cut is in its return file, which is never
//     short or torn;
//   - an error file or transmission file is whole or not there, and a
//     transmission file stands only with the build stamp of its return;
//   - the transmission stamp is there once the call was reported finished,
//     and never in part;
//   - the customer file is gone for good once the call is over;
//   - after the next start (and a power cut right after it) no customer
//     file and no temporary file is left.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <string>

#include "core/field_params.h"
#include "core/program.h"
#include "core/return_fields.h"
#include "forms/return_layout.h"
#include "platform/fakes_files.h"
#include "platform/read_file.h"
#include "platform/replace_file.h"
#include "tests/modem/call_rig.h"
#include "tests/support/fixtures.h"
#include "tests/support/keyscript.h"
#include "tests/support/run_tool.h"
#include "vnt10/main_menu.h"

namespace vantrel {
namespace {

namespace fs = std::filesystem;
using Cut = PowerCutFiles::CutKind;
using testing::TempFolder;

// The keyboard of a session: once the power is off, no key ever comes, and
// the session ends where a real machine would have stopped.
class UntilThePowerGoes : public Keyboard {
 public:
  UntilThePowerGoes(Keyboard& keys, const PowerCutFiles& files) : keys_(keys), files_(files) {}
  Key Poll() override {
    Stop();
    return keys_.Poll();
  }
  Key Wait(std::optional<std::chrono::milliseconds> limit) override {
    Stop();
    return keys_.Wait(limit);
  }
  void DiscardTypeAhead() override { keys_.DiscardTypeAhead(); }

 private:
  void Stop() const {
    if (files_.PoweredOff()) throw PowerCut{};
  }
  Keyboard& keys_;
  const PowerCutFiles& files_;
};

// The moments a session showed the user that something was done, as the
// number of changes of the disk made by then.
using Marks = std::map<std::string, int>;

std::optional<std::string> FileIn(const fs::path& dir, const std::string& name) {
  return ReadWholeFile(dir / name);
}

std::string FieldOf(const std::string& bytes, int n) {
  const FieldParam& f = testing::RealFieldTable().Read(n);
  return bytes.substr(static_cast<std::size_t>(f.position - 1), static_cast<std::size_t>(f.length));
}

std::string Padded(int n, std::string value) {
  value.resize(static_cast<std::size_t>(testing::RealFieldTable().Read(n).length), ' ');
  return value;
}

void CopyData(const fs::path& dir) {
  for (const char* f : {"FORM.DAT", "SCREENS.DAT"})
    fs::copy_file(testing::RealDataDir() / f, dir / f, fs::copy_options::overwrite_existing);
}

class Session {
 public:
  virtual ~Session() = default;
  virtual const char* Name() const = 0;
  // Fills a fresh working folder.
  virtual void Prepare(const fs::path& dir) = 0;
  // Plays the session from start-up to "6" on `files`, noting its marks.
  virtual void Run(const fs::path& dir, PowerCutFiles& files, Marks& marks) = 0;
  // What must hold in the folder after a cut once `cut` changes were made;
  // `marks` are those of the whole session.
  virtual void Check(const fs::path& dir, int cut, const Marks& marks) = 0;
};

void WriteFile(const fs::path& dir, const std::string& name, const std::string& bytes) {
  std::ofstream(dir / name, std::ios::binary) << bytes;
}

// The program on the fake devices and `files`, reading `keys` until the
// power goes.
struct SessionProgram {
  SessionProgram(const fs::path& dir, PowerCutFiles& files, FakePlatform& fake, Keyboard& keys)
      : keyboard(keys, files),
        program(Platform{fake.screen, fake.display, keyboard, fake.clock, fake.speaker, fake.shell,
                         fake.printer, fake.serial, files},
                dir) {
    program.freeSpace = [](const fs::path&) { return std::int64_t{10'000'000}; };
  }
  UntilThePowerGoes keyboard;
  Program program;
};

// "1" with a new SSN, Form 1040, eight fields typed and left with Enter,
// Escape back to the menu.
class DataEntry : public Session {
 public:
  const char* Name() const override { return "data entry"; }
  void Prepare(const fs::path& dir) override { CopyData(dir); }

  void Run(const fs::path& dir, PowerCutFiles& files, Marks& marks) override {
    FakePlatform fake;
    ScriptedKeyboard& keys = fake.keyboard;
    SessionProgram s(dir, files, fake, keys);
    testing::AddKeys(keys, fake.screen, "tc1123456789<Enter>");
    keys.Then([&] { marks["created"] = files.Changes(); });
    testing::AddKeys(keys, fake.screen, "<Enter>");  // Form 1040
    for (const auto& [n, value] : kTyped) {
      testing::AddKeys(keys, fake.screen, value + "<Enter>");
      keys.Then([&marks, &files, n = n] { marks["field " + std::to_string(n)] = files.Changes(); });
    }
    testing::AddKeys(keys, fake.screen, "<Esc><Esc>6");
    Startup(s.program);
    EXPECT_TRUE(keys.Done());
  }

  void Check(const fs::path& dir, int cut, const Marks& marks) override {
    const std::optional<std::string> bytes = FileIn(dir, "12345678.9RT");
    if (cut >= marks.at("created")) {
      ASSERT_TRUE(bytes) << "the new return is lost";
    }
    if (!bytes) return;
    ASSERT_EQ(bytes->size(), returnfile::kFileSize) << "a short return file";
    std::string rest = *bytes;
    for (const auto& [n, value] : kTyped) {
      const std::string now = FieldOf(*bytes, n);
      const std::string typed = Padded(n, value);
      if (cut >= marks.at("field " + std::to_string(n)))
        EXPECT_EQ(now, typed) << "field " << n << " was left before the cut";
      else
        EXPECT_TRUE(now == typed || now == Padded(n, "")) << "field " << n << " torn: " << now;
      const FieldParam& f = testing::RealFieldTable().Read(n);
      rest.replace(static_cast<std::size_t>(f.position - 1), static_cast<std::size_t>(f.length),
                   static_cast<std::size_t>(f.length), ' ');
    }
    EXPECT_EQ(rest.find_first_not_of(' '), std::string::npos) << "bytes outside the typed fields";
  }

 private:
  const std::vector<std::pair<int, std::string>> kTyped = {
      {8, "JOHN"}, {9, "PUBLIC"}, {10, "Q"}, {11, "123456789"},
      {12, "MARY"}, {13, "987654321"}, {14, "1 MAIN ST"}, {15, "4B"},
  };
};

// "3" with Form 1040 on a Form 1040EZ return: errors, the error file, the
// report left with Escape; then "3" with Form 1040EZ: the error file goes,
// the build stamp, the transmission file.
class CheckAndBuild : public Session {
 public:
  const char* Name() const override { return "check run and build"; }
  void Prepare(const fs::path& dir) override {
    CopyData(dir);
    ReturnImage image(testing::RealFieldTable());
    for (const auto& [n, text] : kReturn) image.Write(n, text);
    std::string reason;
    ASSERT_TRUE(image.SaveFile(dir / "12345678.9RT", &reason)) << reason;
  }

  void Run(const fs::path& dir, PowerCutFiles& files, Marks& marks) override {
    FakePlatform fake;
    ScriptedKeyboard& keys = fake.keyboard;
    SessionProgram s(dir, files, fake, keys);
    testing::AddKeys(keys, fake.screen, "tc30<Enter>");
    keys.Then([&] {
      // The report's question is up: the run is over.
      EXPECT_EQ(fake.screen.RowText(20, 20, 68), "Print Errors Encountered to (S)creen or (P)rinter");
      marks["report"] = files.Changes();
      if (errors_.empty()) errors_ = FileIn(dir, "12345678.9ER").value_or("");
    });
    testing::AddKeys(keys, fake.screen, "<Esc>");
    keys.Then([&] { marks["menu"] = files.Changes(); });
    testing::AddKeys(keys, fake.screen, "32<Enter>");
    keys.Then([&] {
      EXPECT_EQ(fake.screen.RowText(6, 28, 44), "Your Choices Are:");
      marks["built"] = files.Changes();
      if (xmit_.empty()) xmit_ = FileIn(dir, "12345678.9XT").value_or("");
    });
    keys.Type("6");
    Startup(s.program);
    EXPECT_TRUE(keys.Done());
  }

  void Check(const fs::path& dir, int cut, const Marks& marks) override {
    ASSERT_FALSE(errors_.empty());
    ASSERT_FALSE(xmit_.empty());
    const std::optional<std::string> ret = FileIn(dir, "12345678.9RT");
    ASSERT_TRUE(ret);
    ASSERT_EQ(ret->size(), returnfile::kFileSize);
    // Each run writes its form's street and city back left-justified.
    struct WrittenBack {
      int field;
      std::string justified;
      const char* run;  // the mark by which the run was over
    };
    for (const WrittenBack& w : {WrittenBack{14, "9 ELM ST", "report"}, {16, "TROY", "report"},
                                 {351, "1 MAIN ST", "built"}, {352, "ALBANY", "built"}}) {
      const std::string now = FieldOf(*ret, w.field);
      if (cut >= marks.at(w.run))
        EXPECT_EQ(now, Padded(w.field, w.justified)) << "field " << w.field;
      else
        EXPECT_TRUE(now == Padded(w.field, w.justified) || now == Padded(w.field, Given(w.field)))
            << "field " << w.field << " torn: " << now;
    }
    const std::string date = FieldOf(*ret, 4), time = FieldOf(*ret, 5);
    EXPECT_TRUE(date == "010290" || date == "      ") << date;
    EXPECT_TRUE(time == "140509" || time == "      ") << time;

    const std::optional<std::string> errors = FileIn(dir, "12345678.9ER");
    if (errors) {
      EXPECT_EQ(*errors, errors_) << "a torn error file";
    }
    if (cut >= marks.at("report") && cut <= marks.at("menu")) {
      EXPECT_TRUE(errors) << "the error file of the report is lost";
    }
    if (cut >= marks.at("built")) {
      EXPECT_FALSE(errors) << "the error file came back";
    }

    const std::optional<std::string> xmit = FileIn(dir, "12345678.9XT");
    if (xmit) {
      EXPECT_EQ(*xmit, xmit_) << "a torn transmission file";
      EXPECT_EQ(date + time, "010290140509") << "a transmission file without its build stamp";
    }
    if (cut >= marks.at("built")) {
      EXPECT_TRUE(xmit) << "the transmission file is lost";
    }
  }

 private:
  std::string Given(int n) const {
    for (const auto& [field, text] : kReturn)
      if (field == n) return text;
    return {};
  }
  const std::vector<std::pair<int, std::string>> kReturn = {
      {14, "  9 ELM ST"}, {16, " TROY"},  // Form 1040's street and city
      {347, "JOHN"}, {348, "DOE"},  {350, "123456789"}, {351, "   1 MAIN ST"},
      {352, "  ALBANY"}, {353, "NY"}, {354, "12208"},  {356, "X"},
  };
  std::string errors_, xmit_;  // as the uncut session left them
};

// "5": the file picked, the customer's details, the port, the whole call
// against the scripted modem and host, the menu back; "6".
class Call : public Session {
 public:
  const char* Name() const override { return "modem call"; }
  void Prepare(const fs::path& dir) override {
    CopyData(dir);
    WriteFile(dir, "12345678.9RT", std::string(returnfile::kFileSize, ' '));
    WriteFile(dir, "12345678.9XT", std::string(300, 'A'));
    WriteFile(dir, "VANTREL.INI",
                        "[modem]\nhost_number = 555 0100\nhost_login1 = abcde fghi\nhost_login2 = xyz\n");
    ::chmod((dir / "VANTREL.INI").c_str(), 0600);
  }

  void Run(const fs::path& dir, PowerCutFiles& files, Marks& marks) override {
    FakePlatform fake;
    fake.clock.stepPerRead = 1;
    testing::ScriptedModem line(fake.serial, fake.clock);
    line.transferCue = "(555) 123-4567 & (555) 123-4567\r";
    testing::CallKeyboard callKeys(fake.clock, line);
    SessionProgram s(dir, files, fake, callKeys);
    auto shows = [&](int row, int col, const std::string& text) {
      return fake.screen.RowText(row, col, col + static_cast<int>(text.size()) - 1) == text;
    };
    bool askedPort = false;
    callKeys.onPoll = [&] {
      if (!askedPort && shows(23, 1, "What COM Port")) {
        askedPort = true;
        // By now a real system has written back the customer file on its own.
        files.WriteBack();
        marks["details"] = files.Changes();
      }
      if (line.files.size() == 2 && shows(6, 28, "Your Choices Are:") && !marks.contains("done"))
        marks["done"] = files.Changes();
    };
    callKeys.Type("t").Type("c", [&] { return shows(25, 1, "Touch Any Key to Continue"); });
    callKeys.Type("5", [&] { return shows(6, 28, "Your Choices Are:"); });
    callKeys.Press(Key::Char(13), [&] { return shows(5, 28, "12345678.9XT Ready for Xmit"); });
    bool first = true;
    for (const char* d : {"john q", "public", "12 main st", "springfield", "il", "62701",
                          "(555) 123-4567", "", "4111-1111", "12/91"}) {
      if (first) callKeys.Type(d, [&] { return shows(23, 1, "First Name: "); });
      else callKeys.Type(d);
      first = false;
      callKeys.Press(Key::Char(13));
    }
    callKeys.Type("1", [&] { return shows(23, 1, "What COM Port"); }).Press(Key::Char(13));
    callKeys.Type("6", [&] { return marks.contains("done"); });
    Startup(s.program);
    EXPECT_EQ(line.files.size(), 2u);
  }

  void Check(const fs::path& dir, int cut, const Marks& marks) override {
    const std::optional<std::string> ret = FileIn(dir, "12345678.9RT");
    ASSERT_TRUE(ret);
    ASSERT_EQ(ret->size(), returnfile::kFileSize);
    const std::string stamp = ret->substr(returnfile::kStampDate - 1, 12);
    EXPECT_TRUE(stamp == "010290140509" || stamp == std::string(12, ' ')) << "a torn stamp: " << stamp;
    if (cut >= marks.at("done")) {
      EXPECT_EQ(stamp, "010290140509") << "the call was reported finished";
      EXPECT_FALSE(fs::exists(dir / "12345678.9CL")) << "the customer file came back";
    }
  }
};

// The next start in the folder a cut left, to the menu and out with "6",
// and the power cut once more right after: no customer file and no
// temporary file may be there.
void ExpectNothingLeftAfterTheNextStart(const fs::path& dir) {
  PowerCutFiles files;
  FakePlatform fake;
  SessionProgram s(dir, files, fake, fake.keyboard);
  fake.keyboard.Type("tc6");
  Startup(s.program);
  files.Cut();
  for (const auto& e : fs::directory_iterator(dir)) {
    const std::string name = e.path().filename().string();
    EXPECT_FALSE(name.size() == 12 && name.ends_with("CL")) << name << " left";
    EXPECT_TRUE(TemporaryStem(name).empty()) << name << " left";
  }
}

// Runs `session` with a cut before every change and after the last, of
// each kind; returns the cut points tried.
int CutEverywhere(Session& session) {
  Marks marks;
  std::vector<std::string> log;  // the changes of the uncut session
  {
    TempFolder dir;
    session.Prepare(dir.path());
    PowerCutFiles files;
    session.Run(dir.path(), files, marks);
    log = files.Log();
    EXPECT_FALSE(log.empty()) << session.Name();
  }
  const int changes = static_cast<int>(log.size());
  // What a failure's trace refers to.
  auto story = [&] {
    std::string text = std::string(session.Name()) + ", its changes:\n";
    for (std::size_t i = 0; i < log.size(); ++i) text += "  " + std::to_string(i + 1) + " " + log[i] + "\n";
    for (const auto& [what, at] : marks) text += "  mark \"" + what + "\" after change " + std::to_string(at) + "\n";
    return text;
  };
  int tried = 0;
  for (const Cut kind : {Cut::kPower, Cut::kKill}) {
    for (int cut = 0; cut <= changes; ++cut) {
      SCOPED_TRACE(std::string(session.Name()) + (kind == Cut::kPower ? ": power cut" : ": kill") +
                   " after change " + std::to_string(cut) + " of " + std::to_string(changes));
      TempFolder dir;
      session.Prepare(dir.path());
      PowerCutFiles files;
      files.CutAfter(cut, kind);
      Marks ignored;
      try {
        session.Run(dir.path(), files, ignored);
      } catch (const PowerCut&) {
      }
      files.Cut(kind);  // after the last change the cut comes once the session is over
      session.Check(dir.path(), cut, marks);
      ExpectNothingLeftAfterTheNextStart(dir.path());
      ++tried;
      if (::testing::Test::HasFailure()) {
        ADD_FAILURE() << story();
        return tried;  // one cut's story is enough to read
      }
    }
  }
  return tried;
}

TEST(PowerCut, EverySessionKeepsWhatItSaidWasDone) {
  DataEntry entry;
  CheckAndBuild build;
  Call call;
  int tried = 0;
  for (Session* s : std::initializer_list<Session*>{&entry, &build, &call}) {
    const int n = CutEverywhere(*s);
    std::cout << s->Name() << ": " << n << " cut points tried\n";
    tried += n;
    if (::testing::Test::HasFailure()) break;
  }
  std::cout << "cut points tried in all: " << tried << "\n";
}

}  // namespace
}  // namespace vantrel
