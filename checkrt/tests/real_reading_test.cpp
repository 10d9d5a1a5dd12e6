/*
 * Checks two steps against exact bit patterns: reading decimal text into an 80-bit extended value,
 * and rounding that value to a double. One table starts from text and follows it through
 * realFromToken and then narrow; the other builds extended values straight from bits, so the
 * limits of narrow are tested without the reader. Overflow in narrow is not part of its result but
 * a held state that realOverflowHeld reports, so the edge test reads and clears it after each row.
 * Further tests cover very long tokens, rejected spellings and the helpers that the tables rely
 * on.
 */
#include "checkrt/real_reading.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <string>

#include "checkrt/extended.h"

namespace {

// Both stages are recorded because the double alone would hide errors in the first: 1e-4932 is
// nonzero as an extended value but narrows to 0.
struct ReadingCase {
  const char* token;
  // The top bit is the sign, the other 15 the exponent plus 0x3FFF. For "-.5", which is -1 * 2^-1,
  // that is 0x8000 | 0x3FFE = 0xBFFE.
  std::uint16_t signExponent;
  // The integer bit is stored explicitly at the top. 5 is 1.25 * 2^2, hence 0xA000000000000000
  // with exponent 0x4001.
  std::uint64_t significand;
  std::uint64_t narrowed;  // the double it is stored as
};

// Expected values as bit patterns: the 80-bit result of the fixed steps and
// its second rounding to a double.
constexpr ReadingCase readingCases[] = {
    {"0.1", 0x3FFB, 0xCCCCCCCCCCCCCCCD, 0x3FB999999999999A},
    // Exactly halfway between two doubles: ties to even gives ...2A, although
    // the text itself lies nearer ...2B.
    {"9115.315517", 0x400C, 0x8E6D4316E3715400, 0x40C1CDA862DC6E2A},
    {"8e210", 0x42BB, 0xC2ABF989935DDC02, 0x6BB8557F31326BBC},
    // One unit below the nearest extended power of ten (...4EDF).
    {"1e30", 0x4062, 0xC9F2C9CD04674EDE, 0x46293E5939A08CEA},
    {"123456789012345678901234567890", 0x405F, 0xC77487FB61B9F076, 0x45F8EE90FF6C373E},
    {"1.7976931348623158e308", 0x43FE, 0xFFFFFFFFFFFFFBB2, 0x7FEFFFFFFFFFFFFF},
    {"1e-4932", 0x0000, 0x261247C8F29357F0, 0x0000000000000000},  // subnormal
    {".000000000000000001e-4932", 0x0000, 0x0000000000000003, 0x0000000000000000},
    {".0000000000000000001e-4932", 0x0000, 0x0000000000000000, 0x0000000000000000},
    {"4.9406564584124654e-324", 0x3BCC, 0xFFFFFFFFFFFFFF63, 0x0000000000000001},
    {"2.4703282292062328e-324", 0x3BCC, 0x8000000000000127, 0x0000000000000001},
    {"9007199254740993", 0x4034, 0x8000000000000400, 0x4340000000000000},  // 2^53 + 1, a tie
    {"1.", 0x3FFF, 0x8000000000000000, 0x3FF0000000000000},
    {".5", 0x3FFE, 0x8000000000000000, 0x3FE0000000000000},
    {"-.5", 0xBFFE, 0x8000000000000000, 0xBFE0000000000000},
    {"+.5e1", 0x4001, 0xA000000000000000, 0x4014000000000000},
    {"1E+05", 0x400F, 0xC350000000000000, 0x40F86A0000000000},
    {"1.e2", 0x4005, 0xC800000000000000, 0x4059000000000000},
    {"00012.50", 0x4002, 0xC800000000000000, 0x4029000000000000},
    {"0.1e1", 0x3FFF, 0x8000000000000000, 0x3FF0000000000000},
    {"0", 0x0000, 0x0000000000000000, 0x0000000000000000},
    {"-0", 0x8000, 0x0000000000000000, 0x8000000000000000},
    {"-0.0", 0x8000, 0x0000000000000000, 0x8000000000000000},
    {"-0e-4932", 0x8000, 0x0000000000000000, 0x8000000000000000},
    // Wrapped exponent counts: 4294967296 wraps to 0, 4294967295 to -1, so
    // the power stays 1.
    {"5e4294967296", 0x4001, 0xA000000000000000, 0x4014000000000000},
    {"5e-4294967295", 0x4001, 0xA000000000000000, 0x4014000000000000},
};

TEST(RealReadingTest, ValuesAndTheirNarrowing) {
  for (const ReadingCase& c : readingCases) {
    checkrt::Extended v = checkrt::extendedFromInteger(0);
    // Fatal, because after a failed read v holds no converted value to compare. It also ends the
    // loop, so later rows are not run.
    ASSERT_TRUE(checkrt::realFromToken(c.token, v)) << c.token;
    EXPECT_EQ(checkrt::signExponentBits(v), c.signExponent) << c.token;
    EXPECT_EQ(checkrt::significandBits(v), c.significand) << c.token;
    // Compared as bits, since == on doubles would accept 0 where the "-0" rows need
    // 0x8000000000000000.
    EXPECT_EQ(std::bit_cast<std::uint64_t>(checkrt::narrow(v)), c.narrowed) << c.token;
  }
}

TEST(RealReadingTest, LongestTokenConverts) {
  // 255 digits: 10^254 < v < 10^255, with 254 fraction digits it is near 1.
  const std::string digits(255, '1');
  checkrt::Extended whole = checkrt::extendedFromInteger(0);
  ASSERT_TRUE(checkrt::realFromToken(digits, whole));
  // 0x434A - 0x3FFF = 843, and 1.11 * 10^254 lies between 2^843 and 2^844. Only the magnitude is
  // pinned here, not the significand.
  EXPECT_EQ(checkrt::signExponentBits(whole), 0x434A);
  checkrt::Extended fraction = checkrt::extendedFromInteger(0);
  // The point takes one character, so "1." and 253 ones again make a token of 255.
  ASSERT_TRUE(checkrt::realFromToken("1." + std::string(253, '1'), fraction));
  // The value is 10/9 to double precision. The fraction 1/9 is 1C71C71C71C71 C7... in hex, and the
  // dropped C rounds the last digit up to 2.
  EXPECT_EQ(checkrt::narrow(fraction), std::bit_cast<double>(std::uint64_t{0x3FF1C71C71C71C72}));
}

TEST(RealReadingTest, MalformedTokensFailAndLeaveTheValue) {
  // Several entries begin with a valid number, such as "1e5.5" and "1 ", so accepting a good
  // prefix is not enough: the whole token must fit the syntax.
  const char* const malformed[] = {"",      ".",   "e5",    "1e",  "1e+",  "1.5.2", "1,5",
                                   "1e5.5", "inf", "NaN",   "$10", "--1",  "+-1",   "+",
                                   "-",     "1d5", "1e--5", "1 ",  "0x10", "1e5e5", ".e1"};
  for (const char* token : malformed) {
    // 7 is a marker that no prefix of these tokens yields, so a partial result or a reset to 0
    // would show up below.
    checkrt::Extended v = checkrt::extendedFromInteger(7);
    EXPECT_FALSE(checkrt::realFromToken(token, v)) << '"' << token << '"';
    EXPECT_TRUE(checkrt::identical(v, checkrt::extendedFromInteger(7))) << token;
  }
}

struct NarrowingCase {
  const char* what;
  std::uint16_t signExponent;
  std::uint64_t significand;
  // Infinity given as input is not an overflow; only a finite value too large for a double is.
  bool overflow;
  // Rows that overflow expect a plain 0, for the negative value too. Elsewhere the low 11
  // significand bits are rounded off for a normal double, so 0x400 is half a unit: ...0400 falls
  // to the even 0, while ...0C00, one and a half units, rises to 2.
  std::uint64_t narrowed;
};

// Extended values at the edges of the double range. 2^1024 - 2^970 is the
// midpoint above the largest double; the least subnormal double is 2^-1074,
// whose exponent as an extended value is 0x3FFF - 1074 = 0x3BCD.
constexpr NarrowingCase narrowingCases[] = {
    {"midpoint above the largest double", 0x43FE, 0xFFFFFFFFFFFFFC00, true, 0},
    {"its negative", 0xC3FE, 0xFFFFFFFFFFFFFC00, true, 0},
    {"just below that midpoint", 0x43FE, 0xFFFFFFFFFFFFFBFF, false, 0x7FEFFFFFFFFFFFFF},
    {"2^1024", 0x43FF, 0x8000000000000000, true, 0},
    {"largest extended", 0x7FFE, 0xFFFFFFFFFFFFFFFF, true, 0},
    {"infinity stays infinity", 0x7FFF, 0x8000000000000000, false, 0x7FF0000000000000},
    {"a signalling NaN becomes a quiet one", 0xFFFF, 0x8000000000000001, false, 0xFFF8000000000000},
    {"half the least subnormal, a tie to 0", 0x3BCC, 0x8000000000000000, false, 0},
    {"just above that half", 0x3BCC, 0x8000000000000001, false, 0x0000000000000001},
    {"three halves of it, a tie to 2", 0x3BCD, 0xC000000000000000, false, 0x0000000000000002},
    {"below the least normal by half a unit, a tie up", 0x3C00, 0xFFFFFFFFFFFFF800, false,
     0x0010000000000000},
    {"a normal tie to even", 0x3FFF, 0x8000000000000400, false, 0x3FF0000000000000},
    {"a normal tie to even, upward", 0x3FFF, 0x8000000000000C00, false, 0x3FF0000000000002},
};

TEST(RealReadingTest, NarrowingAtTheEdgesOfTheDoubleRange) {
  for (const NarrowingCase& c : narrowingCases) {
    const double stored = checkrt::narrow(checkrt::extendedFromBits(c.signExponent, c.significand));
    // Must follow narrow, which sets the state. Rows expecting false also show that nothing was
    // left over from the row before.
    EXPECT_EQ(checkrt::realOverflowHeld(), c.overflow) << c.what;
    // The NaN row needs the bit comparison, because a NaN never equals itself as a double.
    EXPECT_EQ(std::bit_cast<std::uint64_t>(stored), c.narrowed) << c.what;
    // Taken here: raising it would end the test program.
    checkrt::clearRealOverflow();
  }
}

TEST(RealReadingTest, BitHelpersRoundTrip) {
  const checkrt::Extended tenth = checkrt::extendedFromBits(0x3FFB, 0xCCCCCCCCCCCCCCCD);
  EXPECT_EQ(checkrt::signExponentBits(tenth), 0x3FFB);
  EXPECT_EQ(checkrt::significandBits(tenth), 0xCCCCCCCCCCCCCCCD);
  // A round trip alone would not show what the bits mean. This ties them to a number: sign set,
  // exponent 0x3FFF for 2^0 and only the integer bit give -1.
  EXPECT_TRUE(checkrt::isEqual(checkrt::extendedFromBits(0xBFFF, 0x8000000000000000),
                               checkrt::extendedFromInteger(-1)));
}

}  // namespace
