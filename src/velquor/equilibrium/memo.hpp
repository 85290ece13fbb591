// Nested searches ask for the same saturation point over and over. A memo answers the repeats.
#pragma once

#include <array>
#include <bit>
#include <cstdint>

namespace velquor {

/// Lives as long as one request. A host may change the fluid between two requests, so nothing is
/// remembered beyond one, nor outside any.
class Request {
 public:
  Request() { current_ = ++count_; }
  ~Request() { current_ = 0; }
  Request(const Request&) = delete;
  Request& operator=(const Request&) = delete;

  /// The number of the running request, or 0.
  static std::uint64_t current() { return current_; }

 private:
  static constinit inline std::uint64_t count_ = 0, current_ = 0;
};

/// The latest values of a function of one number and the current fluid.
template <class Value>
class Memo {
 public:
  /// What compute() gives for this argument.
  template <class Compute>
  Value recall(double argument, Compute compute) {
    const std::uint64_t request = Request::current();
    const auto key = std::bit_cast<std::uint64_t>(argument);
    Entry& entry = entries_[key * golden_ratio >> (64 - index_bits)];
    if (request == 0 || entry.request != request || entry.key != key) {
      entry = {request, key, compute()};
    }
    return entry.value;
  }

 private:
  static constexpr int index_bits = 6;
  static constexpr std::uint64_t golden_ratio = 0x9e3779b97f4a7c15;  // spreads keys over the table

  struct Entry {
    std::uint64_t request, key;
    Value value;
  };

  std::array<Entry, 1 << index_bits> entries_{};
};

}  // namespace velquor
