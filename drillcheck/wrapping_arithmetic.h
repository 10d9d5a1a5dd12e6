#pragma once
// Task sums that leave the 32-bit range wrap modulo 2^32, as the checker's
// integer arithmetic always has; done in unsigned arithmetic so that the
// wrap is well defined. Comparisons of the results stay signed.

#include <cstdint>

namespace drillcheck {

inline std::int32_t wrappingAdd(std::int32_t a, std::int32_t b) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}

inline std::int32_t wrappingSub(std::int32_t a, std::int32_t b) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}

}  // namespace drillcheck
