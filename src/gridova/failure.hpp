// How work fails: a request returns its failure, the making of a table throws it.
#pragma once

#include <algorithm>
#include <array>
#include <optional>
#include <stdexcept>
#include <string_view>

#include "support/text.hpp"

namespace gridova {

/// The text of a failed request. It allocates nothing; what exceeds its capacity is cut.
class Failure {
 public:
  /// Joins texts and number fields.
  template <class... Parts>
  explicit Failure(std::string_view first, const Parts&... rest) {
    append(first);
    (append(rest), ...);
  }

  std::string_view text() const { return {characters_.data(), size_}; }

 private:
  void append(std::string_view part) {
    size_ += part.copy(characters_.data() + size_, characters_.size() - size_);
  }

  std::array<char, 128> characters_;
  std::size_t size_ = 0;
};

/// Empty after success: `if (auto failure = step()) return failure;`
using MaybeFailure = std::optional<Failure>;

/// Copies a text into a caller's field, cut or filled up with blanks. A setting that was never made
/// holds NULs, which a host would take for the end of the text: they become blanks.
inline void hand_over(support::TextField field, std::string_view text) {
  const std::size_t length = std::min(text.size(), field.size());
  std::replace_copy(text.begin(), text.begin() + length, field.begin(), '\0', ' ');
  std::fill(field.begin() + length, field.end(), ' ');
}

/// Writes a failure into a caller's error text, and leaves the text alone after success.
inline void report(const MaybeFailure& failure, support::TextField errmsg) {
  if (failure) hand_over(errmsg, failure->text());
}

/// Why a table cannot be generated, stored or loaded; `what()` is the whole text for the caller.
class TableError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace gridova
