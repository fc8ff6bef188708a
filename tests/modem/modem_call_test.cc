// Whole modem calls in virtual time against the scripted modem and host:
// set-up, identity and line speed, dialling and re-dialling, Escape, the
// login dialogue and its pauses, both transfers, the customer file's life,
// the port error handler and the settings.
#include "modem/modem_call.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "core/program.h"
#include "tests/modem/call_rig.h"

namespace vantrel {
namespace {

using testing::CallRig;

// Runs TransmitReturn from the first prompt to the hang-up on fake devices and compares what the
// modem, the disk and the screen saw. Tests queue their keystrokes beforehand, since the call does
// not return until it is over, and read the rig's records afterwards. Whatever is true only during
// the call, such as the customer file's existence, is sampled from the keyboard's onPoll hook. The
// fixture's Call installs that hook and passes control on to watch; tests that loop over cases
// build a CallRig of their own and call TransmitReturn directly, so the fixture's flags tell
// nothing about them.
std::string Padded(std::string s) {
  // Rounds up to whole blocks: 300 bytes give (300 + 127) / 128 = 3 blocks, or 384 bytes, and an
  // exact multiple gains nothing. An empty string stays empty.
  s.resize((s.size() + 127) / 128 * 128, '\0');
  return s;
}

class ModemCallTest : public ::testing::Test {
 protected:
  bool CustomerFileExists() {
    return std::filesystem::exists(r.folder.path() / CallRig::kCustomer);
  }
  // Runs the call, noting whether the customer file existed during it and
  // whether a login answer ever reached the screen.
  void Call() {
    r.keyboard.onPoll = [this] {
      if (CustomerFileExists()) {
        sawCustomerFile = true;
        struct stat s {};
        ::stat((r.folder.path() / CallRig::kCustomer).c_str(), &s);
        customerMode = s.st_mode & 0777;
      }
      for (int row = 1; row <= 25; ++row) {
        const std::string text = r.Row(row);
        if (text.find(CallRig::kLogin1) != std::string::npos ||
            text.find(std::string(" ") + CallRig::kLogin2) != std::string::npos)
          secretShown = true;
      }
      if (watch) watch();
    };
    sent = TransmitReturn(r.p(), CallRig::kXmit);
  }
  void ExpectCallLeftNothing() {
    EXPECT_FALSE(CustomerFileExists());
    EXPECT_FALSE(r.fake.serial.open);
    EXPECT_FALSE(r.p().st.TickArmed);
    EXPECT_FALSE(secretShown);
  }

  CallRig r;
  std::function<void()> watch;
  bool sawCustomerFile = false;
  unsigned customerMode = 0;
  bool secretShown = false;
  bool sent = false;  // what the call returned
};

TEST_F(ModemCallTest, WholeCallSendsBothFilesAndSucceeds) {
  r.TypeDetails();
  r.TypePort();
  Call();
  EXPECT_TRUE(sent);
  ASSERT_EQ(r.modem.files.size(), 2u);
  EXPECT_EQ(r.modem.files[0], Padded(r.xmitBytes));
  const std::string customer =
      "JOHN Q\r\nPUBLIC-SMITH\r\n12 MAIN ST. #4\r\nSPRINGFIELD\r\nIL\r\n62701\r\n"
      "(555) 123-4567\r\n(555) 123-4567\r\n01-02-1990\r\n14:05:09\r\n4111-1111\r\n12/91\r\n\r\n";
  EXPECT_EQ(r.modem.files[1], Padded(customer));
  EXPECT_TRUE(sawCustomerFile);
  EXPECT_EQ(customerMode, 0600u);
  EXPECT_EQ(r.fake.serial.com, 1);
  EXPECT_EQ(r.fake.serial.baud, 2400);
  EXPECT_EQ(r.modem.dials, 1);
  EXPECT_EQ(r.Row(24, 1, 20), "Attempt Number   : 1");
  EXPECT_EQ(r.Row(25, 1, 35), "Press Escape to abort transmission.");
  ExpectCallLeftNothing();
}

TEST_F(ModemCallTest, LoginTextsGoOutInOrderAfterTheirPauses) {
  r.TypeDetails();
  r.TypePort();
  Call();
  const std::string pair = "(555) 123-4567 & (555) 123-4567\r";
  // Each text and the pauses (three seconds of ticks, at least two whole
  // seconds of clock time) the program waits before it.
  struct Step {
    std::string text;
    // -1 leaves the step's time unchecked. 0 means that the text follows the step before within
    // 1000 ms.
    int pauses;
  } steps[] = {
      {std::string(CallRig::kLogin1) + "\r", 3},
      {std::string(CallRig::kLogin2) + "\r", 1},
      {"\r", 2},
      {"U", 2},
      {"12345678.9XT\r", 2},
      {pair, 1},
      {"\x06", -1},  // the block transfer of the return: its times are its own
      {"U", 0},
      {"12345678.9CL\r\n", 1},
      {pair, 1},
      {"\x06", -1},
      {"G", 1},
      {"N", 2},
  };
  // Each block transfer shows as a run of block writes: fold each run into
  // one "\x06" marker.
  std::vector<testing::Sent> folded;
  std::size_t block = 0;
  for (const auto& s : r.modem.sent) {
    // Set-up, identity and dialling texts went out before the connection and are not part of the
    // dialogue.
    if (s.ms < r.modem.connectedAtMs) continue;
    const unsigned char c = static_cast<unsigned char>(s.text[0]);
    // 1 opens a block and 4 is the end-of-transfer byte, so the closing byte is folded into the
    // same marker as the blocks before it.
    if (c == 1 || c == 4) {
      if (folded.empty() || folded.back().text != "\x06") folded.push_back({s.ms, "\x06"});
      // Moves the marker to the latest write of the run, so the next step's pause is measured from
      // the end of the transfer and not from its first block.
      folded.back().ms = s.ms;
      ++block;
    } else {
      folded.push_back(s);
    }
  }
  EXPECT_GT(block, 0u);
  // The loop below indexes steps by the position in folded, so the sizes must agree before it
  // starts.
  ASSERT_EQ(folded.size(), std::size(steps));
  std::int64_t last = r.modem.connectedAtMs;
  for (std::size_t i = 0; i < folded.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(folded[i].text, steps[i].text);
    if (steps[i].pauses >= 0) {
      const std::int64_t gap = folded[i].ms - last;
      // Three pauses, for example, may take from 6000 to 10000 ms: at least 2000 each, at most
      // 3000 each and one second of slack.
      EXPECT_GE(gap, steps[i].pauses * 2000);
      EXPECT_LE(gap, steps[i].pauses * 3000 + 1000);
    }
    // Also moved on after a step whose time is unchecked, or the text behind a transfer would be
    // measured from before it.
    last = folded[i].ms;
  }
}

TEST_F(ModemCallTest, SetUpLineIsRepeatedUntilTheModemAnswersOk) {
  r.modem.atzOk = false;
  r.modem.okOnSetUpLine = 2;
  r.TypeDetails();
  r.TypePort();
  Call();
  EXPECT_EQ(r.modem.setUpLines, 2);
  std::vector<std::int64_t> at;
  for (const auto& s : r.modem.sent)
    if (s.text == "AT X4 E1 V1 Q0 M1 S7=30 S0=0\r\r\n") at.push_back(s.ms);
  ASSERT_EQ(at.size(), 2u);
  // The first line is only repeated after more than ten seconds of waiting.
  EXPECT_GT(at[1] - at[0], 10000);
  EXPECT_EQ(r.modem.identityQuestions, 1);
  EXPECT_TRUE(sent);
}

TEST_F(ModemCallTest, IdentityAnswerChoosesTheLineSpeed) {
  struct Case {
    std::string identity;
    int baud;
    int questions;
  } cases[] = {
      {"Hayes Smartmodem 2400\r\n", 2400, 1},
      {"V.22bis modem 2400 bps", 2400, 1},
      {"Hayes Smartmodem 1200\r\n", 1200, 1},
      {"", 1200, 7},          // no answer: six repeats, then 1200
      {"2400\r\n", 1200, 7},  // too short to count as an answer
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.identity);
    CallRig rig;
    rig.modem.identity = c.identity;
    rig.TypeDetails();
    rig.TypePort();
    const bool callSent = TransmitReturn(rig.p(), CallRig::kXmit);
    EXPECT_EQ(rig.modem.identityQuestions, c.questions);
    EXPECT_EQ(rig.p().st.modem.LineSpeed, c.baud);
    EXPECT_EQ(rig.fake.serial.baud, c.baud);
    EXPECT_EQ(rig.fake.serial.opens, 2);  // at 1200, then at the chosen speed
    EXPECT_TRUE(callSent);
  }
}

TEST_F(ModemCallTest, BusyThreeTimesThenConnectOnTheFourthAttempt) {
  r.modem.dialResults = {"BUSY", "BUSY", "NO CARRIER", "CONNECT 1200"};
  std::vector<int> shown;
  watch = [&] {
    if (r.Shows(23, 1, "Seconds this Call:")) {
      const int v = std::atoi(r.Row(23, 20, 24).c_str());
      if (shown.empty() || shown.back() != v) shown.push_back(v);
    }
  };
  r.TypeDetails();
  r.TypePort();
  Call();
  EXPECT_EQ(r.modem.dials, 4);
  EXPECT_EQ(r.Row(24, 20, 20), "4");
  // The seconds restart from 0 after each re-dial and nowhere else.
  int restarts = 0;
  for (std::size_t i = 1; i < shown.size(); ++i)
    if (shown[i] < shown[i - 1]) {
      ++restarts;
      EXPECT_EQ(shown[i], 0);
    }
  EXPECT_EQ(restarts, 3);
  EXPECT_TRUE(sent);
}

TEST_F(ModemCallTest, NoAnswerForSixtySecondsIsATimeOutAndARedial) {
  r.modem.dialResults = {"", "CONNECT"};
  r.TypeDetails();
  r.TypePort();
  Call();
  EXPECT_EQ(r.modem.dials, 2);
  std::vector<std::int64_t> at;
  for (const auto& s : r.modem.sent)
    if (s.text.rfind("ATDT 555 0100\r", 0) == 0) at.push_back(s.ms);
  ASSERT_EQ(at.size(), 2u);
  // Sixty seconds of waiting, then the hang-up's pauses before the dial.
  EXPECT_GT(at[1] - at[0], 60000);
  EXPECT_LT(at[1] - at[0], 80000);
  EXPECT_TRUE(sent);
}

TEST_F(ModemCallTest, ConnectInsideThePauseAfterDiallingIsNotLost) {
  r.modem.dialResultMs = 1000;  // answered while the program still pauses
  r.TypeDetails();
  r.TypePort();
  Call();
  EXPECT_EQ(r.modem.dials, 1);
  EXPECT_EQ(r.modem.files.size(), 2u);
  EXPECT_TRUE(sent);
}

TEST_F(ModemCallTest, BusyInsideThePauseAfterDiallingRedials) {
  r.modem.dialResultMs = 1000;
  r.modem.dialResults = {"BUSY", "CONNECT"};
  r.TypeDetails();
  r.TypePort();
  Call();
  EXPECT_EQ(r.modem.dials, 2);
  EXPECT_TRUE(sent);
}

TEST_F(ModemCallTest, EscapeWhileWaitingForTheConnectionHangsUp) {
  r.modem.dialResults = {""};
  bool escaped = false, hangingUpAfter = false;
  std::size_t sentBefore = 0;
  watch = [&] {
    if (escaped && r.Shows(24, 40, "Hanging up")) hangingUpAfter = true;
  };
  r.TypeDetails();
  r.TypePort();
  r.keyboard.Press(Key::Char(27), [&] {
    if (r.modem.dials != 1 || !r.Shows(23, 20, "5")) return false;
    escaped = true;
    sentBefore = r.modem.sent.size();
    return true;
  });
  Call();
  EXPECT_TRUE(hangingUpAfter);
  std::vector<std::string> after;
  for (std::size_t i = sentBefore; i < r.modem.sent.size(); ++i)
    after.push_back(r.modem.sent[i].text);
  EXPECT_EQ(after, (std::vector<std::string>{"+", "+", "+", "ATH0\r\r\n"}));
  EXPECT_EQ(r.modem.dials, 1);
  EXPECT_TRUE(r.modem.files.empty());
  EXPECT_FALSE(sent);
  ExpectCallLeftNothing();
}

TEST_F(ModemCallTest, EscapeAfterTheConnectionCancelsTheFirstTransfer) {
  // However early after CONNECT Escape is pressed, and whatever was typed
  // before it, the transfer of the return sees it: nothing of the return is
  // sent, CAN goes out, the customer file still goes, and the call fails.
  struct Case {
    const char* name;
    const char* typed;  // ending in Escape
    std::function<bool(CallRig&)> when;
  };
  const Case cases[] = {
      {"while logging in", "\x1b", [](CallRig& c) { return c.Shows(24, 40, "LOGGING IN"); }},
      {"after other keys while logging in", "ab\x1b",
       [](CallRig& c) { return c.Shows(24, 40, "LOGGING IN"); }},
      {"while the file's name is sent", "\x1b", [](CallRig& c) { return c.Shows(24, 40, " XMIT RET "); }},
      {"while the host is linked with", "\x1b",
       [](CallRig& c) { return c.Shows(24, 30, "Linking With ZELVO Host"); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CallRig rig;
    bool cancelShown = false;
    rig.keyboard.onPoll = [&] { cancelShown |= rig.Shows(24, 30, "Cancelled by Vantrel"); };
    rig.TypeDetails();
    rig.TypePort();
    rig.keyboard.Type(c.typed, [&] { return c.when(rig); });
    const bool callSent = TransmitReturn(rig.p(), CallRig::kXmit);
    EXPECT_TRUE(cancelShown);
    ASSERT_EQ(rig.modem.files.size(), 1u);
    EXPECT_EQ(rig.modem.files[0].substr(0, 8), "JOHN Q\r\n");  // the customer file
    // Between the return's name and the customer file's: CAN and no block.
    const std::string all = rig.modem.Written();
    const std::size_t from = all.find("12345678.9XT\r"), to = all.find("12345678.9CL\r\n");
    ASSERT_NE(from, std::string::npos);
    ASSERT_NE(to, std::string::npos);
    const std::string between = all.substr(from, to - from);
    EXPECT_NE(between.find('\x18'), std::string::npos);
    EXPECT_EQ(between.find('\x01'), std::string::npos);
    EXPECT_FALSE(callSent);
    EXPECT_EQ(rig.keyboard.Unread(), 0u);
  }
}

TEST_F(ModemCallTest, KeysTheCallNeverReadsAreLeftForTheMenu) {
  // Typed while the call logs off, where nothing reads the keyboard: the
  // keys are still there when the call has ended, and the call succeeded.
  r.TypeDetails();
  r.TypePort();
  r.keyboard.Type("4x", [&] { return r.Shows(24, 30, "           LOG OFF"); });
  Call();
  EXPECT_TRUE(sent);
  EXPECT_EQ(r.keyboard.Unread(), 2u);
  EXPECT_TRUE(r.keyboard.Poll().Is('4'));
  EXPECT_TRUE(r.keyboard.Poll().Is('x'));
}

TEST_F(ModemCallTest, EscapeWhileItRedialsIsObeyedOnceTheNumberIsDialled) {
  // The hang-up and the dial read no key: an Escape pressed while the
  // program hangs up after BUSY is taken by the wait for the connection
  // right after the dial, which hangs up and ends the call.
  r.modem.dialResults = {"BUSY", ""};
  r.TypeDetails();
  r.TypePort();
  r.keyboard.Press(Key::Char(27), [&] { return r.modem.dials == 1 && r.Shows(24, 40, "Hanging up"); });
  Call();
  EXPECT_EQ(r.modem.dials, 2);
  const std::string all = r.modem.Written();
  const std::size_t secondDial = all.rfind("ATDT");
  ASSERT_NE(secondDial, std::string::npos);
  EXPECT_NE(all.find("ATH0", secondDial), std::string::npos);  // hung up after it
  EXPECT_TRUE(r.modem.files.empty());
  EXPECT_FALSE(sent);
  ExpectCallLeftNothing();
}

TEST_F(ModemCallTest, HostCancellingTheFirstTransferStillGetsTheSecond) {
  r.modem.cancelTransfer = {true, false};
  bool sawCancel = false;
  watch = [&] { sawCancel |= r.Shows(24, 30, "Cancelled by ZELVO Host "); };
  r.TypeDetails();
  r.TypePort();
  Call();
  EXPECT_TRUE(sawCancel);
  ASSERT_EQ(r.modem.files.size(), 1u);
  EXPECT_EQ(r.modem.files[0].substr(0, 8), "JOHN Q\r\n");  // the customer file
  EXPECT_NE(r.modem.Written().find("12345678.9CL\r\n"), std::string::npos);
  EXPECT_FALSE(sent);
  ExpectCallLeftNothing();
}

TEST_F(ModemCallTest, CustomerFileIsRemovedOnEveryWayOut) {
  enum class Way { kNormal, kEscapeAtPort, kEscapeWaitingForOk, kFatalError, kTerminate };
  for (Way way : {Way::kNormal, Way::kEscapeAtPort, Way::kEscapeWaitingForOk, Way::kFatalError,
                  Way::kTerminate}) {
    SCOPED_TRACE(static_cast<int>(way));
    CallRig rig;
    bool seen = false;
    rig.TypeDetails();
    switch (way) {
      case Way::kNormal: rig.TypePort(); break;
      case Way::kEscapeAtPort:
        rig.keyboard.Press(Key::Char(27), [&] { return rig.Shows(23, 1, "What COM Port"); });
        break;
      case Way::kEscapeWaitingForOk:
        rig.modem.atzOk = false;
        rig.modem.okOnSetUpLine = 99;
        rig.TypePort();
        rig.keyboard.Press(Key::Char(27), [&] { return rig.modem.setUpLines == 2; });
        break;
      case Way::kFatalError:
        rig.fake.serial.failWrite = SerialError::kOther;
        rig.TypePort();
        rig.keyboard.Type("k", [&] { return rig.Shows(12, 1, "An unexpected"); });
        break;
      case Way::kTerminate: rig.TypePort(); break;
    }
    rig.keyboard.onPoll = [&] {
      const bool exists = std::filesystem::exists(rig.folder.path() / CallRig::kCustomer);
      seen |= exists;
      if (way == Way::kTerminate && rig.modem.dials == 1) throw TerminateRequest(15);
    };
    bool callSent = false;
    if (way == Way::kTerminate) {
      EXPECT_THROW(TransmitReturn(rig.p(), CallRig::kXmit), TerminateRequest);
    } else {
      callSent = TransmitReturn(rig.p(), CallRig::kXmit);
    }
    EXPECT_TRUE(seen);
    EXPECT_FALSE(std::filesystem::exists(rig.folder.path() / CallRig::kCustomer));
    EXPECT_FALSE(rig.fake.serial.open);
    EXPECT_FALSE(rig.p().st.TickArmed);
    EXPECT_EQ(callSent, way == Way::kNormal);
  }
}

TEST_F(ModemCallTest, EscapeAtTheCustomerDetailsTouchesNoModem) {
  r.keyboard.Type("JOHN").Press(Key::Char(13)).Press(Key::Char(27));
  Call();
  EXPECT_FALSE(sawCustomerFile);
  EXPECT_EQ(r.fake.serial.opens, 0);
  EXPECT_FALSE(sent);
}

TEST_F(ModemCallTest, PortErrorsShowTheirMessageAndAskForThePortAgain) {
  struct Case {
    SerialError error;
    std::string message;
  } cases[] = {
      {SerialError::kUnavailable, "COM1 is unavailable on this computer."},
      {SerialError::kCtsTimeout, "Clear to Send (CTS) timeout on Port COM1 (/dev/fake1)"},
      {SerialError::kDsrTimeout, "Data Set Ready (DSR) timeout on Port COM1 (/dev/fake1)"},
      {SerialError::kDcdTimeout, "Data Carrier Detect (DCD) timeout on Port COM1 (/dev/fake1)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    CallRig rig;
    if (c.error == SerialError::kUnavailable) {
      rig.fake.serial.unavailableCom = 1;
    } else {
      rig.fake.serial.failWrite = c.error;
    }
    // Under the message: the port's device and the system's reason.
    rig.fake.serial.reason = "the system's reason";
    std::string shown23, shown25;
    rig.TypeDetails();
    rig.TypePort();
    rig.keyboard.Type("k", [&] {
      if (!rig.Shows(24, 1, "Touch any key to continue.")) return false;
      shown23 = rig.Row(23, 1, static_cast<int>(c.message.size()) + 1);
      shown25 = rig.Row(25, 1, 40);
      return true;
    });
    // Back at the port question: this time the user gives up.
    rig.keyboard.Press(Key::Char(27), [&] { return rig.Shows(23, 1, "What COM Port"); });
    EXPECT_FALSE(TransmitReturn(rig.p(), CallRig::kXmit));
    EXPECT_EQ(shown23, c.message + " ");
    EXPECT_EQ(shown25, "com1 = /dev/fake1: the system's reason  ");
    EXPECT_FALSE(std::filesystem::exists(rig.folder.path() / CallRig::kCustomer));
  }
}

TEST_F(ModemCallTest, UnavailablePortTwoThenPortOneWorks) {
  r.fake.serial.unavailableCom = 2;
  r.TypeDetails();
  r.TypePort("2");
  r.keyboard.Type("k", [&] { return r.Shows(23, 1, "COM2 is unavailable on this computer."); });
  r.TypePort("1");
  Call();
  EXPECT_EQ(r.fake.serial.com, 1);
  EXPECT_TRUE(sent);
}

TEST_F(ModemCallTest, FatalErrorEndsTheCall) {
  r.fake.serial.failWrite = SerialError::kOther;
  std::string row24;
  r.TypeDetails();
  r.TypePort();
  r.keyboard.Type("k", [&] {
    if (!r.Shows(12, 1, "An unexpected   F A T A L   Error has occured.")) return false;
    row24 = r.Row(24, 1, 41);
    return true;
  });
  Call();
  EXPECT_EQ(row24, "Touch any key to return to the main menu.");
  EXPECT_FALSE(sent);
  ExpectCallLeftNothing();
}

TEST_F(ModemCallTest, ASettingsFileTheSerialPortCannotUseEndsTheCallWithItsMessage) {
  // VANTREL.INI spoilt after the call began: the port reports the file's
  // message, which is shown as it is (no "F A T A L"), and the call ends
  // without asking for the port again.
  r.fake.serial.failWrite = SerialError::kSettings;
  r.fake.serial.reason =
      "VANTREL.INI line 4: unknown key \"com 1\" in [ports]. The keys of [ports] are com1 and com2.";
  std::string row12, row23, row24, row25;
  r.TypeDetails();
  r.TypePort();
  r.keyboard.Type("k", [&] {
    if (!r.Shows(24, 1, "Touch any key to return to the main menu.")) return false;
    row12 = r.Row(12);
    row23 = r.Row(23);
    row25 = r.Row(25, 1, 38);
    return true;
  });
  Call();
  EXPECT_EQ(row23, "VANTREL.INI line 4: unknown key \"com 1\" in [ports]." + std::string(29, ' '));
  EXPECT_EQ(row25, "The keys of [ports] are com1 and com2.");
  EXPECT_EQ(row12.find("F A T A L"), std::string::npos);
  EXPECT_EQ(r.fake.serial.opens, 1);
  EXPECT_FALSE(sent);
  ExpectCallLeftNothing();
}

TEST_F(ModemCallTest, CustomerFileThatCannotBeWrittenEndsTheCallBeforeTheModem) {
  // A folder of that name stands where the file would go.
  std::filesystem::create_directory(r.folder.path() / CallRig::kCustomer);
  std::string row13;
  r.TypeDetails();
  r.keyboard.Type("k", [&] {
    if (!r.Shows(12, 1, "An unexpected   F A T A L   Error has occured.")) return false;
    row13 = r.Row(13, 1, 61);
    return true;
  });
  Call();
  // With the system's reason.
  EXPECT_EQ(row13, "Cannot write the customer file 12345678.9CL: Is a directory. ");
  EXPECT_EQ(r.fake.serial.opens, 0);
  EXPECT_FALSE(sent);
  EXPECT_TRUE(std::filesystem::is_directory(r.folder.path() / CallRig::kCustomer));
  EXPECT_FALSE(r.p().st.TickArmed);
}

TEST_F(ModemCallTest, SettingsProblemsAreToldBeforeAnythingIsAsked) {
  struct Case {
    std::string ini;
    std::string message;
  } cases[] = {
      {"", "Set host_number in the [modem] section of VANTREL.INI first."},
      {"[modem]\nhost_number = 555 0100\nhost_login1 = abcde fghi\n",
       "Set host_login2 in the [modem] section of VANTREL.INI first."},
      {"[modem]\nhost_number = 555 0100;ATH\nhost_login1 = a\nhost_login2 = b\n",
       "The host_number setting in VANTREL.INI is not a telephone number."},
      {"[modem]\nhost_number\n", "VANTREL.INI line 2:"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.ini);
    CallRig rig;
    rig.WriteSettings(c.ini);
    std::string shown;
    rig.keyboard.Type("k", [&] {
      shown = rig.Row(24, 1, static_cast<int>(c.message.size()));
      return true;
    });
    EXPECT_FALSE(TransmitReturn(rig.p(), CallRig::kXmit));
    EXPECT_EQ(shown, c.message);
    EXPECT_EQ(rig.fake.serial.opens, 0);
    EXPECT_EQ(rig.Row(23), std::string(80, ' '));  // no detail was asked
  }
}

TEST_F(ModemCallTest, SettingsReadableByOthersAreWarnedAbout) {
  ::chmod((r.folder.path() / "VANTREL.INI").c_str(), 0644);
  std::string shown;
  r.keyboard.Type("k", [&] {
    shown = r.Row(24, 1, 79);
    return true;
  });
  // A warning does not end the call: after the key the program goes on to the first prompt, where
  // Escape stops it.
  r.keyboard.Press(Key::Char(27), [&] { return r.Shows(23, 1, "First Name: "); });
  Call();
  EXPECT_NE(shown.find("chmod 600 VANTREL.INI"), std::string::npos) << shown;
  EXPECT_EQ(r.fake.serial.opens, 0);
}

}  // namespace
}  // namespace vantrel
