// Texts as a host passes them: fields of a fixed length, filled up with blanks, not terminated.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <initializer_list>
#include <span>
#include <string_view>

#include "orvalis/types.h"

namespace support {

/// A field to write a text into.
using TextField = std::span<char>;

/// The text without its trailing blanks.
constexpr std::string_view trimmed(std::string_view text) {
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

constexpr std::string_view trimmed(const char* text, std::size_t length) {
  return trimmed({text, length});
}

constexpr std::string_view view(TextField field) { return {field.data(), field.size()}; }

/// Compares as if the shorter text were filled up with blanks.
constexpr bool same_text(std::string_view a, std::string_view b) {
  return trimmed(a) == trimmed(b);
}

/// Copies the text into the field, cut or filled up to the field's length.
constexpr void assign(TextField field, std::string_view text, char filler = ' ') {
  const auto rest = std::copy_n(text.data(), std::min(text.size(), field.size()), field.begin());
  std::fill(rest, field.end(), filler);
}

/// The same for several texts, one after the other.
constexpr void assign_joined(TextField field, std::initializer_list<std::string_view> texts) {
  for (const std::string_view text : texts) {
    const std::size_t length = std::min(text.size(), field.size());
    std::copy_n(text.data(), length, field.begin());
    field = field.subspan(length);
  }
  std::fill(field.begin(), field.end(), ' ');
}

/// A stored text of N characters, with the layout of `char[N]`.
template <std::size_t N>
class FixedText {
 public:
  constexpr FixedText() { characters_.fill(' '); }
  constexpr explicit FixedText(std::string_view text) { assign(characters_, text); }

  constexpr FixedText& operator=(std::string_view text) {
    assign(characters_, text);
    return *this;
  }

  static constexpr std::size_t size() { return N; }
  constexpr char* data() { return characters_.data(); }
  constexpr const char* data() const { return characters_.data(); }
  constexpr TextField field() { return characters_; }
  constexpr std::string_view padded() const { return {data(), N}; }
  constexpr std::string_view trimmed() const { return support::trimmed(padded()); }

  constexpr bool operator==(const FixedText&) const = default;
  constexpr bool operator==(std::string_view text) const { return same_text(padded(), text); }

 private:
  std::array<char, N> characters_{};
};

/// Element i of an array of texts that came with its bounds.
inline TextField text_at(const orvalis_array& texts, std::size_t length, std::ptrdiff_t i) {
  const std::ptrdiff_t step = texts.stride * static_cast<std::ptrdiff_t>(length);
  return {static_cast<char*>(texts.data) + i * step, length};
}

/// Element i of a contiguous array of texts, without its trailing blanks.
constexpr std::string_view trimmed_at(const char* texts, std::size_t length, std::size_t i) {
  return trimmed(texts + i * length, length);
}

}  // namespace support
