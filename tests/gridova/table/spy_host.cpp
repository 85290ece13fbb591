#include "gridova/table/spy_host.hpp"

#include <dlfcn.h>

#include "orvalis/gridova.h"
#include "support/text.hpp"

using test::spy;

std::vector<std::string> test::Spy::dialogue() const {
  std::vector<std::string> names;
  for (const HostCall& call : calls) {
    if (names.empty() || names.back() != call.name) names.push_back(call.name);
  }
  return names;
}

void test::Spy::refuse_all(const std::string& name, const std::string& error) {
  refuse = [=](const HostCall& call) {
    return call.name == name ? std::optional(error) : std::nullopt;
  };
}

namespace {

/// Records a call, and says whether it goes through to the host.
bool passes(const test::HostCall& call, support::TextField errormsg = {}) {
  spy.calls.push_back(call);
  const auto error = spy.refuse ? spy.refuse(call) : std::nullopt;
  if (error) support::assign(errormsg, *error);
  return !error;
}

std::string text(const char* characters, size_t length) { return {characters, length}; }

}  // namespace

#define HOST(operation) reinterpret_cast<decltype(operation)*>(::dlsym(RTLD_NEXT, #operation))

void orvalis_mp_init_orvalis_() {
  if (passes({"init"})) HOST(orvalis_mp_init_orvalis_)();
}

void orvalis_mp_setunits_(const char* set, const char* b, const char* c, const char* d, char* error,
                          size_t n, size_t nb, size_t nc, size_t nd, size_t length) {
  if (!passes({"setunits " + text(set, n)}, {error, length})) return;
  HOST(orvalis_mp_setunits_)(set, b, c, d, error, n, nb, nc, nd, length);
}

void orvalis_mp_setfluid_(const char* model, const int32_t* count, const char* name,
                          const double* x, char* error, size_t m, size_t n, size_t length) {
  if (!passes({"setfluid " + text(model, m) + " " + text(name, n)}, {error, length})) return;
  HOST(orvalis_mp_setfluid_)(model, count, name, x, error, m, n, length);
}

void orvalis_mp_allinfo_(double* M, double* Tc, double* Pc, double* low, double* high, char* error,
                         size_t length) {
  if (!passes({"allinfo"}, {error, length})) return;
  HOST(orvalis_mp_allinfo_)(M, Tc, Pc, low, high, error, length);
}

double orvalis_mp_vaporqual_(const char* pair, const double* a, const double* b, char* error,
                             size_t n, size_t length) {
  if (!passes({"vaporqual " + text(pair, n), *a, *b}, {error, length})) return ORVALIS_UNDEFINED;
  return HOST(orvalis_mp_vaporqual_)(pair, a, b, error, n, length);
}

double orvalis_mp_specvolume_(const char* pair, const double* a, const double* b, char* error,
                              size_t n, size_t length) {
  if (!passes({"specvolume " + text(pair, n), *a, *b}, {error, length})) return ORVALIS_UNDEFINED;
  return HOST(orvalis_mp_specvolume_)(pair, a, b, error, n, length);
}

void orvalis_mp_allprops_(const char* pair, const double* a, const double* b, double* P, double* T,
                          double* v, double* d, double* h, double* s, double* u, double* q,
                          double* x, double* y, double* cv, double* cp, double* c, double* alpha,
                          double* beta, double* chi, double* phi, double* ksi, double* psi,
                          double* zeta, double* theta, double* kappa, double* gamma, double* eta,
                          double* lambda, char* error, size_t n, size_t length) {
  if (!passes({"allprops " + text(pair, n), *a, *b}, {error, length})) return;
  static const auto allprops = HOST(orvalis_mp_allprops_);
  allprops(pair, a, b, P, T, v, d, h, s, u, q, x, y, cv, cp, c, alpha, beta, chi, phi, ksi, psi,
           zeta, theta, kappa, gamma, eta, lambda, error, n, length);
  if (spy.tamper) spy.tamper({*P, *q, *cv, *cp, *theta, *kappa, *eta, {pair, n}});
}

void orvalis_mp_releaseobjects_() {
  if (passes({"releaseobjects"})) HOST(orvalis_mp_releaseobjects_)();
}
