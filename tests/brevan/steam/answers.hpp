// What an input pair answers for the states of the survey, kept in a file so that a change meant
// to leave the answers alone can be compared with the code before it. One line a request:
//   pair zone x1 x2 region first second P T V H S X reports line_count line_hash block_hash
// with every real in hexadecimal notation, so that it reads back bit for bit. The last hash is that
// of the blocks a host may read: the state prepared last, each region's intermediates.
#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cinttypes>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "brevan/steam/listener.hpp"
#include "brevan/steam/round_trip.hpp"

namespace steam_test {

/// The properties that `vudeze` gives of each answer.
inline constexpr std::string_view answer_list = "P,T,V,H,S,X.";

struct Request {
  std::string pair;  ///< as in `pairs`
  int zone;          ///< where the state was taken, an index of `answer_zones`
  double x1, x2;
};

struct Response {
  std::int32_t region;           ///< of the input pair, called on its own
  double first, second;          ///< the pair it leaves
  std::array<double, 6> values;  ///< of `answer_list`, through `vudeze`; NaN where none was given
  std::int32_t reports;          ///< counted
  std::int32_t line_count;       ///< reports, warnings, refusals and `vudeze`'s own lines
  std::uint64_t line_hash;
  std::uint64_t block_hash;  ///< after `vudeze`
};

struct Record {
  Request request;
  Response answer;
};

inline const Pair* find_pair(std::string_view name) {
  const auto pair = std::find_if(std::begin(pairs), std::end(pairs),
                                 [&](const Pair& p) { return p.name == name; });
  return pair == std::end(pairs) ? nullptr : pair;
}

/// Vapour beyond the range of region 2, where a search reports its trials as it goes.
inline constexpr Zone hot_vapour = {"hot vapour", PWS_VAPOUR, 800, 1000, 0.0062, 1000};

/// The zones of the survey, and the hot vapour.
inline constexpr auto answer_zones = [] {
  std::array<Zone, std::size(zones) + 1> all = {};
  std::copy(std::begin(zones), std::end(zones), all.begin());
  all.back() = hot_vapour;
  return all;
}();

/// The first `count` states of each zone that the survey takes, given to a pair by its two values.
inline std::vector<Request> survey_requests(const Pair& pair, int count) {
  std::vector<Request> requests;
  for (std::size_t zone = 0; zone < answer_zones.size(); ++zone) {
    if (!answer_zones[zone].suits(pair)) continue;
    Sampler sampler;
    for (int i = 0; i < count; ++i) {
      State state;
      lines_of([&] { state = sampler.next(answer_zones[zone]); });  // the hot vapour's reports
      requests.push_back({std::string(pair.name), static_cast<int>(zone), state[pair.name[0]],
                          state[pair.name[1]]});
    }
  }
  return requests;
}

/// FNV-1a.
inline std::uint64_t hash_of(std::string_view text, std::uint64_t hash = 14695981039346656037u) {
  for (const char c : text) hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211u;
  return hash;
}

template <std::size_t size>
std::uint64_t hash_of(const double (&block)[size], std::uint64_t hash) {
  return hash_of({reinterpret_cast<const char*>(block), sizeof(block)}, hash);
}

inline std::uint64_t hash_of_blocks() {
  return hash_of(pws_s3_, hash_of(pws_s2_, hash_of(pws_s1_, hash_of(pws_cu_, hash_of("")))));
}

/// A region reports a state only when it differs from the last one it prepared. These states are in
/// range and in no survey, so that an answer does not depend on the one before it.
inline void forget_last_states() {
  const double P = 1, T1 = 20, T2 = 200, V3 = 0.005, T3 = 400;
  pws_c1_(&P, &T1);
  pws_c2_(&P, &T2);
  pws_a3_(&V3, &T3);
}

/// Every report is written, and none stops the process.
inline void write_every_report() {
  pwserr_.lu = 6;
  pwserr_.maxprt = INT32_MAX;
  pwserr_.maxerr = INT32_MAX;
}

inline Response respond(const Request& request) {
  const Pair& pair = *find_pair(request.pair);
  Response answer = {};
  answer.values.fill(NAN);
  const std::int32_t count = pwserr_.nerr;
  const std::string lines = lines_of([&] {
    const double eps = 1e-8;
    forget_last_states();
    answer.first = request.x1;
    answer.second = request.x2;
    answer.region = pair.routine(&answer.first, &answer.second, &eps);
    forget_last_states();
    vudeze_(pair.routine, &request.x1, &request.x2, answer_list.data(), answer.values.data(),
            answer_list.size());
    answer.block_hash = hash_of_blocks();
  });
  answer.reports = pwserr_.nerr - count;
  answer.line_count = static_cast<std::int32_t>(std::count(lines.begin(), lines.end(), '\n'));
  answer.line_hash = hash_of(lines);
  return answer;
}

inline std::string format(const Record& record) {
  const Request& q = record.request;
  const Response& a = record.answer;
  std::string line(512, '\0');
  const int length = std::snprintf(line.data(), line.size(),
                                   "%s %d %a %a %" PRId32 " %a %a %a %a %a %a %a %a %" PRId32
                                   " %" PRId32 " %016" PRIx64 " %016" PRIx64,
                                   q.pair.c_str(), q.zone, q.x1, q.x2, a.region, a.first, a.second,
                                   a.values[0], a.values[1], a.values[2], a.values[3], a.values[4],
                                   a.values[5], a.reports, a.line_count, a.line_hash, a.block_hash);
  line.resize(length);
  return line;
}

inline std::optional<Record> parse(const std::string& line) {
  std::istringstream fields(line);
  Record record;
  Request& q = record.request;
  Response& a = record.answer;
  std::string reals[10], hash, blocks;
  fields >> q.pair >> q.zone >> reals[0] >> reals[1] >> a.region >> reals[2] >> reals[3];
  for (int k = 4; k < 10; ++k) fields >> reals[k];
  fields >> a.reports >> a.line_count >> hash >> blocks;
  if (!fields || !find_pair(q.pair)) return std::nullopt;
  double* const targets[10] = {&q.x1,        &q.x2,        &a.first,     &a.second,
                               &a.values[0], &a.values[1], &a.values[2], &a.values[3],
                               &a.values[4], &a.values[5]};
  for (int k = 0; k < 10; ++k) *targets[k] = std::strtod(reals[k].c_str(), nullptr);
  a.line_hash = std::strtoull(hash.c_str(), nullptr, 16);
  a.block_hash = std::strtoull(blocks.c_str(), nullptr, 16);
  return record;
}

/// How far two reals are apart, relative to the larger; 0 for the same value, NaN included.
inline double relative_difference(double a, double b) {
  if (a == b || (std::isnan(a) && std::isnan(b))) return 0;
  return std::abs(a - b) / std::max(std::abs(a), std::abs(b));
}

struct Comparison {
  bool same_region = true, same_lines = true, same_blocks = true, identical = true;
  double largest_difference = 0;  ///< relative, over the pair and the values
};

inline Comparison compare(const Response& before, const Response& now) {
  Comparison c;
  c.same_region = before.region == now.region;
  c.same_lines = before.reports == now.reports && before.line_count == now.line_count &&
                 before.line_hash == now.line_hash;
  c.same_blocks = before.block_hash == now.block_hash;
  const auto check = [&](double a, double b) {
    c.identical &= std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b) ||
                   (std::isnan(a) && std::isnan(b));
    c.largest_difference = std::max(c.largest_difference, relative_difference(a, b));
  };
  check(before.first, now.first);
  check(before.second, now.second);
  for (std::size_t k = 0; k < before.values.size(); ++k) check(before.values[k], now.values[k]);
  return c;
}

}  // namespace steam_test
