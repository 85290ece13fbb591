// How work fails: a request returns its failure, the making of a table throws it.
#pragma once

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

/// Writes a failure into a caller's error text, and leaves the text alone after success.
inline void report(const MaybeFailure& failure, support::TextField errmsg) {
  if (failure) support::assign(errmsg, failure->text());
}

/// Why a table cannot be generated, stored or loaded; `what()` is the whole text for the caller.
class TableError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace gridova
