/*
 * Runs a table of tokens through integerFromToken and checks both the returned flag and the output
 * variable, then checks integerToText on a few values including both 32-bit limits. The table
 * fixes the grammar: an optional sign, an optional base prefix, then at least one digit, with
 * nothing after it. A rejected token must leave the caller's variable as it was.
 */
#include "checkrt/integer_text.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using checkrt::integerFromToken;

struct IntegerCase {
  std::string token;
  std::optional<std::int32_t> value;  // none: the conversion fails
};

// A minus applies to the value of the whole pattern: -$FFFFFFFF takes the digits as -1 and negates
// that to 1, while -$80000000 stays INT32_MIN.
const IntegerCase integerCases[] = {
    // Decimal limits depend on the sign.
    {"2147483647", 2147483647},
    {"-2147483648", INT32_MIN},
    {"2147483648", std::nullopt},
    {"-2147483649", std::nullopt},
    {"+2147483648", std::nullopt},
    {"99999999999999999999", std::nullopt},
    {"007", 7},
    {"+7", 7},
    {"-0", 0},
    {"0000000000000000000002147483647", 2147483647},
    // Other bases take any 32-bit pattern, read as two's complement.
    {"$7fffffff", 2147483647},
    {"$FFFFFFFF", -1},
    {"$fFfFfFfF", -1},
    {"$80000000", INT32_MIN},
    {"-$80000000", INT32_MIN},
    {"$100000000", std::nullopt},
    {"$000000000FFFFFFFF", -1},
    {"-$FFFFFFFF", 1},
    {"+$10", 16},
    {"-$10", -16},
    {"%101", 5},
    {"%11111111111111111111111111111111", -1},
    {"%111111111111111111111111111111111", std::nullopt},
    {"&17", 15},
    {"&37777777777", -1},
    {"&40000000000", std::nullopt},
    // Digits not below the base, and bytes that are no digits.
    {"%2", std::nullopt},
    {"&8", std::nullopt},
    {"$G", std::nullopt},
    {"1A", std::nullopt},
    {"12abc", std::nullopt},
    {"12,5", std::nullopt},
    {"1e3", std::nullopt},
    {"1.0", std::nullopt},
    {"5\x1a", std::nullopt},
    {"1 2", std::nullopt},
    // Signs and prefixes: one each, sign first, and at least one digit.
    {"", std::nullopt},
    {"+", std::nullopt},
    {"-", std::nullopt},
    {"$", std::nullopt},
    {"%", std::nullopt},
    {"&", std::nullopt},
    {"-$", std::nullopt},
    {"--7", std::nullopt},
    {"+-7", std::nullopt},
    {"$-1", std::nullopt},
    {"$$1", std::nullopt},
    {"7-", std::nullopt},
};

TEST(IntegerFromTokenTest, SignsPrefixesDigitsAndLimits) {
  for (const IntegerCase& c : integerCases) {
    // No row expects 12345, so finding it after a failed conversion shows that nothing was
    // written.
    constexpr std::int32_t untouched = 12345;
    std::int32_t value = untouched;
    const bool converted = integerFromToken(c.token, value);
    EXPECT_EQ(converted, c.value.has_value()) << c.token;
    EXPECT_EQ(value, c.value.value_or(untouched)) << c.token;
  }
}

TEST(IntegerToTextTest, FewestDigitsWithSign) {
  const std::pair<std::int32_t, std::string> cases[] = {
      {0, "0"}, {-7, "-7"}, {2147483647, "2147483647"}, {INT32_MIN, "-2147483648"}};
  for (const auto& [value, text] : cases) {
    char bytes[checkrt::integerTextCapacity];
    // The returned length bounds the string, so the buffer needs no terminating zero; its capacity
    // must cover the 11 characters of -2147483648.
    EXPECT_EQ(std::string(bytes, checkrt::integerToText(value, bytes)), text);
  }
}

}  // namespace
