// A derivative by Ridders' method: central differences, extrapolated to a step of zero.
#pragma once

#include "support/abi.hpp"

namespace velquor {

using RealFunction = double(const double& x);

/// The derivative of func at x, from a first step h, and an estimate of its error. With h = 0 it
/// writes a message to standard output and the result is not a number.
double dfridr3(RealFunction* func, const double& x, const double& h, double& err)
    EXPORT_AS(dfridr3_);

}  // namespace velquor
