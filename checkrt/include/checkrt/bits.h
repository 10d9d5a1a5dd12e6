#pragma once
// The two operations of <bit> the library uses, in a form every C++17
// compiler takes: the one-file sources build in C++17, the default of g++ 11
// and 12.

#include <cstdint>
#include <cstring>

namespace checkrt {

// The leading zero bits of x, 64 for 0.
constexpr int countLeadingZeros(std::uint64_t x) {
  return x == 0 ? 64 : __builtin_clzll(static_cast<unsigned long long>(x));
}

// The object representation of from, read as a To of the same size.
template <typename To, typename From>
To bitCast(const From& from) {
  static_assert(sizeof(To) == sizeof(From));
  To to;
  std::memcpy(&to, &from, sizeof to);
  return to;
}

}  // namespace checkrt
