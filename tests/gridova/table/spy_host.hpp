// Stands between libgridova and the stand-in host: records the calls, and lets a test interfere.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace test {

struct HostCall {
  std::string name;  ///< the operation and its texts, such as "setunits SI" or "allprops Tq"
  double first = 0;
  double second = 0;
};

struct HostResults {
  double &P, &q, &cv, &cp, &theta, &kappa, &eta;
  std::string_view pair;  ///< of the call
};

struct Spy {
  std::vector<HostCall> calls;
  /// An error text for a call that is to fail.
  std::function<std::optional<std::string>(const HostCall&)> refuse;
  /// Changes what `allprops` returns.
  std::function<void(HostResults)> tamper;

  /// The names of the calls, each run of one name once.
  std::vector<std::string> dialogue() const;

  void refuse_all(const std::string& name, const std::string& error);
};

inline Spy spy;

}  // namespace test
