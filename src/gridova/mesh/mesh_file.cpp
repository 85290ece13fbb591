// The layouts of both files are described in docs/gridova-mesh.md.
#include "gridova/mesh/mesh_file.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "gridova/failure.hpp"
#include "support/file.hpp"
#include "support/record_reader.hpp"
#include "support/record_writer.hpp"

namespace gridova {
namespace {

using std::int32_t;
using std::int64_t;
using support::RecordReader;
using List = std::vector<int32_t>;

/// The offsets of so many elements still fit an integer.
constexpr int64_t max_count = std::numeric_limits<int32_t>::max() / (corner_count + 1);

constexpr int plot_real_width = 17;
constexpr int plot_decimals = 5;
constexpr int plot_integer_width = 10;

// The limits are 64 bits wide, so that a bound worked out from a count is compared without
// wrapping. `fail` does not come back, which is why no value is returned after it.
int32_t integer_within(RecordReader& reader, const char* what, int64_t low, int64_t high) {
  const int32_t value = reader.integer();
  if (value >= low && value <= high) return value;
  reader.fail(what + (" " + std::to_string(value)) + " is out of range");
}

double finite_real(RecordReader& reader) {
  const double value = reader.real();
  if (!std::isfinite(value)) reader.fail("a finite number is expected");
  return value;
}

// Passes over the word that begins a record, whatever it says, and hands the reader on so that the
// value behind it can be read in the same expression.
RecordReader& after_label(RecordReader& reader) {
  reader.record().word();
  return reader;
}

/// The number that begins the line of an element or a node means nothing.
RecordReader& after_number(RecordReader& reader) {
  reader.record().integer();
  return reader;
}

/// No count can exceed the number of bytes that follow it.
int32_t read_count(RecordReader& reader, const char* what) {
  // Taken before the count itself is read. With 500 bytes left a count of 1000000 is refused here,
  // before any list is sized by it. `max_count` is 536870911, for which the last offset,
  // 1610612734, still fits.
  const auto room = static_cast<int64_t>(after_label(reader).bytes_left());
  return integer_within(reader, what, 0, std::min(room, max_count));
}

List read_element_offsets(RecordReader& reader, int32_t nel) {
  reader.line();
  List offsets(nel + 1);
  for (std::size_t e = 0; e < offsets.size(); ++e) {
    // Both limits are the same, so only 1, 4, 7 and so on are accepted, one offset more than there
    // are elements.
    offsets[e] = integer_within(reader.record(), "offset", corner_offset(e), corner_offset(e));
  }
  return offsets;
}

List read_node_offsets(RecordReader& reader, int32_t nnod, int32_t nel) {
  reader.line();
  List offsets{integer_within(reader.record(), "offset", 1, 1)};
  for (int32_t j = 0; j < nnod; ++j) {
    // Each offset is at least the one before it and at most one past the 3 * nel entries of `n2e`.
    // That keeps the loop in `read_numbers` within its list.
    offsets.push_back(
        integer_within(reader.record(), "offset", offsets.back(), corner_offset(nel)));
  }
  return offsets;
}

/// A line for each pair of offsets, with the numbers from 1 to `count` that lie between them.
List read_numbers(RecordReader& reader, const List& offsets, int32_t nel, const char* what,
                  int32_t count) {
  reader.line();
  // Both lists get three entries for each element. Node offsets may end earlier; the entries after
  // them stay 0 and no offset leads there. The product cannot overflow, because `read_count` has
  // limited `nel`.
  List numbers(corner_count * nel);
  for (std::size_t i = 0; i + 1 < offsets.size(); ++i) {
    after_number(reader);
    for (int32_t k = offsets[i]; k < offsets[i + 1]; ++k) {
      // Offsets count from 1: an element with offsets 4 and 7 fills `numbers[3]` to `numbers[5]`.
      numbers[k - 1] = integer_within(reader, what, 1, count);
    }
  }
  return numbers;
}

std::vector<Point> read_points(RecordReader& reader, int32_t count) {
  reader.line();
  std::vector<Point> points(count);
  // Braces evaluate from left to right, which fixes the order of reading: the line's number, x,
  // then y. Arguments in a function's parentheses would give no such promise.
  for (Point& point : points) point = {finite_real(after_number(reader)), finite_real(reader)};
  return points;
}

AxisMap read_map(RecordReader& reader) {
  return {finite_real(reader.record()), finite_real(reader)};
}

// The statements follow the layout of the file and cannot be reordered. The counts bound what
// comes later, and each list of offsets is needed to read the numbers after it.
MeshZone read_zone(RecordReader& reader) {
  MeshZone zone;
  zone.id = after_label(reader).integer();
  zone.nel = read_count(reader, "element count");
  zone.nnod = read_count(reader, "node count");
  zone.ie2n = read_element_offsets(reader, zone.nel);
  zone.e2n = read_numbers(reader, zone.ie2n, zone.nel, "node", zone.nnod);
  zone.in2e = read_node_offsets(reader, zone.nnod, zone.nel);
  zone.n2e = read_numbers(reader, zone.in2e, zone.nel, "element", zone.nel);
  zone.xy = read_points(reader, zone.nnod);
  zone.xc = read_points(reader, zone.nel);
  reader.line();
  zone.xmap = read_map(reader);
  zone.ymap = read_map(reader);
  return zone;
}

void plot_zone(std::FILE* file, const MeshZone& zone, const std::vector<NodeState>& states,
               const Ranges* normalised_by) {
  support::write_record(file, "ZONE N=", zone.nnod, ", E=", zone.nel, ", F=FEPOINT, ET=TRIANGLE");
  for (std::size_t j = 0; j < zone.xy.size(); ++j) {
    // A copy, as `normalise` works in place and the caller's states must stay as they are.
    NodeState n = states[j];
    // The density `d` is not among the variables that `normalise` maps, so it is written as it is
    // in both cases.
    if (normalised_by) normalise(n, *normalised_by);
    // The order has to match the names in the VARIABLES record that `write_plot` puts at the head
    // of the file.
    for (const double x : {zone.xy[j].x, zone.xy[j].y, n.P, n.T, n.d, n.v, n.h, n.s, n.u, n.c}) {
      support::write_text(file, support::fixed_field(x, plot_real_width, plot_decimals));
    }
    support::write_line(file);
  }
  support::write_line(file);
  for (int32_t e = 0; e < zone.nel; ++e) {
    for (const std::size_t node : zone.connectivity().corners(e)) {
      // `corners` gives indices from 0, while the plot numbers its nodes from 1.
      support::write_text(file, support::integer_field(node + 1, plot_integer_width));
    }
    support::write_line(file);
  }
}

}  // namespace

Mesh parse_mesh(std::string_view text) {
  RecordReader reader(text);
  reader.line();
  // The count is checked before the vector is sized by it. Zero is accepted and gives an empty
  // mesh.
  Mesh mesh(integer_within(after_label(reader), "zone count", 0, max_mesh_zones));
  for (MeshZone& zone : mesh) zone = read_zone(reader);
  return mesh;
}

Mesh read_mesh(const std::string& path) {
  const auto text = support::read_file(path);
  if (!text) throw TableError("Gridova: mesh file cannot be read: " + path);
  try {
    // The parser knows only the line of an error. The path is added here, and callers meet a
    // single type of exception for unreadable and malformed files.
    return parse_mesh(*text);
  } catch (const support::ReadError& error) {
    throw TableError("Gridova: mesh file " + path + ", line " + std::to_string(error.line()) +
                     ": " + error.what());
  }
}

void write_plot(const std::string& path, const Mesh& mesh, const NodeStates& states,
                const Ranges* normalised_by) {
  for (std::size_t z = 0; z < mesh.size(); ++z) {
    // All zones are checked before writing begins, since `plot_zone` indexes the states without a
    // check. States beyond the nodes, or for further zones, are ignored.
    if (z < states.size() && states[z].size() >= mesh[z].xy.size()) continue;
    throw TableError("Gridova: too few node states for the mesh plot file " + path);
  }
  const bool written = support::replace_file(path, [&](std::FILE* file) {
    support::write_record(file,
                          R"(VARIABLES = "X",  "Y",  "P",  "T",  "D",  "V", "H",  "S", "U", "C")");
    for (std::size_t z = 0; z < mesh.size(); ++z)
      plot_zone(file, mesh[z], states[z], normalised_by);
  });
  if (!written) throw TableError("Gridova: mesh plot file cannot be written: " + path);
}

}  // namespace gridova
