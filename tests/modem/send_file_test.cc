// The block transfer in virtual time against a scripted receiving host:
// blocks and their fill, numbering past 255, the texts of row 24, re-sends
// on NAK and on time-out with their limits, and every way a transfer is
// cancelled or fails.
#include "modem/send_file.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "platform/fakes.h"
#include "tests/modem/xmodem_peer.h"
#include "tests/support/fixtures.h"

namespace vantrel {
namespace {

using testing::XmodemPeer;

// A keyboard nobody types on, except Escape once `escapeWhen` says so.  Its
// first poll (the sender has thrown away what was waiting and waits for the
// host) is when the host asks for the first block.
class TestKeyboard : public Keyboard {
 public:
  // Counts the poll first, then runs the start hook, then considers Escape. With both set, the
  // host's request is therefore already waiting when Escape arrives on the first poll.
  Key Poll() override {
    if (++polls == 1 && onFirstPoll) onFirstPoll();
    if (escapeWhen && escapeWhen()) return Key::Char(keys::kEscape);
    return Key::None();
  }
  std::function<void()> onFirstPoll;
  std::function<bool()> escapeWhen;
  int polls = 0;
};

struct Shown {
  TransferPlace place;
  std::string text;
  int fg;
  // Lets whole lists be compared and single entries be searched for; place, text and colour must
  // all agree.
  bool operator==(const Shown&) const = default;
};

class RecordingSink : public TransferSink {
 public:
  void Show(TransferPlace place, std::string_view text, int fg) override {
    shown.push_back({place, std::string(text), fg});
    if (onLine) bytesOnLine.push_back(onLine());
  }
  std::vector<Shown> shown;
  // When set: the bytes on the line at each text shown.
  std::function<std::size_t()> onLine;
  std::vector<std::size_t> bytesOnLine;
};

// `n` bytes that differ from block to block and from byte to byte.
std::string Content(std::size_t n) {
  std::string s(n, '\0');
  // The values run from 65 to 114, so the content holds no NUL and no control byte that could be
  // taken for fill or for an answer. The i / 128 term shifts the pattern by one more for each
  // block: byte 0 is A, byte 128 is 'A' + (896 + 1) % 50, which is p.
  for (std::size_t i = 0; i < n; ++i) s[i] = static_cast<char>('A' + (i * 7 + i / 128) % 50);
  return s;
}

std::string Padded(std::string s) {
  // An empty file still goes out as one block of 128 NULs, so it needs its own case: the rounding
  // alone would give 0.
  s.resize(s.empty() ? 128 : (s.size() + 127) / 128 * 128, '\0');
  return s;
}

// Lists arrivals in order with repeats, so a block sent twice appears twice.
std::vector<int> Sequences(const XmodemPeer& peer) {
  std::vector<int> out;
  for (const auto& a : peer.arrivals) out.push_back(a.sequence);
  return out;
}

// One transfer's devices: the port with the scripted host on it, a clock
// that moves 50 ms at every look, a keyboard and a recording sink.
struct Rig {
  Rig() {
    // SendFile is handed a port that is already open, and the rig never calls Open.
    port.open = true;
    peer.Attach();
    // Time moves only when the clock is read, so a ten-second wait takes 200 looks and no real
    // time.
    clock.stepPerRead = 50;
    keys.onFirstPoll = [this] { peer.RequestStart(); };
  }
  // The start hook holds this rig's address and the peer refers to its port, so a copy would act
  // on the wrong devices.
  Rig(const Rig&) = delete;

  TransferResult Send(const testing::TempFolder& folder, const std::string& content) {
    folder.Write("123456789 XT", content);
    return SendFile(folder.path() / "123456789 XT", {port, clock, keys, sink});
  }
  // Count of texts shown that start with `prefix`.
  int CountShown(const std::string& prefix) const {
    int n = 0;
    // rfind with position 0 can match only at the start, and each match adds 1.
    for (const auto& s : sink.shown) n += s.text.rfind(prefix, 0) == 0;
    return n;
  }

  FakeSerialPort port;
  // Declared after port, because members are built in that order and the peer is given the port.
  XmodemPeer peer{port};
  TestKeyboard keys;
  RecordingSink sink;
  ManualClock clock;
};

const Shown kCancelledByUs{TransferPlace::kStatus, "Cancelled by Vantrel", 28};
const Shown kCancelledByHost{TransferPlace::kStatus, "Cancelled by ZELVO Host ", 28};

class SendFileTest : public ::testing::Test {
 protected:
  testing::TempFolder folder;
};

TEST_F(SendFileTest, FileGoesOutInBlocksFilledWithNuls) {
  struct Case {
    std::size_t bytes;
    int blocks;
  };
  // Sizes on both sides of each block edge: 128 bytes fill one block and no empty one follows, 129
  // need a second.
  for (const Case c : {Case{0, 1}, Case{1, 1}, Case{128, 1}, Case{129, 2}, Case{256, 2}, Case{300, 3}}) {
    SCOPED_TRACE(c.bytes);
    Rig rig;
    const std::string content = Content(c.bytes);
    const TransferResult r = rig.Send(folder, content);
    EXPECT_EQ(r.end, TransferEnd::kSent);
    EXPECT_EQ(r.blocks, c.blocks);
    // The message is built only when the check fails, so front() is not called on an empty list.
    EXPECT_TRUE(rig.peer.faults.empty()) << rig.peer.faults.front();
    EXPECT_EQ(rig.peer.data, Padded(content));
    std::vector<int> expected;
    for (int k = 1; k <= c.blocks; ++k) expected.push_back(k);
    EXPECT_EQ(Sequences(rig.peer), expected);
    // EOT follows the last ACK, once, and nothing comes after it.
    EXPECT_EQ(rig.peer.eots, 1);
    // A block is 3 leading bytes, 128 data bytes and a checksum, 132 in all; the 1 is the EOT.
    // Three blocks make 397 bytes.
    EXPECT_EQ(rig.port.written.size(), static_cast<std::size_t>(c.blocks) * 132 + 1);
    EXPECT_EQ(rig.peer.cans, 0);
  }
}

TEST_F(SendFileTest, LastBlockOf300BytesCarries44FileBytesAnd84Nuls) {
  Rig rig;
  const std::string content = Content(300);
  ASSERT_EQ(rig.Send(folder, content).end, TransferEnd::kSent);
  ASSERT_EQ(rig.peer.arrivals.size(), 3u);
  const std::string& third = rig.peer.arrivals[2].block;
  // Start byte, block number 3 and its complement, 255 - 3 = 252 or 0xFC.
  EXPECT_EQ(third.substr(0, 3), std::string("\x01\x03\xfc", 3));
  // Two full blocks carry 256 bytes and leave 300 - 256 = 44. They begin at offset 3, so the NULs
  // begin at 47.
  EXPECT_EQ(third.substr(3, 44), content.substr(256));
  EXPECT_EQ(third.substr(47, 84), std::string(84, '\0'));
  unsigned sum = 0;
  for (unsigned char ch : content.substr(256)) sum += ch;
  // The 84 NULs add nothing to the sum, so adding up the 44 file bytes is enough. The checksum is
  // the last byte of the block, at offset 131.
  EXPECT_EQ(static_cast<unsigned char>(third[131]), sum % 256);
}

TEST_F(SendFileTest, BlockNumbersWrapAfter255) {
  Rig rig;
  const std::string content = Content(300 * 128);
  ASSERT_EQ(rig.Send(folder, content).end, TransferEnd::kSent);
  EXPECT_TRUE(rig.peer.faults.empty()) << rig.peer.faults.front();
  ASSERT_EQ(rig.peer.arrivals.size(), 300u);
  struct Case {
    int sequence;
    unsigned char number, complement;
  };
  // The number is the sequence modulo 256: 256 is sent as 0, not 1, and 300 as 44 with the
  // complement 211.
  for (const Case c : {Case{1, 1, 254}, Case{255, 255, 0}, Case{256, 0, 255}, Case{257, 1, 254}, Case{300, 44, 211}}) {
    const std::string& b = rig.peer.arrivals[c.sequence - 1].block;
    EXPECT_EQ(static_cast<unsigned char>(b[1]), c.number) << c.sequence;
    EXPECT_EQ(static_cast<unsigned char>(b[2]), c.complement) << c.sequence;
  }
  EXPECT_EQ(rig.peer.data, content);
}

TEST_F(SendFileTest, StatusTextsOfATransfer) {
  Rig rig;
  ASSERT_EQ(rig.Send(folder, Content(200)).end, TransferEnd::kSent);
  // The list is complete and in order, so an extra or repeated text fails the test too. 200 bytes
  // make two blocks, and the colour of the verified text follows the block number.
  const std::vector<Shown> expected = {
      {TransferPlace::kStatus, "Linking With ZELVO Host       ", 15},
      {TransferPlace::kStatus, "Sending Block # 1      ", 15},
      {TransferPlace::kAfterStatus, " verified ", 1},
      {TransferPlace::kStatus, "Sending Block # 2      ", 15},
      {TransferPlace::kAfterStatus, " verified ", 2},
      {TransferPlace::kStatus, "      End Of Xmission     " + std::string(20, ' '), 15},
  };
  EXPECT_EQ(rig.sink.shown, expected);
}

// The screen follows the line: when it says that a block is being sent (and
// that the one before was verified), or that the transmission has ended,
// that block or the EOT is on the line already, so that the host's answer
// never waits for the screen.
TEST_F(SendFileTest, EachBlockIsOnTheLineBeforeTheScreenSaysSo) {
  Rig rig;
  rig.sink.onLine = [&rig] { return rig.port.written.size(); };
  ASSERT_EQ(rig.Send(folder, Content(300)).end, TransferEnd::kSent);
  ASSERT_EQ(rig.sink.bytesOnLine.size(), rig.sink.shown.size());
  int blocks = 0;
  for (std::size_t k = 0; k < rig.sink.shown.size(); ++k) {
    const std::string& text = rig.sink.shown[k].text;
    if (text.rfind("Sending Block #", 0) == 0) ++blocks;
    std::size_t least = static_cast<std::size_t>(blocks) * 132;
    if (text.find("End Of Xmission") != std::string::npos) least = 3 * 132 + 1;
    EXPECT_GE(rig.sink.bytesOnLine[k], least) << text;
  }
  EXPECT_EQ(blocks, 3);
}

TEST_F(SendFileTest, VerifiedColourStepsTo31ThenStartsAgainAt1) {
  Rig rig;
  // 33 blocks are the fewest that show both the step from 31 back to 1 and the count going on from
  // there.
  ASSERT_EQ(rig.Send(folder, Content(33 * 128)).end, TransferEnd::kSent);
  std::vector<int> colours;
  for (const auto& s : rig.sink.shown)
    if (s.text == " verified ") colours.push_back(s.fg);
  std::vector<int> expected;
  for (int k = 1; k <= 31; ++k) expected.push_back(k);
  expected.push_back(1);
  expected.push_back(2);
  EXPECT_EQ(colours, expected);
}

// The host's answer: NAK to the first `times` arrivals of block `sequence`,
// ACK to everything else.
XmodemPeer::Answer NakFor(int sequence, int times) {
  // Captures by value, since the returned answer is used after the parameters are gone. The
  // arrival number counts the copies of one block, starting at 1.
  return [=](int s, int arrival) { return s == sequence && arrival <= times ? XmodemPeer::Nak() : XmodemPeer::Ack(); };
}

TEST_F(SendFileTest, AnswersOfTheHost) {
  struct Case {
    const char* name;
    std::size_t bytes;
    XmodemPeer::Answer answer;
    TransferEnd end;
    std::vector<int> sequences;  // blocks in the order they went out
  };
  // The limits fit a single count in which a NAK adds 2, a time-out adds 1, and going past 12
  // cancels. Six NAKs reach 12 and are answered, the seventh makes 14. Four NAKs and four
  // time-outs also reach 12, and the fifth time-out cancels after 1 + 4 + 4 = 9 sendings. An ACK
  // sets the count back to 0.
  const std::vector<Case> cases = {
      {"NAK for block 5", 7 * 128, NakFor(5, 1), TransferEnd::kSent, {1, 2, 3, 4, 5, 5, 6, 7}},
      {"NAK for the last block", 300, NakFor(3, 1), TransferEnd::kSent, {1, 2, 3, 3}},
      {"six NAKs are answered", 2 * 128, NakFor(2, 6), TransferEnd::kSent, {1, 2, 2, 2, 2, 2, 2, 2}},
      {"the seventh NAK cancels", 3 * 128, NakFor(2, 7), TransferEnd::kCancelledByUs, {1, 2, 2, 2, 2, 2, 2, 2}},
      {"an ACK starts the count again", 2 * 128,
       [](int, int arrival) { return arrival <= 6 ? XmodemPeer::Nak() : XmodemPeer::Ack(); }, TransferEnd::kSent,
       {1, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 2}},
      {"twelve time-outs are answered", 128,
       [](int, int arrival) { return arrival <= 12 ? std::string() : XmodemPeer::Ack(); }, TransferEnd::kSent,
       std::vector<int>(13, 1)},
      {"the thirteenth time-out cancels", 128, [](int, int) { return std::string(); }, TransferEnd::kCancelledByUs,
       std::vector<int>(13, 1)},
      {"time-outs and NAKs share the count", 128,
       [](int, int arrival) { return arrival <= 4 ? XmodemPeer::Nak() : std::string(); },
       TransferEnd::kCancelledByUs, std::vector<int>(9, 1)},
      {"the host cancels block 2", 3 * 128,
       [](int s, int) { return s == 2 ? XmodemPeer::Can() : XmodemPeer::Ack(); }, TransferEnd::kCancelledByHost,
       {1, 2}},
      {"an ACK with another character is ignored", 2 * 128,
       [](int s, int arrival) { return s == 1 && arrival == 1 ? XmodemPeer::Ack() + "C" : XmodemPeer::Ack(); },
       TransferEnd::kSent, {1, 1, 2}},
      {"noise as the answer is ignored", 128,
       [](int, int arrival) { return arrival == 1 ? std::string("?") : XmodemPeer::Ack(); }, TransferEnd::kSent,
       {1, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Rig rig;
    rig.peer.answer = c.answer;
    const TransferResult r = rig.Send(folder, Content(c.bytes));

    EXPECT_EQ(r.end, c.end);
    EXPECT_EQ(Sequences(rig.peer), c.sequences);
    EXPECT_TRUE(rig.peer.faults.empty()) << rig.peer.faults.front();
    EXPECT_EQ(rig.peer.eots, c.end == TransferEnd::kSent ? 1 : 0);
    // CAN goes out only when this side gives up; a cancel from the host is not answered with
    // another.
    EXPECT_EQ(rig.peer.cans, c.end == TransferEnd::kCancelledByUs ? 1 : 0);
    if (c.end == TransferEnd::kSent) {
      EXPECT_EQ(rig.peer.data, Padded(Content(c.bytes)));
    } else {
      EXPECT_EQ(rig.sink.shown.back(), c.end == TransferEnd::kCancelledByUs ? kCancelledByUs : kCancelledByHost);
    }
  }
}

TEST_F(SendFileTest, ReSendShowsItsTextAndBlockNumber) {
  Rig rig;
  rig.peer.answer = NakFor(5, 1);
  ASSERT_EQ(rig.Send(folder, Content(6 * 128)).end, TransferEnd::kSent);
  const auto& shown = rig.sink.shown;
  auto it = std::find(shown.begin(), shown.end(), Shown{TransferPlace::kStatus, "Re-sending block... 5 ", 14});
  ASSERT_NE(it, shown.end());
  // The neighbours show that the re-send text comes between the first sending of block 5 and its
  // verification, and that the sending text is not shown a second time.
  EXPECT_EQ(*(it - 1), (Shown{TransferPlace::kStatus, "Sending Block # 5      ", 15}));
  EXPECT_EQ(*(it + 1), (Shown{TransferPlace::kAfterStatus, " verified ", 5}));
  EXPECT_EQ(rig.CountShown("Re-sending"), 1);
}

TEST_F(SendFileTest, UnansweredBlockGoesOutAgainAfterTenSeconds) {
  Rig rig;
  std::vector<std::int64_t> at;
  rig.peer.answer = [&](int, int arrival) {
    at.push_back(rig.clock.ms);
    // An ACK with a NAK right behind it counts as neither, so the block goes out again only when
    // the answer period is over.
    return arrival == 1 ? XmodemPeer::Ack() + "\x15" : XmodemPeer::Ack();
  };
  ASSERT_EQ(rig.Send(folder, Content(128)).end, TransferEnd::kSent);
  ASSERT_EQ(at.size(), 2u);
  EXPECT_GE(at[1] - at[0], 10000);
  // The 500 ms of slack are ten looks at the clock.
  EXPECT_LT(at[1] - at[0], 10500);
}

TEST_F(SendFileTest, StartWaitIgnoresNoiseAndThrowsAwayWhatCameBefore) {
  Rig rig;
  // A NAK and an ACK left over from the login dialogue must neither start
  // the transfer nor answer its first block.
  rig.port.Feed(std::string("login: \x15\x06", 9));
  // Takes the place of the rig's own start request, so the NAK behind the noise is the only thing
  // that can start the transfer.
  rig.keys.onFirstPoll = [&] { rig.port.Feed(std::string("xyz\x15", 4)); };
  ASSERT_EQ(rig.Send(folder, Content(130)).end, TransferEnd::kSent);
  EXPECT_EQ(Sequences(rig.peer), (std::vector<int>{1, 2}));
  EXPECT_EQ(rig.port.written.substr(0, 132), BuildBlock(1, Content(128)));
}

TEST_F(SendFileTest, HostThatNeverAsksIsGivenUpAfterTenAnswerPeriods) {
  Rig rig;
  rig.keys.onFirstPoll = nullptr;
  EXPECT_EQ(rig.Send(folder, Content(10)).end, TransferEnd::kCancelledByUs);
  // Ten periods of 10000 ms each; the upper bound allows one second for the looks at the clock.
  EXPECT_GE(rig.clock.ms, 100000);
  EXPECT_LT(rig.clock.ms, 101000);
  // A single CAN and no block: the host is told that nobody will send, although it never asked.
  EXPECT_EQ(rig.port.written, "\x18");
  EXPECT_EQ(rig.sink.shown.back(), kCancelledByUs);
}

TEST_F(SendFileTest, HostCancelsBeforeTheFirstBlock) {
  Rig rig;
  rig.keys.onFirstPoll = [&] { rig.port.Feed("\x18"); };
  EXPECT_EQ(rig.Send(folder, Content(10)).end, TransferEnd::kCancelledByHost);
  EXPECT_EQ(rig.port.written, "");  // nothing is sent back
  EXPECT_EQ(rig.sink.shown.back(), kCancelledByHost);
}

TEST_F(SendFileTest, EscapeCancelsWithCan) {
  struct Case {
    const char* name;
    std::size_t blocksBeforeEscape;
    bool block2Answered;  // false: the sender waits for its answer
  };
  // A host that answers every block at once leaves no round without an
  // answer waiting: Escape is seen all the same.
  for (const Case c : {Case{"in the start wait", 0, false}, Case{"in the answer wait", 2, false},
                       Case{"while the host answers at once", 2, true}}) {
    SCOPED_TRACE(c.name);
    Rig rig;
    rig.peer.answer = [&](int s, int) { return s == 2 && !c.block2Answered ? std::string() : XmodemPeer::Ack(); };
    if (c.blocksBeforeEscape == 0) rig.keys.onFirstPoll = nullptr;
    rig.keys.escapeWhen = [&] { return rig.peer.arrivals.size() == c.blocksBeforeEscape; };
    EXPECT_EQ(rig.Send(folder, Content(500)).end, TransferEnd::kCancelledByUs);
    EXPECT_EQ(rig.peer.arrivals.size(), c.blocksBeforeEscape);
    EXPECT_EQ(rig.peer.cans, 1);
    EXPECT_EQ(rig.peer.eots, 0);
    EXPECT_LT(rig.clock.ms, 1000);  // at once, not after a time-out
    EXPECT_EQ(rig.sink.shown.back(), kCancelledByUs);
  }
}

TEST_F(SendFileTest, MissingFileIsNotSentAsAnEmptyOne) {
  // Nor what is no file: a FIFO nobody writes into (which must not keep the
  // call waiting), a device that never ends.
  ASSERT_EQ(::mkfifo((folder.path() / "FIFO").c_str(), 0600), 0);
  for (const std::filesystem::path& file : {folder.path() / "NOSUCH    XT", folder.path() / "FIFO",
                                            std::filesystem::path("/dev/zero")}) {
    SCOPED_TRACE(file.string());
    Rig rig;
    const TransferResult r = SendFile(file, {rig.port, rig.clock, rig.keys, rig.sink});
    EXPECT_EQ(r.end, TransferEnd::kFileUnreadable);
    EXPECT_FALSE(r.Succeeded());
    EXPECT_EQ(rig.port.written, "\x18");
    EXPECT_EQ(rig.sink.shown.back(), kCancelledByUs);
  }
}

TEST_F(SendFileTest, PortFailureEndsTheTransferAsFailed) {
  struct Case {
    const char* name;
    std::function<void(FakeSerialPort&)> fault;
  };
  const std::vector<Case> cases = {
      {"writing a block", [](FakeSerialPort& p) { p.failWrite = SerialError::kCtsTimeout; }},
      {"reading the answer", [](FakeSerialPort& p) { p.failRead = SerialError::kOther; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Rig rig;
    // The fault strikes as block 1 is answered.
    rig.peer.answer = [&](int, int) {
      // Set while block 1 is being answered. A write fault then lets the ACK be read and stops
      // block 2, and a read fault stops the reading of the ACK itself, so in both cases exactly
      // one block has arrived.
      c.fault(rig.port);
      return XmodemPeer::Ack();
    };
    const TransferResult r = rig.Send(folder, Content(500));
    EXPECT_EQ(r.end, TransferEnd::kPortFailed);
    EXPECT_NE(r.portError, SerialError::kNone);
    EXPECT_EQ(rig.peer.arrivals.size(), 1u);
    EXPECT_EQ(rig.peer.eots, 0);
  }
}

}  // namespace
}  // namespace vantrel
