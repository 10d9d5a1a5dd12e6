#pragma once
// The Euclidean length of one leg, in extended precision.

#include <cstdint>

namespace tourcheck {

// a and b are city numbers in 1..N. Only the root is rounded to a double.
[[gnu::noinline]] double legLength(std::int16_t a, std::int16_t b);

}  // namespace tourcheck
