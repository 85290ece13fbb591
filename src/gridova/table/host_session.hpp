// The dialogue with the host in which a table is sampled.
#pragma once

#include "gridova/properties.hpp"
#include "gridova/settings.hpp"

namespace gridova::host {

/// However a session ends, the host is back in its own unit set, with its objects released.
class Session {
 public:
  /// Initialises the host. Throws `TableError`, before any call, if it lacks one of the operations
  /// used here.
  Session();
  Session(const Session&) = delete;
  ~Session();

  /// Selects the unit set "SI" and the fluid. Throws `TableError` with the host's text.
  void select_fluid(const Settings& settings);

  // A model without a two-phase region may refuse these three and still be tabulated. What the
  // host does not give is the undefined value.
  FluidConstants constants();
  double vapour_quality(double T, double v);
  double specific_volume(double P, double T);

  /// Ends the session. Throws `TableError` if the host refuses its own unit set.
  void close();

 private:
  bool open_ = true;
};

}  // namespace gridova::host
