/*
 * Holds the one table that answers requests, constructed on the first call.
 */
#include "gridova/table.hpp"

namespace gridova {

Table& current_table() {
  static Table table;
  return table;
}

}  // namespace gridova
