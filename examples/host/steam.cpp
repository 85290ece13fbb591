// libbrevan: steam expands through a turbine into the wet region.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <stdexcept>
#include <string_view>

#include "example.hpp"
#include "orvalis/brevan.h"

namespace {

struct Steam {
  double P, T, h, s, x;  // bar, °C, kJ/kg, kJ/(kg K), vapour quality
};

Steam steam_at(pws_input_pair* pair, double x1, double x2) {
  constexpr std::string_view names = "P,T,H,S,X.";
  double y[] = {NAN, NAN, NAN, NAN, NAN};  // without a state, they stay as they are
  const int32_t reports = pwserr_.nerr;
  vudeze_(pair, &x1, &x2, names.data(), y, names.size());
  if (std::isnan(y[0])) throw std::runtime_error("no state of water has these values");
  // With the pressure as one of the pair, states such as these raise no report.
  if (pwserr_.nerr != reports) throw std::runtime_error("the steam is out of range");
  return {y[0], y[1], y[2], y[3], y[4]};
}

void print(const char* label, const Steam& steam) {
  std::printf("  %-17s %6.2f bar  %6.2f °C  h %6.1f kJ/kg  s %6.4f kJ/(kg K)  x %5.3f\n", label,
              steam.P, steam.T, steam.h, steam.s, steam.x);
}

}  // namespace

void example::show_steam() {
  // The count of reports is never reset, and a long run would pass the limit that ends the process.
  pwserr_.maxprt = 10;
  pwserr_.maxerr = INT32_MAX;

  const double condenser = 0.05;  // bar
  const double efficiency = 0.88;
  const Steam inlet = steam_at(pwsrpt_, 160, 540);
  const Steam ideal = steam_at(pwsrps_, condenser, inlet.s);
  const Steam outlet = steam_at(pwsrph_, condenser, inlet.h - efficiency * (inlet.h - ideal.h));

  std::printf("Steam expansion (libbrevan, IFC-67)\n");
  print("inlet", inlet);
  print("isentropic outlet", ideal);
  print("outlet", outlet);
  std::printf("  work              %.1f kJ/kg at an efficiency of %.2f\n", inlet.h - outlet.h,
              efficiency);
}
