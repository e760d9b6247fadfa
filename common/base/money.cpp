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
  const double arrondi = round(amount, decimals);
  // The rounded amount is the nearest double to a whole number of the last decimal: that number's
  // digits are the text "%.*f" prints, written here without the C library where it fits.
  if (decimals >= 0 && decimals <= 9) {
    const double unites = std::nearbyint(arrondi * std::pow(10.0, decimals));
    if (std::fabs(unites) < 1e15) {
      auto n = static_cast<unsigned long long>(std::fabs(unites));
      char chiffres[32];
      int k = 0;
      do {
        chiffres[k++] = static_cast<char>('0' + n % 10);
        n /= 10;
      } while (n > 0 || k <= decimals);
      std::string out;
      out.reserve(static_cast<size_t>(k) + 2);
      if (unites < 0) out += '-';
      while (k > 0) {
        if (k == decimals) out += '.';
        out += chiffres[--k];
      }
      return out;
    }
  }
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*f", decimals, arrondi);
  return buf;
}

bool same(double a, double b, int decimals) { return round(a, decimals) == round(b, decimals); }

}  // namespace money
