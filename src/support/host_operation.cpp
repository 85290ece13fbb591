#include "support/host_operation.hpp"

#include <dlfcn.h>

namespace support {

void* find_symbol(const char* name) {
  void* const address = ::dlsym(RTLD_DEFAULT, name);
  if (!address) ::dlerror();  // the host's next dlerror() must not report our miss
  return address;
}

}  // namespace support
