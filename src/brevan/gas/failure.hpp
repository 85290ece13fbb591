// Why a request has no answer. The values are the error codes of the interface.
#pragma once

#include <cstdint>

#include "orvalis/brevan.h"

namespace brevan::gas {

enum class Failure : std::int32_t {
  none = BREVAN_OK,
  unknown_component = BREVAN_UNKNOWN_COMPONENT,
  unknown_inputspec = BREVAN_UNKNOWN_INPUTSPEC,
  unknown_outputspec = BREVAN_UNKNOWN_OUTPUTSPEC,
  no_convergence = BREVAN_NO_CONVERGENCE,
  no_state = BREVAN_NO_STATE,
  unknown_information = BREVAN_UNKNOWN_INFORMATION,
  pressure_not_fixed = BREVAN_PRESSURE_NOT_FIXED,
};

/// A value, which has no meaning after a failure.
struct Result {
  double value;
  Failure failure = Failure::none;
};

}  // namespace brevan::gas
