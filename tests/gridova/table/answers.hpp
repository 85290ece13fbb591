// Every answer of a table to many states, written down so that the answers of another build of the
// library can be held against them: a change that should only make requests faster must leave
// each number as it was, or within a hair of it, and each error text exactly.
#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "common/silence.hpp"
#include "gridova/table/carbon_dioxide.hpp"
#include "gridova/table/client.hpp"

namespace test {

/// Which table answers, on which states.
struct AnswerSet {
  /// "one-zone", "to-the-rim", "beyond" (the one zone's table, asked far around it too) or
  /// "three-zones"
  std::string region = "one-zone";
  std::string method = "bicubic1";
  std::string type = "consistent";
  int count = 0;                   ///< states
  std::vector<std::string> pairs;  ///< each state is asked by each of these
  bool loaded = false;             ///< the table answers once saved and loaded

  std::string header() const {
    std::string line = std::string(loaded ? "loaded-table " : "table ") + region + " " + method +
                       " " + type + " " + std::to_string(count);
    for (const auto& pair : pairs) line += " " + pair;
    return line;
  }

  static std::optional<AnswerSet> from_header(const std::string& line) {
    std::istringstream words(line);
    std::string word;
    AnswerSet set;
    if (!(words >> word) || (word != "table" && word != "loaded-table")) return std::nullopt;
    set.loaded = word == "loaded-table";
    if (!(words >> set.region >> set.method >> set.type >> set.count)) return std::nullopt;
    while (words >> word) set.pairs.push_back(word);
    return set;
  }
};

/// A request, and what `gdv_allprops` gave for it.
struct Answer {
  std::string pair;
  double first = 0, second = 0;
  std::array<double, 16> values{};
  std::string error;
};

inline void generate_table(const AnswerSet& set) {
  select_carbon_dioxide();
  const auto block = mesh_maker::block_for(set.method);
  mesh_maker::write(set.region == "three-zones" ? mesh_maker::three_zones(dome_region, block)
                                                : mesh_maker::one_zone(gas_region, block),
                    GRIDOVA_DEFAULT_MESH);
  const Silence silence;
  constexpr std::string_view file = "answers.gdv";
  generate({.file = set.loaded ? file : "", .type = set.type, .method = set.method});
  if (set.loaded) use_table(file);
}

inline std::vector<mesh_maker::Properties> states_of(const AnswerSet& set) {
  if (set.region == "three-zones") {
    select_carbon_dioxide();
    return states_on(mesh_maker::three_zones(dome_region), set.count);
  }
  if (set.region == "to-the-rim") return states_on(mesh_maker::one_zone(gas_region), set.count);
  if (set.region == "beyond") {
    select_carbon_dioxide();
    return states_on(
        mesh_maker::one_zone(
            {.v_min = 0.0015, .v_max = 2, .t_min = 300, .t_max = 700, .columns = 2, .rows = 2}),
        set.count);
  }
  return states_within(gas_region, set.count);
}

inline Answer ask(std::string_view pair, double first, double second) {
  AllProps all;
  by_letter(all, pair[0]) = first;
  by_letter(all, pair[1]) = second;
  all.solve(pair);
  return {std::string(pair),
          first,
          second,
          {all.T, all.P, all.v, all.u, all.h, all.s, all.q, all.cv, all.dpdt, all.dpdv, all.alpha,
           all.beta, all.c2, all.d3udv3, all.eta, all.lambda},
          all.error.text()};
}

/// The current table's answers to the states of a set, by each of its pairs.
inline std::vector<Answer> answers_of(const AnswerSet& set) {
  std::vector<Answer> answers;
  for (const auto& state : states_of(set)) {
    for (const std::string& pair : set.pairs) {
      answers.push_back(ask(pair, by_letter(state, pair[0]), by_letter(state, pair[1])));
    }
  }
  return answers;
}

/// Numbers as exact hexadecimal fractions; the error text last, as the rest of the line.
inline std::string line_of(const Answer& answer) {
  std::string line = answer.pair;
  char field[40];
  const auto add = [&](double x) {
    const auto end = std::to_chars(field, field + sizeof field, x, std::chars_format::hex).ptr;
    line += ' ';
    line.append(field, end);
  };
  add(answer.first);
  add(answer.second);
  for (const double x : answer.values) add(x);
  return line + " " + answer.error;
}

inline std::optional<Answer> answer_of(std::string_view line) {
  Answer answer;
  const auto word = [&]() -> std::string_view {
    const std::size_t end = std::min(line.find(' '), line.size());
    const std::string_view w = line.substr(0, end);
    line.remove_prefix(std::min(end + 1, line.size()));
    return w;
  };
  const auto number = [&](double& x) {
    const std::string_view w = word();
    return std::from_chars(w.data(), w.data() + w.size(), x, std::chars_format::hex).ec ==
           std::errc{};
  };
  answer.pair = word();
  if (answer.pair.size() != 2 || !number(answer.first) || !number(answer.second)) {
    return std::nullopt;
  }
  for (double& x : answer.values) {
    if (!number(x)) return std::nullopt;
  }
  answer.error = line;
  return answer;
}

/// How far the answers of now lie from those of before.
struct Comparison {
  std::int64_t answers = 0;
  std::int64_t identical = 0;       ///< every number to the bit, and the same text
  std::int64_t other_requests = 0;  ///< the request itself differs: the states are not the same
  std::int64_t other_texts = 0;
  double largest_difference = 0;  ///< relative, over all numbers
  std::string worst;              ///< the request that has it

  static double difference(double before, double now) {
    if (std::bit_cast<std::uint64_t>(before) == std::bit_cast<std::uint64_t>(now)) return 0;
    if (std::isnan(before) && std::isnan(now)) return 0;
    const double scale = std::max(std::abs(before), std::abs(now));
    const double relative = std::abs(before - now) / scale;
    return std::isnan(relative) ? INFINITY : relative;
  }

  void add(const Answer& before, const Answer& now) {
    ++answers;
    if (before.pair != now.pair || before.first != now.first || before.second != now.second) {
      ++other_requests;
      return;
    }
    other_texts += before.error != now.error;
    bool same = before.error == now.error;
    for (std::size_t k = 0; k < before.values.size(); ++k) {
      const double d = difference(before.values[k], now.values[k]);
      same &= std::bit_cast<std::uint64_t>(before.values[k]) ==
              std::bit_cast<std::uint64_t>(now.values[k]);
      if (d > largest_difference) {
        largest_difference = d;
        worst = line_of(now);
      }
    }
    identical += same;
  }

  bool holds(double tolerance) const {
    return other_requests == 0 && other_texts == 0 && largest_difference <= tolerance;
  }
};

}  // namespace test
