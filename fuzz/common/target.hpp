// What every fuzz target uses. A target defines `fuzz::run` and includes this header once.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "common/scratch_folder.hpp"

namespace fuzz {

/// The bytes of one input, taken from the front.
class Input {
 public:
  explicit Input(std::string_view bytes) : bytes_(bytes) {}

  /// A value of any bit pattern; the bytes that an exhausted input lacks are zero.
  template <class T>
  T take() {
    char bytes[sizeof(T)] = {};
    bytes_.remove_prefix(bytes_.copy(bytes, sizeof(T)));
    T value;
    std::memcpy(&value, bytes, sizeof(T));
    return value;
  }

  /// One of the choices.
  template <class Choices>
  const auto& pick(const Choices& choices) {
    return choices[take<std::uint8_t>() % std::size(choices)];
  }

  std::string_view rest() const { return bytes_; }

 private:
  std::string_view bytes_;
};

/// Reports a broken promise as a crash, which the fuzzer keeps.
inline void require(bool holds, const char* promise) {
  if (holds) return;
  std::fprintf(stderr, "broken: %s\n", promise);
  std::abort();
}

/// The working folder of this process, from the first call on.
inline const test::ScratchFolder& folder() {
  static const test::ScratchFolder scratch;
  return scratch;
}

void run(Input input);

}  // namespace fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::run(fuzz::Input({reinterpret_cast<const char*>(data), size}));
  return 0;
}
