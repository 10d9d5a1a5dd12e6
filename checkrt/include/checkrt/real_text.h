#pragma once
// The report's default real text: exactly 23 characters, 16 significant
// digits, computed by a fixed procedure in extended arithmetic.

#include <cstddef>

namespace checkrt {

inline constexpr std::size_t realTextLength = 23;

struct RealText {
  char bytes[realTextLength];
};

RealText realToText(double value);

}  // namespace checkrt
