/*
 * Finds fluids by name in comma-separated tables that are compiled in, and hands them to
 * libvelquor as its records. A lookup parses the table text afresh into rows and reads the cells
 * by heading. A pure fluid takes one row, while a mixture takes its own row, one for each
 * component and the matching ones of the pair table. Cells and names are views into the table
 * text, not copies of it, and no parsed row is kept between calls.
 */
#include "fluids/fluid_library.hpp"

#include <algorithm>
#include <charconv>
#include <limits>

namespace fluids {
namespace {

#include "fluid_tables.inc"

using Texts = std::vector<std::string_view>;

// Keeps empty parts, so that columns stay aligned: "a,,b" gives three parts, and an empty text
// gives one empty part.
Texts split(std::string_view text, char separator) {
  Texts parts;
  for (std::size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1)) {
    parts.push_back(text.substr(0, end));
  }
  parts.push_back(text);
  return parts;
}

/// Not a number if the text is none, which libvelquor then refuses.
double to_number(std::string_view text) {
  // std::from_chars leaves its target alone when it fails, so the NaN survives.
  double value = std::numeric_limits<double>::quiet_NaN();
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

struct Row {
  Texts headings, cells;

  std::string_view text(std::string_view heading) const {
    // An unknown heading gives the index one past the last heading, at which at() throws unless
    // the row has surplus cells.
    return cells.at(std::find(headings.begin(), headings.end(), heading) - headings.begin());
  }
  double number(std::string_view heading) const { return to_number(text(heading)); }
};

/// The rows under the line of headings. Lines that begin with '#' are comments.
std::vector<Row> rows(std::string_view table) {
  Texts headings;
  std::vector<Row> result;
  for (const std::string_view line : split(table, '\n')) {
    if (line.empty() || line.front() == '#') continue;
    if (headings.empty()) {
      headings = split(line, ',');
    } else {
      result.push_back({headings, split(line, ',')});
    }
  }
  return result;
}

Texts names(std::string_view table) {
  Texts result;
  for (const Row& row : rows(table)) result.push_back(row.text("name"));
  return result;
}

// Of rows with the same name the first one counts.
std::optional<Row> named_row(std::string_view table, std::string_view name) {
  for (const Row& row : rows(table)) {
    if (row.text("name") == name) return row;
  }
  return std::nullopt;
}

velquor_component component_record(const Row& row, double x) {
  return {.cp_form = row.number("cp_form"),
          .x = x,
          .tc = row.number("tc_c"),
          .pc = row.number("pc_bar"),
          .omega = row.number("omega"),
          .kappa1 = row.number("kappa1"),
          .mw = row.number("mw"),
          .tmin = row.number("tmin_c"),
          .tmax = row.number("tmax_c"),
          .cp = {row.number("cp_a"), row.number("cp_b"), row.number("cp_c"), row.number("cp_d")},
          .unused = {}};
}

velquor_pair pair_record(const Row& row, std::string_view dg) {
  return {row.number(dg), row.number("kij"), row.number("alpha"), row.number("t_k"),
          row.number("p_bar")};
}

/// Fills in both records of every pair of these components that the table has for the model.
void add_pairs(const Texts& components, Fluid& fluid) {
  const auto place = [&](std::string_view name) -> std::size_t {
    return std::find(components.begin(), components.end(), name) - components.begin();
  };
  for (const Row& row : rows(fluid_pairs_csv)) {
    const std::size_t i = place(row.text("i"));
    const std::size_t j = place(row.text("j"));
    // place gives components.size() for a name outside the mixture, so with two components an
    // index of 2 marks a pair to skip.
    if (row.number("model") != fluid.model || std::max(i, j) == components.size()) continue;
    fluid.pair(i, j) = pair_record(row, "dg_ij");
    fluid.pair(j, i) = pair_record(row, "dg_ji");
  }
}

Fluid with_critical_point(const Row& row) {
  Fluid fluid;
  fluid.tc = row.number("tc_c");
  fluid.pc = row.number("pc_bar");
  return fluid;
}

Fluid pure_fluid(const Row& row) {
  Fluid fluid = with_critical_point(row);
  fluid.components.push_back(component_record(row, 1));
  return fluid;
}

Fluid mixture(const Row& row) {
  Fluid fluid = with_critical_point(row);
  fluid.model = static_cast<std::int16_t>(row.number("model"));
  const Texts components = split(row.text("components"), ';');
  const Texts fractions = split(row.text("x"), ';');
  for (std::size_t i = 0; i < components.size(); ++i) {
    // A component that the table of pure fluids lacks throws here, and so does a missing fraction
    // in the next line; surplus fractions are ignored.
    const Row component = named_row(fluids_csv, components[i]).value();
    fluid.components.push_back(component_record(component, to_number(fractions.at(i))));
  }
  // Needs the model set above, since the pair rows are chosen by it.
  add_pairs(components, fluid);
  return fluid;
}

}  // namespace

std::vector<std::string_view> pure_names() { return names(fluids_csv); }
std::vector<std::string_view> mixture_names() { return names(mixtures_csv); }

std::optional<Fluid> find(std::string_view name) {
  // A pure fluid hides a mixture of the same name.
  if (const auto row = named_row(fluids_csv, name)) return pure_fluid(*row);
  if (const auto row = named_row(mixtures_csv, name)) return mixture(*row);
  return std::nullopt;
}

std::optional<double> normal_boiling_point(std::string_view name) {
  const auto row = named_row(fluids_csv, name);
  // Without this test an empty cell would come back as NaN rather than as no value.
  if (!row || row->text("tb_k").empty()) return std::nullopt;
  return row->number("tb_k");
}

std::int32_t set(const Fluid& fluid) {
  const auto count = static_cast<std::int16_t>(fluid.components.size());
  std::int32_t error = VELQUOR_OK;
  set_fluid_(&fluid.model, fluid.components.data(), fluid.pairs.data(), &fluid.tc, &fluid.pc,
             &count, &error);
  return error;
}

std::int32_t set(std::string_view name) {
  const std::optional<Fluid> fluid = find(name);
  // For an unknown name the library is not called at all.
  return fluid ? set(*fluid) : VELQUOR_BAD_FLUID;
}

}  // namespace fluids
