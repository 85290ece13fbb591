// Operations of the host, found by name, so that a library also loads where there is no host.
#pragma once

namespace support {

/// The address of a symbol in the process or among this library's dependencies; null if none.
void* find_symbol(const char* name);

template <class Signature>
class HostOperation {
 public:
  constexpr explicit HostOperation(const char* symbol) : symbol_(symbol) {}

  const char* symbol() const { return symbol_; }

  /// The operation, or null. One that is missing is looked for again the next time.
  Signature* find() {
    if (!operation_) operation_ = reinterpret_cast<Signature*>(find_symbol(symbol_));
    return operation_;
  }

 private:
  const char* symbol_;
  Signature* operation_ = nullptr;
};

}  // namespace support
