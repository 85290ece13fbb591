// Failures are lines of text. Reports are counted, and stop the process once there are too many;
// warnings and refusals are not counted.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "support/abi.hpp"

namespace brevan::steam {

/// The host may change these between calls.
struct MessageSettings {
  std::int32_t LU;      ///< message unit: 6 is standard output, any other standard error
  std::int32_t MAXPRT;  ///< reports are written while the count is at most this
  std::int32_t MAXERR;  ///< the process stops once the count exceeds this
  std::int32_t reserved;
  std::int32_t NERR;  ///< the count of reports
  std::int32_t more_reserved[3];
};
extern constinit MessageSettings pwserr EXPORT_AS(pwserr_);

/// A code is 10 j + i, where j and i label the values (1 P, 2 T, 3 H, 4 V, 5 S) and j is 0 for a
/// single value. It is negative for a search that gave up.
enum class Report : std::int32_t {
  pressure_out_of_range = 1,
  temperature_out_of_range = 2,
  pressure_and_temperature_out_of_range = 12,
  volume_and_temperature_out_of_range = 42,
  pressure_not_converged = -1,
};

/// How many reports were made in the process. Unlike NERR, which rests at its largest value and
/// which a host may set, it tells whether a computation reported anything.
inline constinit std::uint64_t reports_made = 0;

/// Counts and writes a report. The caller goes on with the values it has.
[[gnu::cold]] void report(Report code, double x1, double x2 = 0);

/// How many searches are trying points whose reports are their own: while one is, a report is
/// neither counted nor written, but `reports_made` still grows.
inline constinit int searches_trying = 0;

/// How many of them also judge their result themselves: while one does, a warning of the searches
/// that its trials run is not written.
inline constinit int searches_judging = 0;

/// Whether a search's trials may write their warnings.
enum class TrialWarnings { held, written };

/// Keeps the reports of a search's trial points from the count while it lives, and their warnings
/// from the message unit unless they are to be written. A search that ends beyond the range
/// reports its result all the same.
class TrialReports {
 public:
  explicit TrialReports(TrialWarnings warnings = TrialWarnings::held)
      : holds_warnings_(warnings == TrialWarnings::held) {
    ++searches_trying;
    searches_judging += holds_warnings_;
  }
  ~TrialReports() {
    --searches_trying;
    searches_judging -= holds_warnings_;
  }
  TrialReports(const TrialReports&) = delete;
  TrialReports& operator=(const TrialReports&) = delete;

 private:
  bool holds_warnings_;
};

/// `report` for a host; the name is not used.
void pwser(const char* name, const Report& code, const double& x1, const double& x2,
           std::size_t name_length) EXPORT_AS(pwser_);

/// Warns that the named search has found no root, unless it is a trial of another search.
[[gnu::cold]] void warn_of_search(std::string_view search);

/// A given value in a refusal, with a label such as " H=".
struct Labelled {
  std::string_view label;
  double value;
};

/// How a refusal writes 350.5.
enum class Notation {
  leading_digit,  ///< 3.505000000D+02
  leading_zero,   ///< 0.350500000D+03
};

/// Writes why an input pair gets no state.
[[gnu::cold]] void write_refusal(std::string_view reason, Notation notation,
                                 std::initializer_list<Labelled> values);

}  // namespace brevan::steam
