// The service bureau's host as the simulator plays it, once the modem has
// connected: it asks for the two login answers and an Enter, then offers
// its menu: "U" uploads a file (its name and the customer's telephone
// numbers are asked, then the block transfer runs), "G" and then any key
// logs off, after which the host hangs up.  The login answers and the
// customer's telephone numbers are counted, never kept or shown.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "tools/vnthost/line_side.h"

namespace vantrel::host {

class HostDialogue {
 public:
  struct Events {
    std::function<void(const std::string& name)> upload;  // the transfer of `name` starts
    std::function<void()> loggedOff;
  };

  HostDialogue(LineSide& line, Events events) : line_(line), events_(std::move(events)) {}

  // The modem has connected: a new session starts.
  void Begin();
  // A byte from the program.
  void Take(char c);
  // The upload has ended; the menu is offered again.
  void UploadEnded();

  // The lengths of the login answers received in this session.
  const std::vector<std::size_t>& LoginLengths() const { return loginLengths_; }

 private:
  enum class Stage { kIdle, kLogin1, kLogin2, kEnter, kMenu, kName, kPhones, kUploading, kLogOff };
  void Line(const std::string& text);

  LineSide& line_;
  Events events_;
  Stage stage_ = Stage::kIdle;
  std::string text_;
  std::string name_;
  std::vector<std::size_t> loginLengths_;
};

}  // namespace vantrel::host
