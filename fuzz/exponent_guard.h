#pragma once
// In the programs an exponent count of 4933 or more overflows the power of ten
// and traps within 4933 steps. In a fuzz process overflow is masked, so the
// loop would run on to the count, up to 2^31 steps: the targets leave such
// texts to the real-reading tests and keep each run fast.

#include <cstddef>
#include <cstdint>
#include <string_view>

inline constexpr std::uint32_t longestFuzzedExponent = 100000;

// True when some e or E in bytes, with an optional sign, is followed by
// digits whose wrapped 32-bit count exceeds the bound.
inline bool holdsLongExponent(std::string_view bytes) {
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] != 'e' && bytes[i] != 'E') continue;
    std::size_t j = i + 1;
    if (j < bytes.size() && (bytes[j] == '+' || bytes[j] == '-')) ++j;
    std::uint32_t count = 0;
    for (; j < bytes.size() && bytes[j] >= '0' && bytes[j] <= '9'; ++j)
      count = count * 10u + static_cast<std::uint32_t>(bytes[j] - '0');
    // A wrapped count of 0 or less leaves the power at 1.
    if (static_cast<std::int32_t>(count) > static_cast<std::int32_t>(longestFuzzedExponent))
      return true;
  }
  return false;
}
