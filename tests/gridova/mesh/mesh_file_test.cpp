/*
 * Checks the reader of mesh files, the soundness test of the lists and the plot writer, all on one
 * small square of two triangles. The square is kept as separate lines, so that a test can replace
 * one and expect the fault at that line number, or cut the file short. The C++ functions throw
 * TableError, whereas the routines in ctable work on the global settings and table and end the
 * process with code 1.
 */
#include "gridova/mesh/mesh_file.hpp"

#include <gmock/gmock.h>

#include <functional>
#include <string>
#include <vector>

#include "common/scratch_folder.hpp"
#include "gridova/modules/ctable.hpp"
#include "gridova/table.hpp"
#include "support/file.hpp"

namespace {

using namespace gridova;
using testing::ElementsAre;
using testing::StrEq;
using testing::ThrowsMessage;

// A square of two triangles, written as loosely as the format allows.
const std::vector<std::string> square{"A square",
                                      "zones 1",
                                      "id 7 and more",
                                      "elements, 2",
                                      "nodes",
                                      "4",  // lines 1 to 6
                                      "ie2n",
                                      "1",
                                      "4",
                                      "7",  // 7 to 10
                                      "e2n",
                                      "9 1 2 3",
                                      "9,1,3,4,99",  // 11 to 13
                                      "in2e",
                                      "1",
                                      "3",
                                      "4",
                                      "6",
                                      "7",  // 14 to 19
                                      "n2e",
                                      "1 1 2",
                                      "2 1",
                                      "3 1 2",
                                      "4 2",  // 20 to 24
                                      "xy",
                                      "1 0 0",
                                      "2 1 0",
                                      "3 1 1.5",
                                      "4 0 1.5D0",  // 25 to 29
                                      "xc",
                                      "1 .5 .75",
                                      "2 .5 .75",  // 30 to 32
                                      "maps",
                                      "2 -3 ignored",
                                      "100 300"};  // 33 to 35

// Ends the last line with a newline too, so that text added after it starts a line of its own.
std::string text_of(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

// Tests write through the folder and then read by bare file name, which relies on the scratch
// folder being the working directory.
struct MeshFile : testing::Test {
  test::ScratchFolder folder;
};

TEST_F(MeshFile, IsReadInFreeLayout) {
  // Text after the last expected line is ignored.
  const Mesh mesh = read_mesh(folder.write("mesh", text_of(square) + "not read"));
  ASSERT_EQ(mesh.size(), 1u);
  const MeshZone& zone = mesh[0];
  EXPECT_EQ(zone.id, 7);
  // The leading 9 and the trailing 99 of the element lines are not nodes. In the same way the
  // first number of an n2e line is left out, so "1 1 2" gives the elements 1 and 2.
  EXPECT_THAT(zone.e2n, ElementsAre(1, 2, 3, 1, 3, 4));
  EXPECT_THAT(zone.n2e, ElementsAre(1, 2, 1, 1, 2, 2));
  EXPECT_EQ(zone.xy[3].y, 1.5);
  EXPECT_EQ(zone.xc[1].y, 0.75);
  // A map line holds factor and offset: 2 * 1 - 3 = -1, and 100 * 1.5 + 300 = 450 below.
  EXPECT_EQ(zone.xmap.value(1), -1);
  EXPECT_EQ(zone.ymap.value(1.5), 450);
  EXPECT_TRUE(has_sound_lists(zone));
  // The title line may be empty, and a mesh without zones is valid.
  EXPECT_TRUE(parse_mesh("\nzones 0").empty());
}

TEST_F(MeshFile, AFaultIsReportedWithTheFileAndTheLine) {
  const struct {
    int line;
    std::string content, problem;
  } faults[] = {
      {2, "zones -1", "zone count -1 is out of range"},
      {2, "zones 25", "zone count 25 is out of range"},
      {4, "element count 2", "an integer is expected"},
      {4, "elements 2000000000", "element count 2000000000 is out of range"},
      {6, "-4", "node count -4 is out of range"},
      {9, "5", "offset 5 is out of range"},
      {12, "1 1 2 5", "node 5 is out of range"},
      {13, "2 0 3 4", "node 0 is out of range"},
      {15, "0", "offset 0 is out of range"},
      {17, "2", "offset 2 is out of range"},
      {19, "8", "offset 8 is out of range"},
      {22, "2 3", "element 3 is out of range"},
      {27, "2 1 x", "a number is expected"},
      {31, "1 NaN 0", "a finite number is expected"},
  };
  for (const auto& fault : faults) {
    auto lines = square;
    // The lines of the file count from 1, the vector from 0.
    lines[fault.line - 1] = fault.content;
    folder.write("bad.gdv", text_of(lines));
    EXPECT_THAT(
        [] { read_mesh("bad.gdv"); },
        ThrowsMessage<TableError>(StrEq("Gridova: mesh file bad.gdv, line " +
                                        std::to_string(fault.line) + ": " + fault.problem)));
  }
  // Tries every shorter file, from no line at all to all but the last, so an end of file in any
  // section must be noticed.
  for (auto end = square.begin(); end != square.end(); ++end) {
    EXPECT_THROW(read_mesh(folder.write("short", text_of({square.begin(), end}))), TableError);
  }
}

TEST_F(MeshFile, AMissingOneIsNotCreated) {
  EXPECT_THAT([] { read_mesh("none"); },
              ThrowsMessage<TableError>(StrEq("Gridova: mesh file cannot be read: none")));
  current_settings().meshname = "none";
  // The routine ends the process, so the check runs it in a child process and matches what that
  // writes to standard error.
  EXPECT_EXIT(ctable::read_table(1), testing::ExitedWithCode(1), "cannot be read: none");
  // Opening a file in a mode that also writes could have created it, in this process or in the
  // child.
  EXPECT_FALSE(support::file_exists("none"));
}

TEST_F(MeshFile, IsPlottedWithItsNodeStates) {
  folder.write("mesh", text_of(square));
  current_settings().meshname = "mesh";
  // Set by hand, so that the reset by read_table() can be seen.
  current_table().complete = true;
  ctable::read_table(1);
  EXPECT_FALSE(current_table().complete) << "its lists belong to another mesh";

  // One state per node of the square. Only the last is filled, with a different number in each
  // property, so that swapped columns would show.
  std::vector<NodeState> states(4);
  NodeState& n = states[3];
  std::tie(n.P, n.T, n.d, n.v, n.h, n.s, n.u, n.c) = std::tuple(1e5, 2, 3, 4, 5, -6, 7, 8.123456);
  const orvalis_array th{states.data(), 4, 1};
  // The length counts the two trailing blanks, which are not part of the file name: the plot is
  // read back as "plot".
  ctable::save_table_tec(1, "plot  ", &th, 6);

  const std::string plot = support::read_file("plot").value();
  EXPECT_THAT(plot, testing::StartsWith(
                        R"( VARIABLES = "X",  "Y",  "P",  "T",  "D",  "V", "H",  "S", "U", "C")"
                        "\n ZONE N=           4, E=           2, F=FEPOINT, ET=TRIANGLE\n"));
  // Node 4 lies at (0, 1.5). Its values have five decimals, so 8.123456 is rounded to 8.12346, and
  // the corners of the two elements follow after an empty line.
  EXPECT_THAT(plot, testing::EndsWith(
                        "\n          0.00000          1.50000     100000.00000          2.00000"
                        "          3.00000          4.00000          5.00000         -6.00000"
                        "          7.00000          8.12346\n\n"
                        "         1         2         3\n         1         3         4\n"));

  EXPECT_THROW(write_plot("no/folder", current_table().msh, {states}), TableError);
  // One state for four nodes is refused.
  EXPECT_THROW(write_plot("plot", current_table().msh, {{n}}), TableError);
  EXPECT_EXIT(ctable::save_table_tec(1, "no/folder", &th, 9), testing::ExitedWithCode(1),
              "Gridova: mesh plot file cannot be written: no/folder");
}

TEST(MeshLists, AreOnlySoundIfEverySearchStaysInsideThem) {
  // Each damage breaks one rule of an otherwise sound mesh: a count that does not fit its list, an
  // offset out of order or past the end, or a node or element number outside its range. A search
  // follows these numbers as indices, so one bad entry is enough to leave the lists.
  const std::function<void(MeshZone&)> damages[] = {
      [](MeshZone& z) { z.nel = -1; },     [](MeshZone& z) { z.nnod = 5; },
      [](MeshZone& z) { z.ie2n[1] = 6; },  [](MeshZone& z) { z.e2n.pop_back(); },
      [](MeshZone& z) { z.e2n[5] = 5; },   [](MeshZone& z) { z.in2e[0] = 0; },
      [](MeshZone& z) { z.in2e[1] = 99; }, [](MeshZone& z) { z.n2e.pop_back(); },
      [](MeshZone& z) { z.n2e[5] = 0; },
  };
  for (const auto& damage : damages) {
    // Parsed anew for each damage, so that they do not add up.
    MeshZone zone = parse_mesh(text_of(square))[0];
    damage(zone);
    // Prints the index of the damage that went unnoticed.
    EXPECT_FALSE(has_sound_lists(zone)) << &damage - damages;
  }
}

}  // namespace
