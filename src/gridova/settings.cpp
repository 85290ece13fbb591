/*
 * Defines the debug switch and the current settings, both constant-initialized and so ready before
 * any dynamic initialization runs.
 */
#include "gridova/settings.hpp"

namespace gridova {

constinit support::Logical debug = ORVALIS_FALSE;

Settings& current_settings() {
  static constinit Settings settings;
  return settings;
}

}  // namespace gridova
