#pragma once
// Integer conversion both ways: a token to a signed 32-bit value (sign, the
// $ % & base prefixes, the limits per base) and a value to its decimal text.

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace checkrt {

// False when the token is no valid integer; value is then left unchanged.
bool integerFromToken(std::string_view token, std::int32_t& value);

inline constexpr std::size_t integerTextCapacity = 11;  // "-2147483648"

// Writes the fewest decimal digits, '-' first for a negative value; returns the length.
std::size_t integerToText(std::int32_t value, char (&text)[integerTextCapacity]);

}  // namespace checkrt
