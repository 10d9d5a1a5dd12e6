/*
 * Checks the fixed-width scientific text that realToText makes from a double. Both tests go
 * through textOf, which takes the double as its bit pattern and returns the text as a string. The
 * table pins exact output for chosen values, while the random test checks only the layout, not
 * whether the digits are right.
 */
#include "checkrt/real_text.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <random>
#include <string>

namespace {

std::string textOf(std::uint64_t bits) {
  const checkrt::RealText text = checkrt::realToText(std::bit_cast<double>(bits));
  // The length is passed explicitly, so the result does not depend on a terminating zero after the
  // text.
  return std::string(text.bytes, checkrt::realTextLength);
}

struct TextCase {
  const char* what;
  std::uint64_t bits;
  // All 23 characters count, leading blanks included. Rounding can carry into the exponent, as the
  // largest double below 10 gives 1.000000000000000E+001, yet the first digit may also be 0, as in
  // 0.999999999999999E+000.
  const char* text;
};

// Doubles as bit patterns, so that no compiler rounding stands between the
// case and the value it names.
constexpr TextCase textCases[] = {
    {"12", 0x4028000000000000, " 1.200000000000000E+001"},
    {"0.5", 0x3FE0000000000000, " 5.000000000000000E-001"},
    {"1234.5678", 0x40934A456D5CFAAD, " 1.234567800000000E+003"},
    {"1e-7", 0x3E7AD7F29ABCAF48, " 1.000000000000000E-007"},
    {"-3.25", 0xC00A000000000000, "-3.250000000000000E+000"},
    {"0", 0x0000000000000000, " 0.000000000000000E+000"},
    {"negative zero", 0x8000000000000000, "-0.000000000000000E+000"},
    {"1/3", 0x3FD5555555555555, " 3.333333333333333E-001"},
    {"2/3", 0x3FE5555555555555, " 6.666666666666666E-001"},
    {"just below 4.35", 0x4011666666666666, " 4.350000000000000E+000"},
    {"100", 0x4059000000000000, " 1.000000000000000E+002"},
    {"1.2345678901234568e16", 0x4345EE2A2EB5A5C4, " 1.234567890123457E+016"},
    {"10^15 + 0.5, a tie rounded up", 0x430C6BF526340004, " 1.000000000000001E+015"},
    {"largest double", 0x7FEFFFFFFFFFFFFF, " 1.797693134862316E+308"},
    {"smallest subnormal", 0x0000000000000001, " 4.940656458412465E-324"},
    {"just below 1e23", 0x44B52D02C7E14AF6, " 1.000000000000000E+023"},
    {"largest below 10", 0x4023FFFFFFFFFFFF, " 1.000000000000000E+001"},
    {"nearest 0.999999999999999", 0x3FEFFFFFFFFFFFF7, " 0.999999999999999E+000"},
    {"nearest 0.0999999999999999", 0x3FB9999999999992, " 0.999999999999999E-001"},
    {"positive infinity", 0x7FF0000000000000, "                    Inf"},
    {"negative infinity", 0xFFF0000000000000, "                   -Inf"},
    {"quiet NaN", 0x7FF8000000000000, "                    NaN"},
    {"negative NaN", 0xFFF8000000000001, "                    NaN"},
    {"signalling NaN", 0x7FF0000000000001, "                    NaN"},
};

TEST(RealTextTest, TableOfValues) {
  for (const TextCase& c : textCases) EXPECT_EQ(textOf(c.bits), c.text) << c.what;
}

// Sign, digit, point, 15 digits, E, exponent sign, 3 digits: for every kind
// of bit pattern, subnormals and both signs included.
TEST(RealTextTest, EveryFiniteDoubleHasTheFixedLayout) {
  // A fixed seed gives the same patterns on each run, so a failure can be repeated.
  std::mt19937_64 random(20261222);
  for (int i = 0; i < 20000; ++i) {
    const std::uint64_t bits = random();
    // An exponent field of all ones means infinity or NaN, whose text is a right-aligned word
    // without digits.
    if ((bits & 0x7FF0000000000000) == 0x7FF0000000000000) continue;
    const std::string text = textOf(bits);
    ASSERT_EQ(text[0], (bits >> 63) != 0 ? '-' : ' ') << text;
    // The positions left out are 0 for the sign, 2 for the point, 18 for the E and 19 for the
    // exponent's sign. Position 1 may hold 0.
    for (const int at : {1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 20, 21, 22}) {
      ASSERT_TRUE(text[at] >= '0' && text[at] <= '9') << text;
    }
    ASSERT_EQ(text[2], '.') << text;
    ASSERT_EQ(text[18], 'E') << text;
    ASSERT_TRUE(text[19] == '+' || text[19] == '-') << text;
  }
}

}  // namespace
