// SendFile through the real serial port to an independent receiver: Debian's
// lrzsz `rx` in checksum mode on the far end of a pseudo-terminal.  The file
// must arrive byte for byte, filled up with NULs to a whole number of blocks,
// and rx must accept it (exit status 0).
#include <fcntl.h>
#include <stdlib.h>

#include <gtest/gtest.h>

#include <fstream>

#include "modem/send_file.h"
#include "platform/real_platform.h"
#include "tests/support/fixtures.h"
#include "tests/support/transfer_doubles.h"
#include "tools/vnthost/peer_process.h"

namespace vantrel {
namespace {

using testing::QuietKeyboard;

class CountingSink : public TransferSink {
 public:
  void Show(TransferPlace, std::string_view text, int) override { verified += text == " verified "; }
  int verified = 0;
};

TEST(SendFileToRxTest, FileArrivesWholeAndFilledToBlocks) {
  for (const std::size_t bytes : {std::size_t{0}, std::size_t{300}, std::size_t{1024}}) {
    SCOPED_TRACE(bytes);
    testing::TempFolder folder;
    const std::filesystem::path received = folder.path() / "in";
    std::filesystem::create_directory(received);
    std::string content(bytes, '\0');
    for (std::size_t i = 0; i < bytes; ++i) content[i] = static_cast<char>((i * 31 + 7) % 256);
    folder.Write("12345678.9XT", content);

    const int master = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    ASSERT_GE(master, 0);
    ASSERT_EQ(grantpt(master), 0);
    ASSERT_EQ(unlockpt(master), 0);
    folder.Write("VANTREL.INI", std::string("[ports]\ncom1 = ") + ptsname(master) + "\n");

    auto port = MakeSerialPort(folder.path().string());
    ASSERT_EQ(port->Open(1, 2400), SerialError::kNone) << port->LastReason();
    host::PeerProcess rx;
    // rx asks for the first block a moment after SendFile has begun to wait.
    ASSERT_TRUE(rx.Start({"rx", "12345678.9XT"}, master, received.string(), -1, 200));
    close(master);

    SystemClock clock;
    QuietKeyboard keys;
    CountingSink sink;
    const TransferResult r = SendFile(folder.path() / "12345678.9XT", {*port, clock, keys, sink});
    EXPECT_EQ(r.end, TransferEnd::kSent);
    // rx takes a second of quiet after EOT before it keeps the file.
    EXPECT_EQ(rx.Wait(30000), std::optional<int>(0));
    port->Close();

    std::string expected = content;
    expected.resize(bytes == 0 ? 128 : (bytes + 127) / 128 * 128, '\0');
    std::ifstream in(received / "12345678.9XT", std::ios::binary);
    const std::string got((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(got, expected);
    EXPECT_EQ(sink.verified, r.blocks);
  }
}

}  // namespace
}  // namespace vantrel
