// The diagnostic lines of loading a table.
#pragma once

#include "gridova/settings.hpp"
#include "support/record_writer.hpp"

namespace gridova {

template <class... Items>
void trace(const Items&... items) {
  if (debugging()) support::write_record(stdout, items...);
}

}  // namespace gridova
