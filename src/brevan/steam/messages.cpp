/*
 * Turns failures into text on a stream picked from `pwserr` at each call, so a host's change of LU
 * takes effect at the next message. Reports pass through `report`, which keeps the count in
 * `pwserr`, writes the line and may end the process. Warnings and refusals leave that count alone.
 * The counters that `TrialReports` raises silence reports and warnings separately; refusals ignore
 * both.
 */
#include "brevan/steam/messages.hpp"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "support/record_writer.hpp"

namespace brevan::steam {
namespace {

constexpr std::int32_t standard_output_unit = 6;
constexpr std::int32_t default_report_limit = 1000000;
constexpr int number_width = 16;
constexpr int count_width = 5;

constexpr std::array<std::string_view, 2> MESS = {"Out of range", "Non converg."};
// In the order of the digits 1 to 5 in a report code.
constexpr std::array<std::string_view, 5> MA = {", P=", ", T=", ", H=", ", V=", ", S="};

std::FILE* message_stream() { return pwserr.LU == standard_output_unit ? stdout : stderr; }

// A host can pass any code through `pwser`, so a digit without a label gets a placeholder instead
// of an index outside the array.
std::string_view label(std::int64_t number) {
  return number >= 1 && number <= std::ssize(MA) ? MA[number - 1] : ", ?=";
}

support::NumberField report_field(double value) {
  return support::scientific_field(value, number_width, 8, 'D');
}

support::NumberField refusal_field(double value, Notation notation) {
  return notation == Notation::leading_digit
             ? support::scientific_field(value, number_width, 9, 'D')
             : support::exponent_field(value, number_width, 9, 'D');
}

// Code 42 gives j = 4 and i = 2, so x1 is labelled V and x2 T; code -1 gives j = 0, so only x1 is
// written, labelled P, after "Non converg.".
void write_report(std::int64_t code, double x1, double x2) {
  const auto write = [&](const auto&... values) {
    support::write_line(message_stream(), " *** VUDEZE-ERROR: ", MESS[code < 0], values..., " ***");
  };
  // The code is held in 64 bits, so even the lowest 32-bit value has an absolute value.
  const std::int64_t j = std::abs(code) / 10;
  const std::int64_t i = std::abs(code) % 10;
  if (j == 0) return write(label(i), report_field(x1));
  write(label(j), report_field(x1), label(i), report_field(x2));
}

[[noreturn]] void stop_process() {
  std::FILE* const stream = message_stream();
  support::write_line(stream, "");
  support::write_line(stream, " Execution inhibited due to VUDEZE-ERROR count!");
  support::write_line(
      stream, " Number of diagnosed errors: ", support::integer_field(pwserr.NERR, count_width));
  support::write_line(stream, "");
  std::exit(EXIT_FAILURE);
}

}  // namespace

constinit MessageSettings pwserr = {.LU = standard_output_unit,
                                    .MAXPRT = default_report_limit,
                                    .MAXERR = default_report_limit,
                                    .reserved = 0,
                                    .NERR = 0,
                                    .more_reserved = {}};

void report(Report code, double x1, double x2) {
  // The count rests at the largest integer, so that a MAXERR of that size means "never stop".
  ++reports_made;
  if (searches_trying > 0) return;
  if (pwserr.NERR < std::numeric_limits<std::int32_t>::max()) ++pwserr.NERR;
  // Written before the stop is tested, so the report that exceeds MAXERR can still appear. With
  // MAXERR = 0 the first report ends the process.
  if (pwserr.NERR <= pwserr.MAXPRT) write_report(static_cast<std::int32_t>(code), x1, x2);
  if (pwserr.NERR > pwserr.MAXERR) stop_process();
}

void pwser(const char*, const Report& code, const double& x1, const double& x2, std::size_t) {
  report(code, x1, x2);
}

void warn_of_search(std::string_view search) {
  // The search whose trial this is has its own verdict on the result.
  if (searches_judging > 0) return;
  support::write_record(message_stream(), "*** VUDEZE-WARNING: Maximum number of ",
                        "iterations exceeded (code: ", search, ") ***");
}

void write_refusal(std::string_view reason, Notation notation,
                   std::initializer_list<Labelled> values) {
  std::FILE* const stream = message_stream();
  support::write_text(stream, reason);
  for (const Labelled& given : values) {
    support::write_text(stream, given.label);
    support::write_text(stream, refusal_field(given.value, notation));
  }
  support::write_line(stream, "");
}

}  // namespace brevan::steam
