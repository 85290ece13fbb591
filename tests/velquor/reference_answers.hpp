// Answers of libvelquor written down by one version of it and checked against another: a change
// that is only meant to make the library faster must leave them alone.
//
// One line an answer: the fluid, the pair and its two given values, then the code, the fifteen
// slots and the liquid and the vapour composition, every number in hexadecimal so that it is read
// back to the last bit.
#pragma once

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "fluids/fluid_library.hpp"
#include "velquor/round_trips.hpp"

namespace test::velquor {

struct Question {
  std::string fluid;
  Pair pair;
  double first = 0, second = 0;
};

struct Answer {
  Question question;
  State state;
};

/// The fifteen slots of a state, in their order, and their names.
inline constexpr Property slots[] = {&State::T,      &State::P,       &State::v,    &State::u,
                                     &State::h,      &State::s,       &State::q,    &State::cv,
                                     &State::cp,     &State::dPdT,    &State::dPdv, &State::d2PdT2,
                                     &State::d2Pdv2, &State::d2PdTdv, &State::dcvdT};
inline constexpr const char* slot_names[] = {"T",    "P",      "v",      "u",       "h",
                                             "s",    "q",      "cv",     "cp",      "dPdT",
                                             "dPdv", "d2PdT2", "d2Pdv2", "d2PdTdv", "dcvdT"};

/// Whether two states have the same code and every number to the last bit.
inline bool bit_identical(const State& a, const State& b) {
  const auto same = [](double x, double y) {
    return std::bit_cast<std::uint64_t>(x) == std::bit_cast<std::uint64_t>(y);
  };
  bool identical = a.error == b.error;
  for (const Property slot : slots) identical &= same(a.*slot, b.*slot);
  for (std::size_t i = 0; i < a.x.size(); ++i)
    identical &= same(a.x[i], b.x[i]) && same(a.y[i], b.y[i]);
  return identical;
}

inline std::size_t component_count(std::string_view fluid) {
  return fluids::find(fluid).value().components.size();
}

/// States of a pure fluid by (P, q): evenly in ln P from PMIN to the critical pressure and in q,
/// with a share at q = 0 and q = 1, and the ends themselves and a step beyond each.
inline void add_pq_questions(std::string_view fluid, int count, std::vector<Question>& questions) {
  fluids::set(fluid);
  const Limits limits;
  std::mt19937 bits(7);
  const auto between = [&](double a, double b) { return a + (b - a) * (bits() + 0.5) * 0x1p-32; };
  const auto ask = [&](double P, double q) { questions.push_back({std::string(fluid), pq, P, q}); };
  for (const double q : {0.0, 0.5, 1.0}) {
    ask(limits.Pmin, q);
    ask(limits.Pc, q);
    ask(std::nextafter(limits.Pc, 0), q);
  }
  ask(limits.Pc * 1.001, 0.5);
  ask(limits.Pmin * 0.999, 0.5);
  ask(limits.Pc / 2, -0.1);
  ask(limits.Pc / 2, 1.1);
  for (int k = 0; k < count; ++k) {
    const double P = std::exp(between(std::log(limits.Pmin), std::log(limits.Pc)));
    const int kind = k % 16;
    ask(P, kind == 0 ? 0 : kind == 1 ? 1 : between(0, 1));
  }
}

/// The states of a survey of the fluid, each asked for by every pair that can describe it.
inline void add_survey_questions(std::string_view fluid, int count,
                                 std::vector<Question>& questions) {
  fluids::set(fluid);
  const bool pure = component_count(fluid) == 1;
  for (const State& known : draw_states(count)) {
    if (!known.solved()) continue;
    const bool split = known.error == VELQUOR_TWO_PHASE;
    for (const Pair& pair : all_pairs) {
      if ((pair.has_quality() && !split) || (pair.code == VELQUOR_TP && pure && split)) continue;
      questions.push_back({std::string(fluid), pair, known.*pair.first, known.*pair.second});
    }
  }
}

/// Asks each question of the current fluid, setting the fluid of the question when it changes.
template <class Visit>
void ask_each(const std::vector<Question>& questions, Visit visit) {
  std::string current;
  for (const Question& question : questions) {
    if (question.fluid != current) fluids::set(current = question.fluid);
    visit(question, solve(question.pair, question.first, question.second));
  }
}

inline void write_answer(std::FILE* file, const Question& question, const State& state) {
  std::fprintf(file, "%s %s %a %a %d", question.fluid.c_str(),
               std::string(question.pair.name).c_str(), question.first, question.second,
               state.error);
  for (const Property slot : slots) std::fprintf(file, " %a", state.*slot);
  const std::size_t n = component_count(question.fluid);
  for (std::size_t i = 0; i < n; ++i) std::fprintf(file, " %a", state.x[i]);
  for (std::size_t i = 0; i < n; ++i) std::fprintf(file, " %a", state.y[i]);
  std::fprintf(file, "\n");
}

/// The answers of a file that `write_answer` made; empty if it cannot be read.
inline std::vector<Answer> read_answers(const char* path) {
  std::vector<Answer> answers;
  std::FILE* file = std::fopen(path, "r");
  if (!file) return answers;
  char fluid[64], pair_name[8];
  double first, second;
  int error;
  while (std::fscanf(file, "%63s %7s %la %la %d", fluid, pair_name, &first, &second, &error) == 5) {
    const auto pair = std::find_if(all_pairs.begin(), all_pairs.end(),
                                   [&](const Pair& p) { return p.name == pair_name; });
    if (pair == all_pairs.end()) break;
    Answer answer{{fluid, *pair, first, second}, {}};
    answer.state.error = error;
    bool complete = true;
    for (const Property slot : slots)
      complete &= std::fscanf(file, "%la", &(answer.state.*slot)) == 1;
    const std::size_t n = component_count(fluid);
    for (std::size_t i = 0; i < n; ++i)
      complete &= std::fscanf(file, "%la", &answer.state.x[i]) == 1;
    for (std::size_t i = 0; i < n; ++i)
      complete &= std::fscanf(file, "%la", &answer.state.y[i]) == 1;
    if (!complete) break;
    answers.push_back(answer);
  }
  std::fclose(file);
  return answers;
}

/// |b - a| / |a|, 0 where they are equal (also both not a number), infinite where only a is 0.
inline double relative_difference(double a, double b) {
  if (a == b || (std::isnan(a) && std::isnan(b))) return 0;
  return std::abs(b - a) / std::abs(a);
}

/// How far a second set of answers to the same questions lies from the first.
struct Comparison {
  int answers = 0;
  int identical = 0;     ///< to the last bit, in every number
  int codes_differ = 0;  ///< with another code
  double largest = 0;    ///< relative difference of any number of any answer
  std::string worst;     ///< the question of the largest difference, and which number it is in

  void add(const Answer& old_answer, const State& now) {
    ++answers;
    const State& was = old_answer.state;
    if (bit_identical(was, now)) ++identical;
    if (was.error != now.error) ++codes_differ;
    const auto note = [&](double a, double b, const char* what) {
      const double difference = relative_difference(a, b);
      if (difference <= largest) return;
      largest = difference;
      const Question& q = old_answer.question;
      worst = q.fluid + " " + std::string(q.pair.name) + " " + std::to_string(q.first) + " " +
              std::to_string(q.second) + ": " + what;
    };
    for (std::size_t k = 0; k < std::size(slots); ++k) {
      note(was.*slots[k], now.*slots[k], slot_names[k]);
    }
    for (std::size_t i = 0; i < was.x.size(); ++i) {
      note(was.x[i], now.x[i], "x");
      note(was.y[i], now.y[i], "y");
    }
  }
};

/// Asks the questions of the answers again.
inline Comparison compare_with(const std::vector<Answer>& answers) {
  std::vector<Question> questions;
  for (const Answer& answer : answers) questions.push_back(answer.question);
  Comparison comparison;
  std::size_t next = 0;
  ask_each(questions,
           [&](const Question&, const State& state) { comparison.add(answers[next++], state); });
  return comparison;
}

}  // namespace test::velquor
