/*
 * Loads a table with the current settings and makes it the current one through take_over. The new
 * table is complete before that call, so a failed read never gets as far as replacing anything.
 */
#include "gridova/modules/thermo.hpp"

#include <utility>

#include "gridova/modules/edge.hpp"
#include "gridova/table/binary_file.hpp"
#include "gridova/table/formatted_file.hpp"
#include "gridova/table/making.hpp"
#include "gridova/table/setup.hpp"

namespace gridova::thermo {

void inittable(const std::int32_t&, char* errormsg, std::size_t errormsg_length) {
  or_report({errormsg, errormsg_length}, load_current_table);
}

void readformattedtable(const std::int32_t&, void*, void*, char* errormsg,
                        std::size_t errormsg_length) {
  or_report({errormsg, errormsg_length},
            [] { take_over(read_formatted_table(current_settings())); });
}

void readtable(const std::int32_t&, void*, void*, char* errormsg, std::size_t errormsg_length) {
  or_report({errormsg, errormsg_length}, [] {
    Table table = read_binary_table(current_settings());
    // Both are copied while the old table is still current, because take_over replaces their
    // source.
    table.saturation = current_table().saturation;
    table.method = current_table().method;
    take_over(std::move(table));
  });
}

}  // namespace gridova::thermo
