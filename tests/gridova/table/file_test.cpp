/*
 * Tests the two ways a look-up table goes to disk and comes back: a formatted text file and a
 * binary file of framed records. Most of them generate a table, note its answers or the bytes of
 * its file, put another table in its place, load the file and compare. Others damage a file that
 * loads well and check both the message and that the table in use still answers as before. The
 * library holds one current table for all calls, so the order of generating, saving and loading
 * decides which table a later question reaches. TableTest resets the library before each test.
 */
#include <sys/resource.h>

#include <bit>
#include <clocale>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <random>
#include <sstream>

#include "gridova/modules/thermo.hpp"
#include "gridova/modules/treegen.hpp"
#include "gridova/settings.hpp"
#include "gridova/table/fixture.hpp"
#include "gridova/table/text_records.hpp"
#include "support/number_field.hpp"
#include "support/number_parse.hpp"

namespace test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pointwise;
using testing::StartsWith;

// Drops the newlines, and counts a last line whether or not a newline ends it. joined() ends every
// line with a newline, so the two undo each other only for a text that ends in one.
std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream stream(text);
  for (std::string line; std::getline(stream, line);) lines.push_back(line);
  return lines;
}

std::string joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + '\n';
  return text;
}

/// How many lines hold so many values in fixed columns.
std::size_t count_of_width(const std::vector<std::string>& lines, std::size_t values) {
  // In a number such as "  0.00000000000000E+00" the two blanks, "0." and 14 digits fill indices 0
  // to 17, so the E stands at 18 of 22. The size is compared first, which keeps line[18] inside
  // the line for one value or more.
  return std::count_if(lines.begin(), lines.end(), [&](const std::string& line) {
    return line.size() == 22 * values && line[18] == 'E';
  });
}

// Takes a pair, as Pointwise hands it over, and measures the difference against the expected
// value. An expected zero therefore allows no difference at all, which suits the 0 or 1 that
// answers() adds for success.
MATCHER_P(WithinShare, share, "") {
  const auto& [actual, expected] = arg;
  return std::abs(actual - expected) <= share * std::abs(expected);
}

using FormattedFile = TableTest;

TEST_F(FormattedFile, HasItsRecordsInOrder) {
  // A mesh of 2 by 2 nodes has 4 nodes and 2 triangles, few enough to check every line of its
  // zone.
  use_mesh(mesh_maker::one_zone(with_side(patch, 2)));
  ASSERT_EQ(generate({.file = "co2.gdv", .method = "bilinear"}), no_errors);
  const auto lines = lines_of(content_of("co2.gdv"));
  const std::string zero = "  0.000000000000000E+000";
  // The 14 lines of the header. The first number of the last line is twice the count of saturation
  // records: 360 for 180 of them, and 4 in the test below that keeps only two.
  EXPECT_THAT(
      std::vector(lines.begin(), lines.begin() + 14),
      ElementsAre("            2           3           4          10", " Velquor-smooth",
                  " carbon_dioxide", HasSubstr("E-002        304.210000000000 "), " consistent",
                  " bilinear", " kdtree", " /", " " + zero + zero, " " + zero + zero, " " + zero,
                  "            1", " F", "          360         170          10"));

  // Index 14 + 720 = 734 is the first line of the zone.
  auto line = lines.begin() + 14 + 180 * 4;  // each saturation record takes four lines
  EXPECT_THAT(std::vector(line, line + 5),
              ElementsAre("            2           4", "            3", "            6",
                          "            5", "            6"));
  line += 5;  // the first coordinate of the coldest and densest node, by "vs", "ps" and "ts"
  // Columns 0 and 44 begin the first and the third of the six numbers on the line.
  EXPECT_EQ(line->substr(0, 22), "  0.00000000000000E+00");
  EXPECT_EQ(line->substr(44, 22), "  0.00000000000000E+00");
  // Each of the 4 nodes fills two pairs of lines, 6 and then 5 numbers wide, which makes 22
  // numbers a node and 16 lines in all.
  for (int node = 0; node < 2 * 4; ++node) {
    EXPECT_EQ(line++->size(), 6 * 22u);
    EXPECT_EQ(line++->size(), 5 * 22u);
  }
  // Three polynomials for each of the 2 cells, a line each, with the 4 coefficients of the
  // bilinear method.
  for (int polynomial = 0; polynomial < 3 * 2; ++polynomial) EXPECT_EQ(line++->size(), 4 * 22u);
  // Where each cell's nodes begin in the list on the next line: three to a cell, so 1 and 4, and 7
  // as the end. The iterator stays on this line, so the count below includes it.
  EXPECT_EQ(*line, "            1           4           7");
  EXPECT_EQ(lines.end() - line, 4 + 4 + 4 + 2) << "lists, maps, nodes and ranges";
}

TEST_F(FormattedFile, BringsBackEveryTypeAndMethod) {
  // The entries without a type take the default one, which the width check below expects to be
  // "consistent".
  const TableSettings tables[] = {{.method = "bicubic1"},     {.method = "bicubic2"},
                                  {.method = "biquadratic"},  {.method = "bilinear"},
                                  {.type = "non-consistent"}, {.type = "non-consistent-shepard"}};
  for (TableSettings table : tables) {
    SCOPED_TRACE(std::string(table.type) + " " + std::string(table.method));
    table.file = "co2.gdv";
    use_mesh(mesh_maker::one_zone(patch, mesh_maker::block_for(table.method)));
    ASSERT_EQ(generate(table), no_errors);
    const auto generated = answers();
    EXPECT_THAT(generated[0], Near(351, 1e-2));
    // Of these tables, only those that are not consistent have lines of 24 numbers, one for each
    // of the 12 * 12 = 144 nodes of the patch.
    EXPECT_EQ(count_of_width(lines_of(content_of("co2.gdv")), 24),
              table.type == "consistent" ? 0u : 144u);

    // Methane displaces the table first. If loading did nothing, the answers would be methane's
    // and the comparison would fail.
    ASSERT_EQ(generate({}, "methane"), no_errors);
    ASSERT_EQ(use_table("co2.gdv"), no_errors);
    EXPECT_THAT(answers(), Pointwise(WithinShare(1e-6), generated));
  }
}

TEST_F(FormattedFile, GivesATwoPhaseZoneTenPlanes) {
  const mesh_maker::Mesh dome = dome_mesh();
  // dome[1] is the zone of two phases. It is written once as the first zone and once as the
  // second, so that a reader which depends on its place is found out.
  for (const mesh_maker::Mesh& mesh : {mesh_maker::Mesh{dome[1], dome[2]}, {dome[2], dome[1]}}) {
    use_mesh(mesh);
    ASSERT_EQ(generate({.file = "co2.gdv"}), no_errors);
    // Two lines of four numbers for each node of the two-phase zone. The count must match exactly,
    // so no other record of the file may have that width.
    EXPECT_EQ(count_of_width(lines_of(content_of("co2.gdv")), 4), 2 * dome[1].nodes.size());
    ASSERT_EQ(use_table("co2.gdv"), no_errors);
    EXPECT_NEAR(prop("ph", "q", model("Tq", 281, 0.4)).value, 0.4, 1e-4);
  }
}

TEST_F(FormattedFile, DamagedGivesAnErrorAndLeavesTheTableWhole) {
  mesh_maker::write(mesh_maker::one_zone(with_side(patch, 2)), "tiny");
  ASSERT_EQ(generate({.file = "good.gdv", .mesh = "tiny"}), no_errors);
  auto lines = lines_of(content_of("good.gdv"));
  lines.erase(lines.begin() + 14 + 2 * 4, lines.begin() + 14 + 180 * 4);
  lines[13] = " 4, 1, 1";  // two saturation records are enough
  const std::string good = joined(lines);
  // The shortened file has to load as it stands. Otherwise every error below could come from the
  // shortening and not from the damage.
  ASSERT_EQ(use_table(folder.write("good.gdv", good)), no_errors);

  // The table that all the refused loads must leave alone. It comes from the default mesh, not
  // from "tiny", so its answers differ in origin from those of good.gdv.
  ASSERT_EQ(generate({}), no_errors);
  const auto before = answers();
  const auto error_of = [&](const std::string& text) {
    folder.write("bad.gdv", text);
    return use_table("bad.gdv");
  };
  // The index counts from 0 but the messages count lines from 1, so damage at index i is reported
  // at line i + 1 or later. Each call changes a fresh copy, so that damage never adds up.
  const auto error_with = [&](std::size_t line, const std::string& text) {
    auto changed = lines;
    changed[line] = text;
    return error_of(joined(changed));
  };

  // The first cut takes only the last newline, and even that must be refused. The loop ends by
  // wrapping round: once size is below 37 the subtraction gives a huge unsigned number, which is
  // not below good.size().
  for (std::size_t size = good.size() - 1; size < good.size(); size -= 37) {
    EXPECT_THAT(error_of(good.substr(0, size)), StartsWith("Gridova: table file bad.gdv")) << size;
  }
  // From index 8 on, a number that cannot be parsed is reported at its own line, even in the
  // middle of a record. Values that parse but are not allowed are reported at the record's last
  // line, as the next table shows.
  for (std::size_t i = 8; i < lines.size(); ++i) {
    EXPECT_THAT(error_with(i, lines[i].substr(0, lines[i].size() - 1) + "x"),
                HasSubstr("line " + std::to_string(i + 1) + ":"));
  }
  // The zone begins at 14 + 2 * 4 = 22. Past its 5 lines of sizes, 16 of nodes, 6 of polynomials
  // and the one of list starts comes the list of each cell's nodes, at index 50.
  const std::size_t zone = 22, e2n = zone + 5 + 16 + 6 + 1;
  // This message is compared whole: it names the method and, unlike the others, neither the file
  // nor the line.
  EXPECT_EQ(error_with(5, " quintic"), " Gridova: Interpolation method not supported quintic");
  EXPECT_THAT(error_with(11, " 4"), HasSubstr("1 to 3 zones"));
  EXPECT_THAT(error_with(13, " 4 3 1"), HasSubstr("disagree"));
  EXPECT_THAT(error_with(zone, " 2 2000000000"), HasSubstr("too large"));
  EXPECT_THAT(error_with(zone + 1, " -3"), HasSubstr("negative"));
  // 44 columns leave two of the six numbers.
  EXPECT_THAT(error_with(zone + 5, lines[zone + 5].substr(0, 44)), HasSubstr("missing"));
  // 19 blanks and "NaN" fill the 22 columns, so that the value is refused and not the layout.
  EXPECT_THAT(error_with(zone + 5, std::string(19, ' ') + "NaN" + lines[zone + 5].substr(22)),
              HasSubstr("not finite"));
  // The second triangle names node 5, but the mesh has 4 nodes.
  EXPECT_THAT(error_with(e2n, " 1 2 3 2 5 3"), HasSubstr("triangle mesh"));
  EXPECT_THAT(error_with(e2n + 3, " Infinity"), HasSubstr("finite"));
  EXPECT_THAT(error_with(lines.size() - 2, " 1 1 1 1 1 1 1 1 1 1 1"), HasSubstr("range of v"));

  // Every number that the table uses is finite, and a fixed-format number has its 22 columns.
  const std::string fixed = lines[zone + 5];
  const struct {
    std::size_t line;
    std::string text;
    std::size_t reported;  // the line of the failure: the last of its record
  } damaged[] = {
      {3, " NaN 304.21 7382430 216.59 900", 4},
      {8, " 0 Infinity", 9},
      {9, " -Infinity 0", 10},
      {10, " NaN", 11},
      {14, lines[14].substr(0, 25) + "        Infinity" + lines[14].substr(49), 18},
      {14, lines[14].substr(0, 169) + " Infinity" + lines[14].substr(193), 18},  // cv
      {14, lines[14].substr(0, 217) + " Infinity" + lines[14].substr(241), 18},  // c
      {zone + 21, std::string(14, ' ') + "Infinity" + lines[zone + 21].substr(22), zone + 22},
      {lines.size() - 1, " NaN" + lines.back().substr(25), lines.size()},
      {zone + 5, fixed.substr(1), zone + 6},                                   // cut short
      {zone + 5, fixed.substr(0, 22) + " " + fixed.substr(22), zone + 6},      // shifted
      {zone + 5, fixed.substr(0, 43) + " " + fixed.substr(43, 22), zone + 6},  // the last shifted
  };
  for (const auto& [line, text, reported] : damaged) {
    EXPECT_THAT(error_with(line, text),
                testing::AllOf(StartsWith("Gridova: table file bad.gdv, line " +
                                          std::to_string(reported) + ": "),
                               testing::AnyOf(HasSubstr("finite"), HasSubstr("22 columns"),
                                              HasSubstr("more than its numbers"))))
        << text;
  }

  // A number split over two lines shifts the rest of its record, which then ends before the last
  // number of its line. A saturated state holds d v = 1 and u = h - P v, to the file's rounding, so
  // that a number changed beyond its last digits disagrees.
  const auto field = [&](std::size_t k) { return lines[14].substr(1 + 24 * k, 24); };
  // Scales number k by 1 + share and writes it back 24 columns wide, so that its neighbours keep
  // their places and only the value can be at fault.
  const auto with_field = [&](std::size_t k, double share) {
    const std::string number(support::scientific_field(std::stod(field(k)) * (1 + share), 24, 16));
    return lines[14].substr(0, 1 + 24 * k) + number + lines[14].substr(1 + 24 * (k + 1));
  };
  const auto split = [&](std::size_t line, std::size_t k) {  // after the number's third character
    const std::size_t at = lines[line].find_first_not_of(' ', 1 + 24 * k) + 3;
    return lines[line].substr(0, at) + "\n" + lines[line].substr(at);
  };
  // The places of the numbers on the first line of a saturation record, counted from 0.
  const std::size_t P = 0, v = 2, d = 3, h = 4, u = 6;
  const std::string left_over = "a line holds more than its numbers";
  const std::string contradicts = "a saturated state contradicts itself";
  const struct {
    std::size_t line;
    std::string text;
    std::size_t reported;
    std::string problem;
  } contradicting[] = {
      {14, split(14, h), 19, left_over},
      {17, split(17, 3), 19, left_over},  // the vapour's last fields, which nothing else checks
      {lines.size() - 3, split(lines.size() - 3, 0), lines.size() - 1, left_over},  // a node's x, y
      {14, with_field(P, 1e-6), 18, contradicts},
      {14, with_field(v, -1e-7), 18, contradicts},
      {14, with_field(d, 1e-8), 18, contradicts},
      {14, with_field(h, 1e-6), 18, contradicts},
      {14, with_field(u, -1e-6), 18, contradicts},
  };
  for (const auto& [line, text, reported, problem] : contradicting) {
    // Compared whole, so that a split is not taken for a contradiction or the other way round.
    EXPECT_EQ(error_with(line, text),
              "Gridova: table file bad.gdv, line " + std::to_string(reported) + ": " + problem)
        << text;
  }

  // A folder can be named like a file but not read like one.
  EXPECT_THAT(use_table(folder.path()), HasSubstr("cannot read"));
  // Compared exactly, and before the loop below, whose loads succeed and replace the table.
  EXPECT_EQ(answers(), before);

  // The other side of the check: a change of 3e-15 is no more than rounding and must pass, while
  // the smallest change refused above is 1e-8.
  for (const std::size_t k : {P, v, d, h, u}) {
    EXPECT_EQ(error_with(14, with_field(k, 3e-15)), no_errors) << "within the rounding of " << k;
  }
}

// A generated table holds each number as the file's writer writes it and its reader reads it back.
TEST(TableRecords, HoldANumberAsItsFileDoes) {
  // Random bit patterns spread over all exponents and both signs, where random values from a range
  // would hardly reach the extremes. The constant seed repeats the same numbers in every run.
  std::mt19937_64 random(7);
  std::vector<double> numbers = {0.0,
                                 -0.0,
                                 0.1,
                                 std::nextafter(0.1, 0.0),
                                 1e15,
                                 std::nextafter(1e15, 0.0),
                                 9.999999999999999e14,
                                 -123.456};
  while (numbers.size() < 300000) {
    const double x = std::bit_cast<double>(random());
    if (std::isfinite(x)) numbers.push_back(x);
  }
  // Compares bits, because == would let 0.0 pass for -0.0.
  const auto same = [](double a, double b) {
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
  };
  int checked = 0;
  for (const double x : numbers) {
    // 22 columns and 14 digits are the fixed format of the nodes and polynomials.
    const auto fixed = support::parse_real_field(support::exponent_field(x, 22, 14), 14);
    const support::NumberField field = support::free_field(x);
    const std::string_view text = field;
    // The leading blanks of the field are cut off before the number is parsed.
    const auto free = support::parse_real(text.substr(text.find_first_not_of(' ')));
    if (!fixed || !free) continue;  // too small for the reader
    ++checked;
    ASSERT_TRUE(same(gridova::as_fixed_record(x), *fixed)) << std::hexfloat << x;
    ASSERT_TRUE(same(gridova::as_free_record(x), *free)) << std::hexfloat << x;
  }
  // Guards the skip above: fewer than 10,000 of the 300,000 numbers may go unchecked, so a reader
  // that refused too much would not pass unseen.
  EXPECT_GT(checked, 290000);
}

/// Files may grow so far while it lives.
struct FileSizeLimit {
  explicit FileSizeLimit(rlim_t bytes) {
    ::getrlimit(RLIMIT_FSIZE, &before);
    // Lowers only the soft limit. The hard one stays, since a process without privileges could not
    // raise it again and the destructor would fail to restore it.
    const rlimit limit{bytes, before.rlim_max};
    ok = ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
  }
  // A copy would restore the limit and the signal handler a second time.
  FileSizeLimit(const FileSizeLimit&) = delete;
  ~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, signal_before);
  }

  rlimit before{};
  // This initializer runs before the constructor's body, so the signal is already ignored when the
  // limit takes effect. By default SIGXFSZ ends the process; when it is ignored, the write fails
  // with an error that the library can report.
  void (*signal_before)(int) = std::signal(SIGXFSZ, SIG_IGN);
  bool ok;
};

TEST_F(FormattedFile, AFailedWriteLeavesTheOldFileWhole) {
  ASSERT_EQ(generate({.file = "co2.gdv"}), no_errors);
  const std::string before = content_of("co2.gdv");
  const FileSizeLimit full_disk(before.size() / 2);  // the plots still fit
  ASSERT_TRUE(full_disk.ok);
  // Methane would give other contents, so a writer that had begun to overwrite co2.gdv in place
  // would show in the comparison below.
  EXPECT_EQ(generate({.file = "co2.gdv"}, "methane"),
            "Gridova: cannot write the table file co2.gdv");
  EXPECT_EQ(content_of("co2.gdv"), before);
}

TEST_F(FormattedFile, IsTheSameUnderADecimalComma) {
  // Generates, loads and returns the text of the table and of both plots, so that writers and
  // reader run under whatever locale is set at the time.
  const auto all_files = [] {
    use_mesh(mesh_maker::one_zone(patch));
    EXPECT_EQ(generate({.file = "co2.gdv"}), no_errors);
    EXPECT_EQ(use_table("co2.gdv"), no_errors);
    return content_of("co2.gdv") + content_of("gdvmesh.tec") + content_of("gdvmesh_mapped.tec");
  };
  const std::string plain = all_files();

  // localedef warns of the categories that are left out, and makes the locale all the same.
  folder.write("characters", "<escape_char> /\nCHARMAP\n<U002C> /x2c\nEND CHARMAP\n");
  folder.write("definition",
               "LC_NUMERIC\ndecimal_point \"<U002C>\"\nthousands_sep \"\"\ngrouping -1\n"
               "END LC_NUMERIC\n");
  // The exit status is ignored because a warning may change it although the locale was made.
  // Whether setlocale accepts the locale decides instead.
  std::ignore = std::system("localedef -c -f ./characters -i ./definition ./comma 2>/dev/null");
  ::setenv("LOCPATH", folder.path().c_str(), 1);
  // With nullptr setlocale only asks. The answer is copied at once, as a later call may overwrite
  // the storage it points to.
  const std::string locale_before = std::setlocale(LC_NUMERIC, nullptr);
  const auto in_comma_locale = [&] {
    if (!std::setlocale(LC_NUMERIC, "comma")) return false;
    // Shows that the locale really puts a comma into numbers; without that, equal files would
    // prove nothing.
    EXPECT_EQ(std::to_string(0.5), "0,500000");
    // A plain comparison keeps two whole files out of a failure message.
    EXPECT_TRUE(all_files() == plain);
    return true;
  };
  const bool ran = in_comma_locale();
  // The locale belongs to the process, so it is restored before the test can leave through the
  // skip.
  std::setlocale(LC_NUMERIC, locale_before.c_str());
  ::unsetenv("LOCPATH");
  if (!ran) GTEST_SKIP() << "localedef made no locale";
}

TEST_F(FormattedFile, CanBeReadAndWrittenOnItsOwn) {
  // The strings go without a terminator's help: their lengths follow as the last arguments. With
  // nullptr for the rest, a complaint is read from standard error.
  const auto save = [](std::string_view name) {
    gridova::treegen::saveformattedtable(1, name.data(), "bq", nullptr, nullptr, nullptr,
                                         name.size(), 2);
  };
  EXPECT_THAT(stderr_of([&] { save("early.gdv"); }), HasSubstr("no table"));

  ASSERT_EQ(generate({.file = "co2.gdv", .method = "biquadratic"}), no_errors);
  ErrorText error;
  // The error text is filled beforehand, so that success can be seen to leave it as it was.
  gridova::thermo::readformattedtable(2, nullptr, nullptr, error.fresh(untouched), error.length);
  EXPECT_EQ(error.text(), untouched);
  // Reading alone does not make the table answer; inittable below has to build its trees first.
  // Saving needs no trees, which is why the copy can already be written.
  EXPECT_THAT(prop("tv", "p", 351, 0.0123).error.text(), HasSubstr("no look-up table"));
  // The trailing blanks count in the length passed but not in the name of the file.
  save("copy.gdv  ");
  EXPECT_TRUE(content_of("copy.gdv") == content_of("co2.gdv"));

  gridova::debug = ORVALIS_TRUE;
  EXPECT_THAT(stdout_of([&] { gridova::thermo::inittable(2, error.fresh(), error.length); }),
              testing::AllOf(StartsWith("  Reading look-up table...\n"), HasSubstr(" bq\n"),
                             testing::EndsWith("  Table trees build!\n")));
  EXPECT_TRUE(prop("tv", "p", 351, 0.0123).error.ok());
}

// Saving writes co2_unfmt but reading looks for co2.Gdv, so the tests carry the bytes from one to
// the other. read() passes no name: each test first generates with "co2" as its file.
struct BinaryFile : TableTest {
  static std::string save(std::string_view code) {
    gridova::treegen::savetable(1, "co2 ", code.data(), nullptr, nullptr, nullptr, 4, code.size());
    return content_of("co2_unfmt");
  }

  std::string read(const std::string& bytes) {
    folder.write("co2.Gdv", bytes);
    return read();
  }

  static std::string read() {
    ErrorText error;
    gridova::thermo::readtable(2, nullptr, nullptr, error.fresh(), error.length);
    return error.text();
  }

  // A record is its size in 4 bytes, its contents and the same size again, so the next one starts
  // size + 8 bytes on: at byte 48 after a first record of 40. The bytes must be those of a whole
  // file.
  static std::vector<std::string> records_of(std::string_view bytes) {
    std::vector<std::string> records;
    for (std::uint32_t size; !bytes.empty(); bytes.remove_prefix(size + 8)) {
      std::memcpy(&size, bytes.data(), 4);
      EXPECT_EQ(bytes.substr(4 + size, 4), bytes.substr(0, 4));
      records.emplace_back(bytes.substr(4, size));
    }
    return records;
  }
};

// A cell has as many coefficients as the code says, column by column: the first of every cell,
// then the second.
TEST_F(BinaryFile, HoldsTheZonesInFramedRecords) {
  const struct {
    std::string_view method, code;
    std::size_t coefficients;
  } methods[] = {{"bilinear", "bl", 4}, {"biquadratic", "bq", 9}};
  for (const std::string_view type : {"consistent", "non-consistent"}) {
    for (const auto& [method, code, coefficients] : methods) {
      SCOPED_TRACE(std::string(type) + " " + std::string(method));
      ASSERT_EQ(generate({.file = "co2", .type = type, .method = method}), no_errors);
      const std::string bytes = save(code);
      const auto records = records_of(bytes);
      std::vector<std::size_t> sizes;
      for (const std::string& record : records) sizes.push_back(record.size());
      // 12 * 12 nodes make 11 * 11 squares of two triangles each, hence 242 cells. A consistent
      // node takes 22 numbers of 8 bytes, so its record has 144 * 176 = 25344 bytes; a bilinear
      // cell record has 242 * 32 = 7744.
      constexpr std::size_t nodes = 144, cells = 242;
      const std::size_t node_bytes = nodes * 8 * (type == "consistent" ? 22 : 24);
      const std::size_t cell_bytes = cells * 8 * coefficients;
      EXPECT_THAT(sizes, ElementsAre(40, 32, 2, 32, 4, 4, 8, 4, 4, 4, 4, node_bytes, cell_bytes,
                                     cell_bytes, cell_bytes, (cells + 1) * 4, cells * 12,
                                     (nodes + 1) * 4, cells * 12, 176));
      // Memory holds the coefficients cell by cell, the file coefficient by coefficient. So byte 8
      // of the record is cu[1][0], and cu[0][1] comes only after all 242 first coefficients, at
      // byte 1936. The reference belongs to the current table and is used before the next one is
      // generated.
      const auto& cu = gridova::current_table().ptc[0].cu;
      double second_cell_first, first_cell_second;
      std::memcpy(&second_cell_first, records[12].data() + 8, 8);
      std::memcpy(&first_cell_second, records[12].data() + cells * 8, 8);
      EXPECT_EQ(second_cell_first, cu[1][0]);
      EXPECT_EQ(first_cell_second, cu[0][1]);

      ASSERT_EQ(generate({.file = "co2"}, "methane"), no_errors);
      ASSERT_EQ(read(bytes), no_errors);
      EXPECT_THAT(prop("tv", "p", 351, 0.0123).error.text(), HasSubstr("no look-up table"));
      EXPECT_TRUE(records_of(save(code)) == records) << "what is read is written again whole";
      // Removed so that the last check can tell that the refused save made no file.
      std::filesystem::remove("co2_unfmt");
      const auto save_as_bicubic = [] {
        gridova::treegen::savetable(1, "co2", "bc", nullptr, nullptr, nullptr, 3, 2);
      };
      EXPECT_THAT(stderr_of(save_as_bicubic), HasSubstr("lacks what the file co2_unfmt"))
          << "a loaded table has only its own coefficients";
      EXPECT_FALSE(std::filesystem::exists("co2_unfmt"));
    }
  }
}

/// Each number that the current table answers to states all over a mesh, by every pair and also
/// as mixtures, to the bit and with its error text.
std::vector<std::string> every_answer(const std::vector<mesh_maker::Properties>& states) {
  std::vector<std::string> answers;
  // Keeps the raw bytes of the numbers, so that comparing two answers compares bits, and undefined
  // or NaN values count as equal when their bits are.
  const auto add = [&](const auto& numbers, const ErrorText& error) {
    answers.push_back(std::string(reinterpret_cast<const char*>(&numbers), sizeof numbers) +
                      error.text());
  };
  for (const mesh_maker::Properties& x : states) {
    for (const std::string_view pair : pairs) {
      const AllProps all = allprops(pair, x);
      add(std::array{all.T, all.P, all.v, all.u, all.h, all.s, all.q, all.cv, all.dpdt, all.dpdv,
                     all.alpha, all.beta, all.c2, all.d3udv3, all.eta, all.lambda},
          all.error);
    }
    for (const auto& [pair, given] : {std::pair{"pq", x.P}, {"tq", x.T}}) {
      for (const std::string_view name : {"v", "s", "h", "cp", "eta"}) {
        const Property one = prop(pair, name, given, 0.4);
        add(one.value, one.error);
      }
    }
  }
  return answers;
}

TEST_F(BinaryFile, AGeneratedTableAnswersAsOnceSavedAndLoaded) {
  const TableSettings tables[] = {{.method = "bicubic1"},     {.method = "bicubic2"},
                                  {.method = "biquadratic"},  {.method = "bilinear"},
                                  {.type = "non-consistent"}, {.type = "non-consistent-shepard"}};
  for (const bool three_zones : {false, true}) {
    for (TableSettings table : tables) {
      SCOPED_TRACE(std::string(table.type) + " " + std::string(table.method) +
                   (three_zones ? ", three zones" : ""));
      // The round before ended with methane, so carbon dioxide is selected again before a mesh is
      // built, as dome_mesh() does.
      select_carbon_dioxide();
      const auto block = mesh_maker::block_for(table.method);
      const mesh_maker::Mesh mesh = three_zones ? mesh_maker::three_zones(small_dome, block)
                                                : mesh_maker::one_zone(patch, block);
      use_mesh(mesh);
      table.file = "co2";
      ASSERT_EQ(generate(table), no_errors);
      const auto states = states_on(mesh, 40);
      const auto generated = every_answer(states);
      const auto generated_records = records_of(save("bc"));

      // Another mesh and another fluid, so that nothing left over from the first table could give
      // its answers.
      use_mesh(mesh_maker::one_zone(patch));
      ASSERT_EQ(generate({}, "methane"), no_errors);
      ASSERT_EQ(use_table("co2"), no_errors);
      EXPECT_TRUE(every_answer(states) == generated);
      // The binary file holds the numbers of the zones exactly. After loading, a table has only
      // the coefficients of its method, which come first.
      const auto loaded_records = records_of(save("bc"));
      ASSERT_EQ(loaded_records.size(), generated_records.size());
      for (std::size_t r = 0; r < loaded_records.size(); ++r) {
        EXPECT_TRUE(generated_records[r].substr(0, loaded_records[r].size()) == loaded_records[r])
            << "record " << r + 1;
      }
    }
  }
}

TEST_F(BinaryFile, MissingOrDamagedLeavesTheTableWhole) {
  ASSERT_EQ(generate({.file = "co2"}), no_errors);
  const auto before = answers();
  const std::string good = save("bc");
  // Must come before the first read(bytes), which creates co2.Gdv.
  EXPECT_EQ(read(), "Gridova: look-up table binary file not present: co2.Gdv");

  // Steps of 1 at first and then of about a quarter: 0, 1, 2, 3, 4, 6, 8, 11. Cuts lie close
  // together among the short first records and far apart in the long ones.
  for (std::size_t size = 0; size < good.size(); size += 1 + size / 4) {
    EXPECT_THAT(read(good.substr(0, size)), StartsWith("Gridova: table file co2.Gdv")) << size;
  }
  std::string bad = good;
  // The first record holds 40 bytes after its 4-byte size, so byte 44 begins the closing size.
  // With 39 there, it disagrees with the opening 40.
  bad[44] = 39;
  EXPECT_THAT(read(bad), HasSubstr("record 1: the two counts"));
  bad = good;
  // The last record takes 176 + 8 = 184 bytes, and the closing size of n2e another 4. The byte
  // before them is the highest of its last entry on a little-endian machine, so the entry grows by
  // 16777216, far beyond the 242 cells.
  bad[good.size() - 184 - 4 - 1] = 1;  // the last entry of n2e
  EXPECT_THAT(read(bad), HasSubstr("triangle mesh"));
  EXPECT_EQ(answers(), before);
}

}  // namespace
}  // namespace test
