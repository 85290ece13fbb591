// Some values depend on the fluid alone and are still asked for at every request, such as the
// ends of a search that every request makes. A fluid memo finds each of them once for the fluid
// block as it stands: a host may change the block between requests, or set another fluid.
//
// Finding such a value also leaves numbers in shared blocks, which a host may read. When the memo
// answers again, it writes those numbers as finding the value would have written them.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "velquor/fluid/fluid.hpp"

namespace velquor {

/// A number or an index in a shared block.
struct Field {
  void* address;
  std::size_t size;  ///< at most 8 bytes
};

template <class Number>
Field field(Number& number) {
  static_assert(sizeof(Number) <= sizeof(std::uint64_t));
  return {&number, sizeof(Number)};
}

/// Values of a fluid, each in a place of its own.
template <class Value, std::size_t places, std::size_t field_count>
class FluidMemo {
 public:
  /// The fields of the shared blocks that computing a value may write. It must write each of them
  /// before it reads it.
  using Fields = std::array<Field, field_count>;

  /// What compute() gives in this place for the current fluid.
  template <class Compute>
  Value recall(std::size_t place, const Fields& fields, Compute compute) {
    if (std::memcmp(&seen_, &fluid, sizeof(Fluid)) != 0) {
      std::memcpy(&seen_, &fluid, sizeof(Fluid));
      entries_ = {};
    }
    Entry& entry = entries_[place];
    if (entry.known) {
      for (std::size_t k = 0; k < field_count; ++k) {
        if (entry.written[k]) std::memcpy(fields[k].address, &entry.after[k], fields[k].size);
      }
      return entry.value;
    }
    std::array<std::uint64_t, field_count> before;
    for (std::size_t k = 0; k < field_count; ++k) {
      std::memcpy(&before[k], fields[k].address, fields[k].size);
      std::memcpy(fields[k].address, &unwritten, fields[k].size);
    }
    entry.value = compute();
    for (std::size_t k = 0; k < field_count; ++k) {
      std::memcpy(&entry.after[k], fields[k].address, fields[k].size);
      entry.written[k] = std::memcmp(&entry.after[k], &unwritten, fields[k].size) != 0;
      if (!entry.written[k]) std::memcpy(fields[k].address, &before[k], fields[k].size);
    }
    entry.known = std::memcmp(&seen_, &fluid, sizeof(Fluid)) == 0;
    return entry.value;
  }

 private:
  // What marks a field that a computation left alone: as a number, a not-a-number that no
  // arithmetic makes; as a component, from its first two bytes, a number far beyond any.
  static constexpr std::uint64_t unwritten = 0x7ffc'5afe'0000'8001;

  struct Entry {
    bool known = false;
    Value value{};
    std::array<std::uint64_t, field_count> after{};
    std::array<bool, field_count> written{};
  };

  Fluid seen_{};
  std::array<Entry, places> entries_{};
};

}  // namespace velquor
