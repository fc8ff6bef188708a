// A host's receiving end of the block transfer on the serial-port double:
// it takes the blocks the program writes, checks their framing, numbers and
// checksums, keeps the data of the blocks it acknowledged, and answers each
// block as a test scripts it.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/fakes_serial.h"

namespace vantrel::testing {

class XmodemPeer {
 public:
  // The host's answer to a block: given its sequence number (counted from 1,
  // not reduced modulo 256) and how often it has arrived (1 the first time).
  // An empty answer is silence.
  using Answer = std::function<std::string(int sequence, int arrival)>;
  static std::string Ack();
  static std::string Nak();
  static std::string Can();

  explicit XmodemPeer(FakeSerialPort& port);
  // Installs the peer as the port's listener; a host answers ACK by default.
  void Attach();
  // Sends the host's request for the first block.
  void RequestStart();

  Answer answer;

  struct Arrival {
    int sequence;
    std::string block;  // all 132 bytes
  };
  std::vector<Arrival> arrivals;      // every block as it came, re-sends included
  std::string data;                   // the data bytes of the acknowledged blocks
  std::vector<std::string> faults;    // malformed blocks and stray bytes
  int eots = 0;
  int cans = 0;
  std::string afterEnd;               // what came after EOT or CAN

 private:
  void Take(std::string_view bytes);

  FakeSerialPort& port_;
  std::string pending_;
  int acknowledged_ = 0;
  std::map<int, int> arrivalsOf_;
};

}  // namespace vantrel::testing
