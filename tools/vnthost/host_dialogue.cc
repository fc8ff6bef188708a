// The simulated host's dialogue.  See host_dialogue.h.
#include "tools/vnthost/host_dialogue.h"

#include <cctype>

namespace vantrel::host {

namespace {
// Leads a caller through a fixed row of prompts, one stage at a time. The menu and the log-off
// react to single keys; the login, file name and telephone stages gather a line first, answer it
// and move on. While idle or uploading, input is dropped, so the owner must report the end of each
// upload to bring the menu back.
constexpr std::size_t kLongestLine = 200;
}

void HostDialogue::Begin() {
  // The stage changes at once although the prompt follows 500 ms later, so anything typed in
  // between already counts towards the first login answer.
  stage_ = Stage::kLogin1;
  text_.clear();
  loginLengths_.clear();
  line_.After(500, [this] { line_.Send("\r\nService bureau host (simulated)\r\nLogin: "); });
}

void HostDialogue::UploadEnded() {
  stage_ = Stage::kMenu;
  line_.Send("\r\nMenu: U)pload G)oodbye ? ");
}

void HostDialogue::Take(char c) {
  switch (stage_) {
    case Stage::kIdle:
    case Stage::kUploading:
      return;
    case Stage::kMenu: {
      const char key = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
      if (key == 'U') {
        stage_ = Stage::kName;
        text_.clear();
        line_.Log("host: upload asked");
        line_.Send("U\r\nFile name: ");
      } else if (key == 'G') {
        stage_ = Stage::kLogOff;
        line_.Log("host: goodbye asked");
        line_.Send("G\r\nAnother session (Y/N)? ");
      }
      return;
    }
    case Stage::kLogOff:
      // Skips white space such as the carriage return typed after "G". The first other character,
      // whatever it is, ends the session.
      if (std::isspace(static_cast<unsigned char>(c))) return;
      stage_ = Stage::kIdle;
      line_.Log("host: logged off");
      line_.Send(std::string(1, c) + "\r\nThank you.  Goodbye.\r\n");
      events_.loggedOff();
      return;
    default:
      break;
  }
  // The line stages: a line ends with a carriage return; the line feed of a
  // line that was ended with both is dropped.
  if (c == '\r') {
    std::string text;
    // Emptied before the line is handled, so the next stage starts with no leftover text.
    // Characters beyond the 200th were dropped, but the line still ends normally.
    text.swap(text_);
    Line(text);
  } else if (c != '\n' && text_.size() < kLongestLine) {
    text_ += c;
  }
}

void HostDialogue::Line(const std::string& text) {
  switch (stage_) {
    case Stage::kLogin1:
      loginLengths_.push_back(text.size());
      line_.Log("host: login answer 1 (" + std::to_string(text.size()) + " characters)");
      stage_ = Stage::kLogin2;
      line_.Send("\r\nPassword: ");
      return;
    case Stage::kLogin2:
      loginLengths_.push_back(text.size());
      line_.Log("host: login answer 2 (" + std::to_string(text.size()) + " characters)");
      stage_ = Stage::kEnter;
      line_.Send("\r\nPress Enter to go on: ");
      return;
    case Stage::kEnter:
      line_.Log("host: enter");
      // Nothing was uploaded yet; this is simply the shared way to the menu.
      UploadEnded();
      return;
    case Stage::kName:
      name_ = text;
      line_.Log("host: file name " + text);
      stage_ = Stage::kPhones;
      line_.Send("\r\nCustomer's day & night phone: ");
      return;
    case Stage::kPhones:
      line_.Log("host: telephone numbers (" + std::to_string(text.size()) + " characters)");
      // Set before the event, so that a handler ending the upload at once would not have its menu
      // stage overwritten.
      stage_ = Stage::kUploading;
      events_.upload(name_);
      return;
    default:
      return;
  }
}

}  // namespace vantrel::host
