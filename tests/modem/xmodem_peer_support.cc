// The scripted receiving host.  See xmodem_peer.h.
#include "tests/modem/xmodem_peer.h"

namespace vantrel::testing {

namespace {
constexpr char kSoh = 1, kEot = 4, kAck = 6, kNak = 21, kCan = 24;
// One start byte, the block number, its complement, 128 data bytes and the checksum: 1 + 1 + 1 +
// 128 + 1 = 132.
constexpr std::size_t kBlock = 132;
}  // namespace

std::string XmodemPeer::Ack() { return std::string(1, kAck); }
std::string XmodemPeer::Nak() { return std::string(1, kNak); }
std::string XmodemPeer::Can() { return std::string(1, kCan); }

XmodemPeer::XmodemPeer(FakeSerialPort& port) : port_(port) {
  answer = [](int, int) { return Ack(); };
}

void XmodemPeer::Attach() {
  // The listener keeps a pointer to this peer, so the peer must outlive any write to the port.
  port_.onWrite = [this](std::string_view bytes) { Take(bytes); };
}

// In XMODEM the receiver starts the transfer, and its first NAK asks for block 1.
void XmodemPeer::RequestStart() { port_.Feed(Nak()); }

// Writes need not match block borders: bytes gather in pending_, and a part block waits there for
// the next call. Faults are recorded for the test but don't alter the scripted answer.
void XmodemPeer::Take(std::string_view bytes) {
  if (eots > 0 || cans > 0) {
    afterEnd.append(bytes);
    return;
  }
  pending_.append(bytes);
  while (!pending_.empty()) {
    const char first = pending_[0];
    if (first == kEot || first == kCan) {
      (first == kEot ? eots : cans) += 1;
      afterEnd.append(pending_, 1);
      pending_.clear();
      return;
    }
    if (first != kSoh) {
      faults.push_back("stray byte " + std::to_string(static_cast<unsigned char>(first)));
      pending_.erase(0, 1);
      continue;
    }
    if (pending_.size() < kBlock) return;
    const std::string block = pending_.substr(0, kBlock);
    pending_.erase(0, kBlock);

    const auto number = static_cast<unsigned char>(block[1]);
    const auto complement = static_cast<unsigned char>(block[2]);
    unsigned sum = 0;
    for (std::size_t i = 3; i < 131; ++i) sum += static_cast<unsigned char>(block[i]);
    // Stays 0 for a block that is neither the next nor the last one; it is still recorded and
    // answered, under 0.
    int sequence = 0;
    // The block number is one byte, so after 255 acknowledged blocks the next arrives as 0 and
    // counts as sequence 256.
    if (number == (acknowledged_ + 1) % 256) {
      sequence = acknowledged_ + 1;
    } else if (acknowledged_ > 0 && number == acknowledged_ % 256) {
      sequence = acknowledged_;  // the last block again
    } else {
      faults.push_back("block number " + std::to_string(number) + " out of order");
    }
    if (complement != 255 - number) faults.push_back("block " + std::to_string(sequence) + ": bad complement");
    if (static_cast<unsigned char>(block[131]) != sum % 256)
      faults.push_back("block " + std::to_string(sequence) + ": bad checksum");
    arrivals.push_back({sequence, block});
    const std::string reply = answer(sequence, ++arrivalsOf_[sequence]);
    // Only an ACK of the next block stores data, so a block sent again after its ACK isn't stored
    // twice.
    if (!reply.empty() && reply[0] == kAck && sequence == acknowledged_ + 1) {
      data.append(block, 3, 128);
      acknowledged_ = sequence;
    }
    port_.Feed(reply);
  }
}

}  // namespace vantrel::testing
