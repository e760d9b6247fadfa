#include "common/base/money.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace money {

double round(double amount, int decimals) {
  if (!std::isfinite(amount)) return 0.0;
  double p = std::pow(10.0, decimals);
  double s = amount * p;
  // A nudge of a few units in the 13th significant digit carries x.4999999999 to x.5; it stays
  // under a thousandth of the last decimal, so that a large amount keeps its last digit.
  double nudge = std::clamp(std::fabs(s) * 1e-13, 1e-9, 1e-3);
  double r = std::round(s + (s >= 0 ? nudge : -nudge));
  double out = r / p;
  return out == 0.0 ? 0.0 : out;  // no "-0"
}

std::string text(double amount, int decimals) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*f", decimals, round(amount, decimals));
  return buf;
}

bool same(double a, double b, int decimals) { return round(a, decimals) == round(b, decimals); }

}  // namespace money
