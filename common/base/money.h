// Money rounding: the one helper every amount goes through.
#pragma once

#include <string>

namespace money {

// Rounds half away from zero to `decimals` places (the currency's decimals, 2 for the euro),
// immune to the binary error of values such as 2.675 that are meant as exact decimals.
double round(double amount, int decimals = 2);

// The amount rounded to `decimals` and written with "." and exactly that many places; never
// "-0.00".
std::string text(double amount, int decimals = 2);

// True when two amounts are equal once rounded to `decimals`.
bool same(double a, double b, int decimals = 2);

}  // namespace money
