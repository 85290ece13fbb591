/*
 * Generates the current table with the outcome as text, and spreads the states of chosen nodes
 * from an array of records over one array per property.
 */
#include "gridova/modules/gridova_table.hpp"

#include "gridova/modules/edge.hpp"
#include "gridova/properties.hpp"
#include "gridova/table/setup.hpp"

namespace gridova::gridova_table {

void tablesetup(char* errormsg, std::size_t errormsg_length) {
  // Reset first, so that a message from a failed generation is not overwritten.
  support::assign({errormsg, errormsg_length}, support::no_errors);
  or_report({errormsg, errormsg_length}, generate_current_table);
}

void allocutilvec(const std::int32_t&) {}

void setcellstate(const orvalis_array& nodes, const orvalis_array& states, double* v, double* s,
                  double* u, double* P, double* T, double* c, double* kappa, double* theta,
                  double* cv, double* eta, double* lambda) {
  const support::ArrayView<const std::int32_t> numbers(nodes);
  for (std::ptrdiff_t k = 0; k < numbers.size(); ++k) {
    // Output k belongs to entry k of nodes, so a node listed twice is copied twice. Node 1 is
    // element 0 of the states.
    const NodeState& node = support::ArrayView<const NodeState>(states)[numbers[k] - 1];
    v[k] = node.v;
    s[k] = node.s;
    u[k] = node.u;
    P[k] = node.P;
    T[k] = node.T;
    c[k] = node.c;
    kappa[k] = node.kappa;
    theta[k] = node.theta;
    cv[k] = node.cv;
    eta[k] = node.eta;
    lambda[k] = node.lambda;
  }
}

}  // namespace gridova::gridova_table
