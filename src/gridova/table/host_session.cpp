#include "gridova/table/host_session.hpp"

#include <algorithm>
#include <string>

#include "gridova/host.hpp"
#include "orvalis/gridova.h"

namespace gridova::host {
namespace {

using support::HostOperation;
using support::undefined;

constinit HostOperation<decltype(orvalis_mp_init_orvalis_)> init("orvalis_mp_init_orvalis_");
constinit HostOperation<decltype(orvalis_mp_setunits_)> setunits("orvalis_mp_setunits_");
constinit HostOperation<decltype(orvalis_mp_setfluid_)> setfluid("orvalis_mp_setfluid_");
constinit HostOperation<decltype(orvalis_mp_allinfo_)> allinfo("orvalis_mp_allinfo_");
constinit HostOperation<decltype(orvalis_mp_vaporqual_)> vaporqual("orvalis_mp_vaporqual_");
constinit HostOperation<decltype(orvalis_mp_specvolume_)> specvolume("orvalis_mp_specvolume_");
constinit HostOperation<decltype(orvalis_mp_releaseobjects_)> release("orvalis_mp_releaseobjects_");

/// The host's error text, with room for the name of a fluid or of a file.
struct Reply : support::FixedText<512> {
  Reply() : FixedText(support::no_errors) {}

  void throw_if_error() const {
    if (trimmed() != support::no_errors) throw TableError(std::string(trimmed()));
  }
};

Reply select_units(std::string_view unit_set) {
  Reply reply;
  required(setunits)(unit_set.data(), " ", " ", " ", reply.data(), unit_set.size(), 1, 1, 1,
                     reply.size());
  return reply;
}

Reply leave() {
  const Reply reply = select_units("OV");
  required(release)();
  return reply;
}

template <class Operation>
double ask(Operation& operation, std::string_view pair, double first, double second) {
  Reply reply;
  return required(operation)(pair.data(), &first, &second, reply.data(), pair.size(), reply.size());
}

}  // namespace

Session::Session() {
  const auto require_all = [](auto&... operations) { (required(operations), ...); };
  require_all(init, setunits, setfluid, allinfo, vaporqual, specvolume, release);
  required(init)();
}

Session::~Session() {
  if (open_) leave();
}

void Session::select_fluid(const Settings& settings) {
  select_units("SI").throw_if_error();

  // A name that was never set holds NULs, which a host would take for the end of its text.
  Settings::Word model_name = settings.database, fluid_name = settings.fluid;
  for (Settings::Word* name : {&model_name, &fluid_name}) {
    std::replace(name->data(), name->data() + name->size(), '\0', ' ');
  }
  const std::string_view model = model_name.trimmed(), fluid = fluid_name.trimmed();
  const std::int32_t count = 1;
  auto concentrations = settings.conc;
  Reply reply;
  required(setfluid)(model.data(), &count, fluid.data(), concentrations.data(), reply.data(),
                     model.size(), fluid.size(), reply.size());
  reply.throw_if_error();
}

FluidConstants Session::constants() {
  FluidConstants fluid{undefined, undefined, undefined, undefined, undefined};
  Reply reply;
  required(allinfo)(&fluid.mw, &fluid.tcr, &fluid.pcr, &fluid.tlowfluid, &fluid.thighfluid,
                    reply.data(), reply.size());
  return fluid;
}

double Session::vapour_quality(double T, double v) { return ask(vaporqual, "Tv", T, v); }

double Session::specific_volume(double P, double T) { return ask(specvolume, "PT", P, T); }

void Session::close() {
  open_ = false;
  leave().throw_if_error();
}

}  // namespace gridova::host
