// Generates a coarse three-zone table of carbon dioxide and draws three-zones.svg: the cells from
// the table's mesh plot file, the saturation line from its answers.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "gridova/table/carbon_dioxide.hpp"
#include "gridova/table/client.hpp"
#include "support/file.hpp"
#include "support/record_reader.hpp"

namespace {

// Draws the cells and the saturation line of a table as an SVG over temperature and the logarithm
// of volume. main generates the table first, since draw needs both the mesh plot file and the
// answers of the current table. read_edges turns one zone of that file into a path and leaves the
// reader at the next, while x_of and y_of put points into the picture.
constexpr mesh_maker::DomeRegion region{
    .t_min = 230, .t_max = 370, .p_max = 400e5, .v_max = 0.1, .saturation_intervals = 14};

// The axes, and where they lie in the picture.
constexpr double v_left = 7e-4, v_right = 0.11, t_bottom = 225, t_top = 375;
constexpr int left = 56, right = 750, top = 10, bottom = 370;

// Equal ratios of v take equal widths: v_left falls on left, and 0.01 gives 56 + 694 * 2.659 /
// 5.057, about 421.
double x_of(double v) {
  return left + (right - left) * std::log(v / v_left) / std::log(v_right / v_left);
}
// Picture heights grow downwards, so top - bottom is negative: 300 K gives 370 - 360 * 75 / 150 =
// 190.
double y_of(double T) { return bottom + (top - bottom) * (T - t_bottom) / (t_top - t_bottom); }

std::string place(double v, double T) {
  return std::to_string(std::lround(x_of(v))) + ' ' + std::to_string(std::lround(y_of(T)));
}

/// The next zone of a mesh plot file, as the path of all its edges.
std::string read_edges(support::RecordReader& plot) {
  int node_count = 0, element_count = 0;
  std::sscanf(std::string(plot.line()).c_str(), " ZONE N=%d, E=%d", &node_count, &element_count);
  std::vector<std::string> nodes;
  for (int j = 0; j < node_count; ++j) {
    std::array<double, 5> x_y_P_T_d;
    plot.record();
    for (double& value : x_y_P_T_d) value = plot.real();
    nodes.push_back(place(1 / x_y_P_T_d[4], x_y_P_T_d[3]));
  }
  std::set<std::pair<int, int>> edges;
  for (int e = 0; e < element_count; ++e) {
    // Nodes are numbered from 1 in the file and from 0 in the vector. The three declarators are
    // evaluated in order, so record() comes before the other two reads.
    const int a = plot.record().integer() - 1, b = plot.integer() - 1, c = plot.integer() - 1;
    // The smaller index goes first, so an edge that two triangles share is stored and drawn once:
    // 5, 2, 9 gives (2,5), (2,9) and (5,9).
    edges.insert({std::minmax(a, b), std::minmax(b, c), std::minmax(c, a)});
  }
  // Each stroke goes on for as long as an edge that is not yet drawn leads on.
  std::string path;
  while (!edges.empty()) {
    int node = edges.begin()->first;
    path += 'M' + nodes[node];
    // Each edge leads to a higher index, so a stroke comes to an end. Edges (0,1), (0,2) and (1,2)
    // become one stroke 0 1 2 and another 0 2.
    for (auto edge = edges.begin(); edge != edges.end() && edge->first == node;) {
      node = edge->second;
      path += ' ' + nodes[node];
      edges.erase(edge);
      // This may find an edge of a later node; the loop condition turns that away.
      edge = edges.lower_bound({node, 0});
    }
  }
  return path;
}

std::string saturation_path() {
  constexpr int steps = 24;
  double t_critical, unused;
  gridova_mp_gdv_fluidinfo_(&unused, &t_critical, &unused, &unused, &unused);
  std::string path = "M";
  for (int i = -steps; i <= steps; ++i) {
    // The square crowds the points towards the critical temperature, where the first step down is
    // 1/576 of the range. i runs from liquid at t_min over the top to vapour at t_min, so one
    // stroke draws both sides.
    const double T = t_critical - (t_critical - region.t_min) * i * i / (steps * steps);
    path += ' ' + place(test::prop("tq", "v", T, i < 0 ? 0 : 1).value, T);
  }
  return path;
}

void draw_label(std::FILE* svg, double x, double y, const std::string& text) {
  std::fprintf(svg, "<text x='%.0f' y='%.0f'>%s</text>\n", x, y, text.c_str());
}

void draw_axes(std::FILE* svg) {
  std::fprintf(svg, "<path d='M%d %dV%dH%d' fill='none' stroke='#444'/>\n", left, top, bottom,
               right);
  for (const char* v : {"0.001", "0.003", "0.01", "0.03", "0.1"}) {
    std::fprintf(svg, "<path d='M%.0f %dv5' stroke='#444'/>", x_of(std::stod(v)), bottom);
    draw_label(svg, x_of(std::stod(v)), bottom + 19, v);
  }
  for (int T = 240; T < t_top; T += 30) {
    std::fprintf(svg, "<path d='M%d %.0fh-5' stroke='#444'/>", left, y_of(T));
    draw_label(svg, left - 21, y_of(T) + 4, std::to_string(T));
  }
  draw_label(svg, left - 26, top + 10, "T [K]");
  draw_label(svg, (left + right) / 2.0, bottom + 34, "v [m&#179;/kg]");
}

void draw(std::FILE* svg) {
  std::fprintf(svg,
               "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 760 440' font-size='13' "
               "font-family='sans-serif' text-anchor='middle'>\n"
               "<rect width='760' height='440' fill='#fff'/>\n");
  int legend_x = 110;
  const auto draw_path = [&](const std::string& path, const char* colour, double width,
                             const char* name) {
    std::fprintf(svg, "<path fill='none' stroke='%s' stroke-width='%g' d='%s'/>\n", colour, width,
                 path.c_str());
    std::fprintf(svg, "<path d='M%d 424h20' stroke='%s' stroke-width='3'/>", legend_x - 20, colour);
    std::fprintf(svg, "<text x='%d' y='428' text-anchor='start'>%s</text>\n", legend_x + 6, name);
    legend_x += 165;
  };
  const std::string text = support::read_file("gdvmesh.tec").value();
  support::RecordReader plot(text);
  plot.line();
  // The reader moves on with each call, so these three have to follow the order of the zones in
  // the file.
  draw_path(read_edges(plot), "#d9822b", 0.6, "zone 1: vapour");
  draw_path(read_edges(plot), "#3a9d6a", 0.6, "zone 2: two-phase");
  draw_path(read_edges(plot), "#2b6cd9", 0.6, "zone 3: liquid");
  draw_path(saturation_path(), "#111", 2, "saturation line");
  draw_axes(svg);
  std::fprintf(svg, "</svg>\n");
}

}  // namespace

int main() {
  test::select_carbon_dioxide();
  mesh_maker::write(mesh_maker::three_zones(region), GRIDOVA_DEFAULT_MESH);
  if (const auto error = test::generate({}); error != support::no_errors) {
    throw std::runtime_error(error);
  }
  return support::replace_file("three-zones.svg", draw) ? 0 : 1;
}
