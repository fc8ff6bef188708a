// The reply buffer of a modem call: what the modem or the host sent, kept
// to its last 4 KiB so that a line full of noise cannot grow it without end
// (every answer the call looks for is a few characters long).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace vantrel {

class ReplyBuffer {
 public:
  static constexpr std::size_t kCapacity = 4096;

  void Clear() { text_.clear(); }
  void Replace(std::string_view text) {
    text_.clear();
    Append(text);
  }
  void Append(std::string_view text) {
    if (text.size() >= kCapacity) {
      text_.assign(text.substr(text.size() - kCapacity));
      return;
    }
    text_.append(text);
    if (text_.size() > kCapacity) text_.erase(0, text_.size() - kCapacity);
  }
  bool Contains(std::string_view what) const { return text_.find(what) != std::string::npos; }
  std::size_t size() const { return text_.size(); }
  const std::string& text() const { return text_; }

 private:
  std::string text_;
};

}  // namespace vantrel
