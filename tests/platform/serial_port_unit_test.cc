// The real serial port on a pseudo-terminal: the device named in VANTREL.INI,
// raw 8N1 at 1200 or 2400 baud, every byte through unchanged both ways,
// nothing flushed on open, the status lines of a device without them ready,
// and the failures that mean "no such port" kept apart from the others.
#include "platform/serial_port.h"

#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "tests/support/temp_folder.h"

namespace vantrel {
namespace {

namespace fs = std::filesystem;

// A pseudo-terminal: the test holds its master end, the port opens the
// other end by name, as it would a modem's device.
class PseudoTerminal {
 public:
  PseudoTerminal() {
    master_ = posix_openpt(O_RDWR | O_NOCTTY);
    EXPECT_GE(master_, 0);
    grantpt(master_);
    unlockpt(master_);
    path_ = ptsname(master_);
  }
  ~PseudoTerminal() {
    if (held_ >= 0) close(held_);
    if (master_ >= 0) close(master_);
  }
  // Keeps the far end open besides the port, as the host simulator does, so
  // that the line stays up while the port is closed and reopened.
  void HoldOpen() { held_ = open(path_.c_str(), O_RDWR | O_NOCTTY); }
  void CloseMaster() {
    close(master_);
    master_ = -1;
  }
  const std::string& path() const { return path_; }

  void Send(const std::string& bytes) const {
    ASSERT_EQ(write(master_, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
  }
  // What arrives within `ms` milliseconds of quiet, up to `want` bytes.
  std::string Receive(std::size_t want, int ms = 2000) const {
    std::string got;
    char buf[4096];
    while (got.size() < want) {
      pollfd p{master_, POLLIN, 0};
      if (poll(&p, 1, ms) <= 0) break;
      const ssize_t n = read(master_, buf, sizeof buf);
      if (n <= 0) break;
      got.append(buf, static_cast<std::size_t>(n));
    }
    return got;
  }

 private:
  int master_ = -1;
  int held_ = -1;
  std::string path_;
};

class SerialPortTest : public ::testing::Test {
 protected:
  void Settings(const std::string& text) { std::ofstream(folder_.path() / "VANTREL.INI") << text; }
  void Com1(const std::string& device) { Settings("[ports]\ncom1 = " + device + "\n"); }
  std::unique_ptr<SerialPort> Port() { return MakeSerialPort(folder_.path().string()); }

  // Everything the port reads within two seconds, up to `want` bytes.
  static std::string ReadFrom(SerialPort& port, std::size_t want) {
    std::string got;
    for (int tries = 0; got.size() < want && tries < 100; ++tries) {
      port.WaitForInput(20);
      EXPECT_EQ(port.Read(got), SerialError::kNone);
    }
    return got;
  }

  testing::TempFolder folder_;
};

std::string AllBytes() {
  std::string s;
  for (int b = 0; b < 256; ++b) s += static_cast<char>(b);
  return s;
}

TEST_F(SerialPortTest, OpensRaw8N1AtTheAskedSpeed) {
  struct Case {
    int baud;
    speed_t speed;
  };
  for (const Case c : {Case{1200, B1200}, Case{2400, B2400}}) {
    SCOPED_TRACE(c.baud);
    PseudoTerminal pty;
    Com1(pty.path());
    auto port = Port();
    ASSERT_EQ(port->Open(1, c.baud), SerialError::kNone) << port->LastReason();
    EXPECT_TRUE(port->IsOpen());
    EXPECT_EQ(port->DeviceName(), pty.path());

    const int fd = open(pty.path().c_str(), O_RDWR | O_NOCTTY);
    ASSERT_GE(fd, 0);
    termios t{};
    ASSERT_EQ(tcgetattr(fd, &t), 0);
    close(fd);
    EXPECT_EQ(cfgetospeed(&t), c.speed);
    EXPECT_EQ(cfgetispeed(&t), c.speed);
    EXPECT_EQ(t.c_cflag & CSIZE, static_cast<tcflag_t>(CS8));
    EXPECT_EQ(t.c_cflag & (PARENB | CSTOPB | CRTSCTS | HUPCL), 0u);
    EXPECT_NE(t.c_cflag & CLOCAL, 0u);
    EXPECT_EQ(t.c_lflag & (ICANON | ECHO | ISIG | IEXTEN), 0u);
    EXPECT_EQ(t.c_iflag & (ICRNL | INLCR | IGNCR | ISTRIP | IXON | IXOFF), 0u);
    EXPECT_EQ(t.c_oflag & OPOST, 0u);
  }
}

TEST_F(SerialPortTest, EveryByteGoesThroughUnchangedBothWays) {
  PseudoTerminal pty;
  Com1(pty.path());
  auto port = Port();
  ASSERT_EQ(port->Open(1, 2400), SerialError::kNone) << port->LastReason();

  const std::string bytes = AllBytes() + "\r\n\x03\x11\x13\x1a\x7f";
  ASSERT_EQ(port->Write(bytes), SerialError::kNone);
  EXPECT_EQ(pty.Receive(bytes.size()), bytes);

  EXPECT_FALSE(port->WaitForInput(0));
  std::string none;
  EXPECT_EQ(port->Read(none), SerialError::kNone);  // nothing there: no wait, no failure
  EXPECT_EQ(none, "");
  pty.Send(bytes);
  EXPECT_TRUE(port->WaitForInput(1000));
  EXPECT_EQ(ReadFrom(*port, bytes.size()), bytes);
}

TEST_F(SerialPortTest, ReadTakesAtMostWhatIsAsked) {
  PseudoTerminal pty;
  Com1(pty.path());
  auto port = Port();
  ASSERT_EQ(port->Open(1, 1200), SerialError::kNone);
  pty.Send("\x15OK");
  ASSERT_TRUE(port->WaitForInput(1000));
  std::string one;
  ASSERT_EQ(port->Read(one, 1), SerialError::kNone);
  EXPECT_EQ(one, "\x15");
  EXPECT_EQ(ReadFrom(*port, 2), "OK");
}

TEST_F(SerialPortTest, LongWriteWaitsForTheLineToTakeIt) {
  // More than the line's buffer holds: the write waits for the far end to
  // read, and every byte arrives in order.
  PseudoTerminal pty;
  Com1(pty.path());
  auto port = Port();
  ASSERT_EQ(port->Open(1, 2400), SerialError::kNone);
  std::string big;
  for (int k = 0; k < 400; ++k) big += AllBytes();
  std::string got;
  std::thread reader([&] { got = pty.Receive(big.size(), 5000); });
  EXPECT_EQ(port->Write(big), SerialError::kNone) << port->LastReason();
  reader.join();
  EXPECT_EQ(got, big);
}

TEST_F(SerialPortTest, NothingWaitingIsFlushedWhenThePortIsOpenedAgain) {
  // The modem's answer that came before the port was reopened at its speed
  // is still there to read.
  PseudoTerminal pty;
  pty.HoldOpen();
  Com1(pty.path());
  auto port = Port();
  ASSERT_EQ(port->Open(1, 1200), SerialError::kNone);
  pty.Send("\r\nCONNECT 2400\r\n");
  usleep(50000);
  port->Close();
  EXPECT_FALSE(port->IsOpen());
  ASSERT_EQ(port->Open(1, 2400), SerialError::kNone);
  EXPECT_EQ(ReadFrom(*port, 16), "\r\nCONNECT 2400\r\n");
}

TEST_F(SerialPortTest, StatusLinesOfAPseudoTerminalCountReady) {
  PseudoTerminal pty;
  Com1(pty.path());
  auto port = Port();
  ASSERT_EQ(port->Open(1, 1200), SerialError::kNone);
  const ModemLines lines = port->Lines();
  EXPECT_TRUE(lines.cts);
  EXPECT_TRUE(lines.dsr);
  EXPECT_TRUE(lines.dcd);
  EXPECT_EQ(port->Write("ATZ\r\n"), SerialError::kNone);
}

TEST_F(SerialPortTest, DeviceOfARelativePathIsTakenFromTheWorkingFolder) {
  PseudoTerminal pty;
  fs::create_symlink(pty.path(), folder_.path() / "modem");
  Settings("[PORTS]\nCom2 = modem\n");
  auto port = Port();
  ASSERT_EQ(port->Open(2, 1200), SerialError::kNone) << port->LastReason();
  EXPECT_EQ(port->DeviceName(), (folder_.path() / "modem").string());
  ASSERT_EQ(port->Write("AT\r"), SerialError::kNone);
  EXPECT_EQ(pty.Receive(3), "AT\r");
}

TEST_F(SerialPortTest, PortsThatAreNotThereAreUnavailable) {
  std::ofstream(folder_.path() / "plain.txt") << "not a device";
  struct Case {
    const char* name;
    std::string settings;
    int com;
  };
  const std::vector<Case> cases = {
      {"missing device", "[ports]\ncom1 = /dev/vantrel-no-such-tty\n", 1},
      {"missing folder", "[ports]\ncom2 = /no/such/folder/tty\n", 2},
      {"a plain file", "[ports]\ncom1 = plain.txt\n", 1},
      {"no device set", "[ports]\ncom1 =\n", 1},
      {"COM3", "", 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Settings(c.settings);
    auto port = Port();
    EXPECT_EQ(port->Open(c.com, 1200), SerialError::kUnavailable);
    EXPECT_FALSE(port->IsOpen());
    EXPECT_FALSE(port->LastReason().empty());
  }
}

TEST_F(SerialPortTest, OtherFailuresAreNotUnavailable) {
  PseudoTerminal pty;
  struct Case {
    const char* name;
    std::string settings;
    int baud;
    SerialError error;
    std::string reason;  // part of LastReason
  };
  const std::vector<Case> cases = {
      {"malformed settings", "[ports]\ncom1 " + pty.path() + "\n", 1200, SerialError::kSettings,
       "VANTREL.INI line 2"},
      {"a misspelled key", "[ports]\ncom 1 = " + pty.path() + "\n", 1200, SerialError::kSettings,
       "VANTREL.INI line 2: unknown key \"com 1\" in [ports]."},
      {"a speed the port does not run", "[ports]\ncom1 = " + pty.path() + "\n", 9600, SerialError::kOther,
       "1200 or 2400"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Settings(c.settings);
    auto port = Port();
    EXPECT_EQ(port->Open(1, c.baud), c.error);
    EXPECT_FALSE(port->IsOpen());
    EXPECT_NE(port->LastReason().find(c.reason), std::string::npos) << port->LastReason();
  }
}

TEST_F(SerialPortTest, LineThatWentAwayIsAFailureNotSilence) {
  PseudoTerminal pty;
  Com1(pty.path());
  auto port = Port();
  ASSERT_EQ(port->Open(1, 1200), SerialError::kNone);
  pty.CloseMaster();
  EXPECT_TRUE(port->WaitForInput(1000));
  std::string got;
  EXPECT_EQ(port->Read(got), SerialError::kOther);
  EXPECT_EQ(port->Write("ATH0\r\n"), SerialError::kOther);
}

TEST_F(SerialPortTest, ClosedPortRefusesToWork) {
  auto port = Port();
  std::string got;
  EXPECT_EQ(port->Read(got), SerialError::kOther);
  EXPECT_EQ(port->Write("AT\r"), SerialError::kOther);
}

}  // namespace
}  // namespace vantrel
