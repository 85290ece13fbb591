#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

namespace test {

/// Drops standard output for as long as the object lives.
class Silence {
 public:
  Silence() {
    const int nowhere = ::open("/dev/null", O_WRONLY);
    redirect(nowhere);
  }
  Silence(const Silence&) = delete;
  ~Silence() { redirect(original_); }

 private:
  static void redirect(int descriptor) {
    std::fflush(stdout);
    ::dup2(descriptor, STDOUT_FILENO);
    ::close(descriptor);
  }

  int original_ = ::dup(STDOUT_FILENO);
};

}  // namespace test
