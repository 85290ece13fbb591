// The coefficients of region 2, grouped into the sums of its equation.
#pragma once

#include <algorithm>
#include <array>

namespace brevan::steam::region2 {

inline constexpr double b = 7.633333333e-1;

/// The exponents z for which a prepared state holds X^z, in its order.
inline constexpr std::array exponents = {1,  2,  3,  4,  6,  8,  10, 11, 12, 13,
                                         14, 17, 18, 19, 24, 25, 27, 28, 32};

constexpr int slot_of(int z) {
  return std::find(exponents.begin(), exponents.end(), z) - exponents.begin();
}

/// z b as the enthalpy takes it: rounded to ten digits for z from 2 to 6.
constexpr double times_b(int z) {
  constexpr std::array rounded = {0.0, b, 1.526666667, 2.29, 3.053333333, 3.816666667, 4.58};
  return z < std::ssize(rounded) ? rounded[z] : z * b;
}

/// B X^z.
struct Term {
  double B;
  int z;
  double zB = z * B;  ///< as the entropy takes it: five of these have digits of their own
  double zbB = times_b(z) * B;
  double rounding = times_b(z) - z * b;  ///< of the enthalpy's zb; 0 where it is exact
  int slot = slot_of(z);
};

inline constexpr double B0 = 1.683599274e1;

/// B01 to B05.
inline constexpr std::array B0n = {2.856067796e1, -5.438923329e1, 4.330662834e-1, -6.547711697e-1,
                                   8.565182058e-2};

inline constexpr Term S1[] = {{6.670375918e-2, 13}, {1.388983801, 3}};
inline constexpr Term S2[] = {
    {8.390104328e-2, 18, 1.510218779}, {2.614670893e-2, 2}, {-3.373439453e-2, 1}};
inline constexpr Term S3[] = {{4.520918904e-1, 18}, {1.069036614e-1, 10}};
inline constexpr Term S4[] = {{-5.975336707e-1, 25, -14.938341767},
                              {-8.847535804e-2, 14, -1.2386550125}};
inline constexpr Term S5[] = {
    {5.958051609e-1, 32, 19.065765148}, {-5.159303373e-1, 28, -14.446049444}, {2.075021122e-1, 24}};

inline constexpr Term N6[] = {{1.190610271e-1, 12}, {-9.867174132e-2, 11}};
inline constexpr Term N7[] = {{1.683998803e-1, 24}, {-5.809438001e-2, 18}};
inline constexpr Term N8[] = {{6.552390126e-3, 24}, {5.710218649e-4, 14}};

inline constexpr double b61 = 4.006073948e-1;
inline constexpr double b71 = 8.636081627e-2;
inline constexpr double b81 = -8.532322921e-1;
inline constexpr double b82 = 3.460208861e-1;

/// B90 to B96.
inline constexpr std::array B9n = {1.936587558e2, -1.388522425e3, 4.126607219e3, -6.508211677e3,
                                   5.745984054e3, -2.693088365e3, 5.235718623e2};

}  // namespace brevan::steam::region2
