#include "gridova/table/evaluation.hpp"

#include "gridova/table/interpolated.hpp"
#include "support/record_writer.hpp"

namespace gridova {
namespace {

std::string_view pair_name(TableType type, std::string_view inputspec) {
  const std::string_view name = inputspec.substr(0, 2);
  return type == TableType::bicubic && (name == "PT" || name == "pT") ? "pt" : name;
}

MaybeFailure follow(const Table& table, const Road& road, const Request& request, Answer& answer) {
  const std::string_view name = pair_name(road.type, request.inputspec);
  const auto input = parse_input(name, request.values);
  if (!input) {
    if (road.type != TableType::consistent && searches_by_tree(table.settings)) {
      support::write_record(stdout, " Pair not recognized ", name);
    }
    return unsupported_pair(request.inputspec);
  }
  if (!is_physical(*input)) return Failure(outside_table);

  const ZoneOrder zones = road.zone ? ZoneOrder(*road.zone) : zones_to_try(table, *input);
  if (road.type == TableType::consistent) {
    return answer_consistently(table, zones, *input, road.saturated, request.wanted, answer);
  }
  return answer_by_interpolation(table, zones, *input, road.type, request.wanted, answer);
}

Failure no_table() { return Failure("Gridova: no look-up table has been generated or loaded..."); }

}  // namespace

MaybeFailure evaluate(const Table& table, const Road& road, const Request& request,
                      Answer& answer) {
  if (!table.complete) return no_table();
  if (road.zone >= table.msh.size()) return Failure("Gridova: the table has no such zone...");

  const auto reset = [&] { answer.clear(road.type == TableType::consistent); };
  reset();
  auto failure = follow(table, road, request, answer);
  if (!failure) failure = answer.vet();
  if (failure) reset();
  return failure;
}

/// Without a table, a type that was set but is not supported is the more helpful answer.
MaybeFailure evaluate(const Request& request, Answer& answer) {
  const Table& table = current_table();
  const Settings& settings = table.complete ? table.settings : current_settings();
  const auto type = table.complete ? table.type : parse_table_type(settings.table_type.padded());
  if (type) return evaluate(table, {*type}, request, answer);
  if (!table.complete && settings.table_type == unset_text<32>()) return no_table();
  return unsupported_type(settings.table_type.padded());
}

}  // namespace gridova
