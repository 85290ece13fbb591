// An error text as a caller holds it.
#pragma once

#include <string>

#include "support/abi.hpp"
#include "support/text.hpp"

namespace test {

class ErrorText {
 public:
  static constexpr std::size_t length = 120;

  /// The field for the next call.
  char* fresh(std::string_view preset = support::no_errors) {
    text_ = preset;
    return text_.data();
  }

  std::string text() const { return std::string(text_.trimmed()); }
  bool ok() const { return text_ == support::no_errors; }

 private:
  support::FixedText<length> text_;
};

}  // namespace test
