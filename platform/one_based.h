// A fixed array numbered from 1, as the program state's lists are: entries 1
// to N, indexed with an int.  An index outside 1..N is a programming fault and
// stops the program in every build.
#pragma once

#include <array>
#include <cstdlib>
#include <cstddef>

namespace vantrel {

template <typename T, int N>
class OneBased {
 public:
  static constexpr int kSize = N;

  T& operator[](int i) { return items_[Slot(i)]; }
  const T& operator[](int i) const { return items_[Slot(i)]; }
  constexpr int size() const { return N; }

  T* begin() { return items_.data(); }
  T* end() { return items_.data() + N; }
  const T* begin() const { return items_.data(); }
  const T* end() const { return items_.data() + N; }
  void fill(const T& v) { items_.fill(v); }
  bool operator==(const OneBased&) const = default;

 private:
  static std::size_t Slot(int i) {
    if (i < 1 || i > N) std::abort();
    return static_cast<std::size_t>(i - 1);
  }
  std::array<T, N> items_{};
};

}  // namespace vantrel
