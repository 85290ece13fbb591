/*
 * Runs the five demonstrations in turn; the first exception ends the run with a message and status
 * 1.
 */
#include <cstdio>
#include <exception>

#include "example.hpp"

int main() {
  try {
    example::show_platform();
    example::show_flash();
    example::show_humid_air();
    example::show_steam();
    example::show_table();
  } catch (const std::exception& failure) {
    std::fprintf(stderr, "example host: %s\n", failure.what());
    return 1;
  }
  return 0;
}
