// The integer-code extended arithmetic against the x87 unit itself: millions
// of random and boundary operands through both, comparing the result bits and
// the exception that would trap under the start-up control word.
//
// The x87 runs here with every exception masked (and otherwise the start-up
// precision and rounding): its status word then names the exception that the
// start-up mode would have trapped, and its result is the masked response,
// which the integer code gives too where a caller masks the exception.
//
// Where there is no x87 unit, the integer code runs a seeded stream of
// operands and must come to the digest that the unit gives for that stream.

#include "soft_extended.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <random>
#include <string>

namespace checkrt {
namespace {

// Operands that reach every corner of the format: the special values, the
// edges of the exponent range, and significands with few significant bits,
// whose sums and products land exactly on rounding midpoints.
class OperandMaker {
 public:
  explicit OperandMaker(std::uint64_t seed) : random_(seed) {}

  std::uint64_t bits() { return random_(); }
  unsigned below(unsigned n) { return static_cast<unsigned>(random_() % n); }

  std::uint64_t significand() {
    switch (below(6)) {
      case 0:
        return bits() | (std::uint64_t{1} << 63);
      case 1: {
        // An odd number of k bits at the top.
        const unsigned k = 1 + below(64);
        const std::uint64_t odd = (bits() | 1 | (std::uint64_t{1} << (k - 1))) &
                                  (k == 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << k) - 1);
        return odd << (64 - k);
      }
      case 2:
        return ~std::uint64_t{0} << below(64);  // a run of ones from the top
      case 3:
        return (std::uint64_t{1} << 63) | (bits() >> (1 + below(63)));
      case 4: {
        // Near the double's rounding points.
        const std::uint64_t tails[] = {0x400, 0x3FF, 0x401, 0x000, 0x7FF, 0xC00};
        return ((bits() | (std::uint64_t{1} << 63)) & ~std::uint64_t{0x7FF}) | tails[below(6)];
      }
      default:
        return std::uint64_t{1} << 63;
    }
  }

  // A finite nonzero value with its exponent (of the integer bit) given;
  // below the normals it becomes the denormal of that value, or 0.
  ExtendedBits finite(int exponent, bool negative) {
    std::uint64_t m = significand();
    int field = exponent + 0x3FFF;
    if (field <= 0) {
      const int shift = 1 - field;
      m = shift >= 64 ? 0 : m >> shift;
      field = 0;
    }
    if (field > 0x7FFE) field = 0x7FFE;
    return {m, static_cast<std::uint16_t>((negative ? 0x8000 : 0) | field)};
  }

  ExtendedBits special() {
    static const ExtendedBits values[] = {
        {0, 0},
        {0, 0x8000},
        {1, 0},                        // least denormal
        {0x7FFFFFFFFFFFFFFF, 0},       // largest denormal
        {0x8000000000000000, 1},       // least normal
        {0xFFFFFFFFFFFFFFFF, 0x7FFE},  // largest finite
        {0x8000000000000000, 0x3FFF},  // 1
        {0x8000000000000000, 0xBFFF},  // -1
        {0x8000000000000000, 0x7FFF},  // infinity
        {0x8000000000000000, 0xFFFF},  // -infinity
        {0xC000000000000000, 0xFFFF},  // the default quiet NaN
        {0xC000000000000000, 0x7FFF},  // and its positive twin
        {0xC000000000000001, 0x7FFF},  // a quiet NaN with payload
        {0x8000000000000001, 0x7FFF},  // a signalling NaN
        {0xA000000000000000, 0xFFFF},  // another one
        {0x8000000000000000, 0},       // pseudo-denormal
        {0x4000000000000000, 0x3FFF},  // unnormal
        {0, 0x7FFF},                   // pseudo-infinity
        {0x4000000000000000, 0x7FFF},  // pseudo-NaN
        {0xFFFFFFFFFFFFF800, 0x43FE},  // the largest double
        {0xFFFFFFFFFFFFFC00, 0x43FE},  // its rounding bound
        {0x8000000000000000, 0x3C01},  // the least normal double
        {0x8000000000000000, 0x3BCD},  // the least subnormal double
    };
    return values[below(sizeof values / sizeof values[0])];
  }

  // One operand, from a mix of kinds.
  ExtendedBits operand() {
    const bool negative = below(2) != 0;
    switch (below(8)) {
      case 0:
        return special();
      case 1:
        return {bits(), static_cast<std::uint16_t>(bits())};  // any pattern at all
      case 2:
        return finite(static_cast<int>(below(0x7FFF)) - 0x3FFF, negative);
      case 3:
        return finite(static_cast<int>(below(200)) - 100, negative);
      case 4:
        return finite(0x3FFF - static_cast<int>(below(80)), negative);  // near the top
      case 5:
        return finite(-0x3FFE - static_cast<int>(below(80)) + 8, negative);  // near the bottom
      case 6:
        return finite(-1100 + static_cast<int>(below(160)), negative);  // the double's bottom
      default:
        return finite(1000 + static_cast<int>(below(40)), negative);  // the double's top
    }
  }

  static int exponentOf(ExtendedBits v) { return (v.signExponent & 0x7FFF) - 0x3FFF; }

  // A second operand near a, or one that brings the result of a * b
  // (resultSign 1) or a / b (resultSign -1) near an edge of the range.
  ExtendedBits partner(ExtendedBits a, int resultSign) {
    const bool negative = below(2) != 0;
    switch (below(4)) {
      case 0:
      case 1:
        return operand();
      case 2: {
        if ((a.signExponent & 0x7FFF) == 0x7FFF) return operand();
        // Exponents close to a's: cancellation, alignment, ties in sums.
        return finite(exponentOf(a) + static_cast<int>(below(141)) - 70, negative);
      }
      default: {
        if ((a.signExponent & 0x7FFF) == 0x7FFF || resultSign == 0) return operand();
        const int edges[] = {-0x3FFE - 66, -0x3FFE, 0x3FFF};
        const int target = edges[below(3)] + static_cast<int>(below(10)) - 5;
        const int exponent = resultSign * (target - exponentOf(a));
        return finite(exponent, negative);
      }
    }
  }

 private:
  std::mt19937_64 random_;
};

// One implementation of the operations, on bits.
struct Operations {
  SoftResult (*add)(ExtendedBits, ExtendedBits);
  SoftResult (*sub)(ExtendedBits, ExtendedBits);
  SoftResult (*mul)(ExtendedBits, ExtendedBits);
  SoftResult (*div)(ExtendedBits, ExtendedBits);
  SoftResult (*squareRoot)(ExtendedBits);
  ExtendedBits (*absolute)(ExtendedBits);
  SoftComparison (*compare)(ExtendedBits, ExtendedBits, bool);
  SoftResult (*fromDouble)(std::uint64_t);
  ExtendedBits (*fromInteger)(std::int64_t);
  SoftNarrowing (*narrow)(ExtendedBits);
};

ExtendedBits softFromInteger(std::int64_t n) {
  return extendedBitsOfInteger(n);
}

constexpr Operations softOperations{softAdd,         softSub,      softMul,     softDiv,
                                    softSquareRoot,  softAbsolute, softCompare, softFromDouble,
                                    softFromInteger, softNarrow};

// FNV-1a over every result's bits and fault.
class Digest {
 public:
  void take(std::uint64_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) {
      value_ = (value_ ^ ((v >> (8 * i)) & 0xFF)) * 0x100000001B3;
    }
  }
  void take(ExtendedBits v) {
    take(v.significand, 8);
    take(v.signExponent, 2);
  }
  void take(const SoftResult& r) {
    take(r.value);
    take(static_cast<std::uint64_t>(r.fault), 1);
  }
  std::uint64_t value() const { return value_; }

 private:
  std::uint64_t value_ = 0xCBF29CE484222325;
};

// Every operation on one seeded stream of operands.
std::uint64_t digestOf(const Operations& operations, int cases) {
  OperandMaker maker(8);
  Digest digest;
  for (int i = 0; i < cases; ++i) {
    const ExtendedBits a = maker.operand();
    const ExtendedBits b = maker.partner(a, i % 3 - 1);
    digest.take(operations.add(a, b));
    digest.take(operations.sub(a, b));
    digest.take(operations.mul(a, b));
    digest.take(operations.div(a, b));
    digest.take(operations.squareRoot(a));
    digest.take(operations.absolute(a));
    for (const bool ordered : {true, false}) {
      const SoftComparison c = operations.compare(a, b, ordered);
      digest.take(static_cast<std::uint64_t>(c.order) << 8 | static_cast<std::uint64_t>(c.fault),
                  2);
    }
    const SoftNarrowing n = operations.narrow(a);
    digest.take(n.doubleBits, 8);
    digest.take(static_cast<std::uint64_t>(n.fault), 1);
    digest.take(operations.fromDouble(maker.bits()));
    digest.take(operations.fromInteger(static_cast<std::int64_t>(maker.bits() >> maker.below(64))));
  }
  return digest.value();
}

// What the x87 unit gives for the stream of digestOf: a processor without the
// unit runs the same stream through the integer code and must come to it.
constexpr int replayCases = 1'000'000;
constexpr std::uint64_t x87Digest = 0x8A6DDE90A45485BD;

#if defined(__x86_64__) || defined(__i386__)

constexpr int casesPerOperation = 2'000'000;

std::string hexOf(ExtendedBits v) {
  char text[24];
  std::snprintf(text, sizeof text, "%04X %016llX", v.signExponent,
                static_cast<unsigned long long>(v.significand));
  return text;
}

std::string hexOf(std::uint64_t v) {
  char text[20];
  std::snprintf(text, sizeof text, "%016llX", static_cast<unsigned long long>(v));
  return text;
}

const char* nameOf(RealFault f) {
  switch (f) {
    case RealFault::none:
      return "none";
    case RealFault::invalidOperation:
      return "invalid";
    case RealFault::divisionByZero:
      return "zero-divide";
    case RealFault::overflow:
      return "overflow";
  }
  return "?";
}

// The start-up word with every exception masked.
constexpr std::uint16_t maskedControlWord = 0x133F;

RealFault faultOf(std::uint16_t status) {
  if ((status & 0x01) != 0) return RealFault::invalidOperation;
  if ((status & 0x04) != 0) return RealFault::divisionByZero;
  if ((status & 0x08) != 0) return RealFault::overflow;
  return RealFault::none;
}

// ExtendedBits is the x87 memory image, so it is loaded and stored as it is.
#define X87_BINARY(name, instruction)                                                       \
  SoftResult name(ExtendedBits a, ExtendedBits b) {                                         \
    ExtendedBits r{};                                                                       \
    std::uint16_t status;                                                                   \
    asm volatile("fnclex\n\tfldt %3\n\tfldt %2\n\t" instruction "\n\tfstpt %0\n\tfnstsw %1" \
                 : "=m"(r), "=a"(status)                                                    \
                 : "m"(a), "m"(b)                                                           \
                 : "st", "st(1)");                                                          \
    return {r, faultOf(status)};                                                            \
  }

// With a on top and b below it: fsubp and fdivp (AT&T spelling) give a - b
// and a / b.
X87_BINARY(x87Add, "faddp")
X87_BINARY(x87Sub, "fsubp")
X87_BINARY(x87Mul, "fmulp")
X87_BINARY(x87Div, "fdivp")

SoftResult x87SquareRoot(ExtendedBits a) {
  ExtendedBits r{};
  std::uint16_t status;
  asm volatile("fnclex\n\tfldt %2\n\tfsqrt\n\tfstpt %0\n\tfnstsw %1"
               : "=m"(r), "=a"(status)
               : "m"(a)
               : "st");
  return {r, faultOf(status)};
}

ExtendedBits x87Absolute(ExtendedBits a) {
  ExtendedBits r{};
  asm volatile("fldt %1\n\tfabs\n\tfstpt %0" : "=m"(r) : "m"(a) : "st");
  return r;
}

SoftComparison x87Compare(ExtendedBits a, ExtendedBits b, bool ordered) {
  std::uint16_t status;
  if (ordered) {
    asm volatile("fnclex\n\tfldt %2\n\tfldt %1\n\tfcompp\n\tfnstsw %0"
                 : "=a"(status)
                 : "m"(a), "m"(b)
                 : "st", "st(1)");
  } else {
    asm volatile("fnclex\n\tfldt %2\n\tfldt %1\n\tfucompp\n\tfnstsw %0"
                 : "=a"(status)
                 : "m"(a), "m"(b)
                 : "st", "st(1)");
  }
  // C0 (bit 8), C2 (bit 10), C3 (bit 14).
  RealOrder order = RealOrder::greater;
  switch (status & 0x4500) {
    case 0x0100:
      order = RealOrder::less;
      break;
    case 0x4000:
      order = RealOrder::equal;
      break;
    case 0x4500:
      order = RealOrder::unordered;
      break;
    default:
      break;
  }
  return {order, faultOf(status)};
}

SoftResult x87FromDouble(std::uint64_t bits) {
  ExtendedBits r{};
  std::uint16_t status;
  asm volatile("fnclex\n\tfldl %2\n\tfstpt %0\n\tfnstsw %1"
               : "=m"(r), "=a"(status)
               : "m"(bits)
               : "st");
  return {r, faultOf(status)};
}

ExtendedBits x87FromInteger(std::int64_t n) {
  ExtendedBits r{};
  asm volatile("fildll %1\n\tfstpt %0" : "=m"(r) : "m"(n) : "st");
  return r;
}

SoftNarrowing x87Narrow(ExtendedBits a) {
  std::uint64_t bits = 0;
  std::uint16_t status;
  asm volatile("fnclex\n\tfldt %2\n\tfstpl %0\n\tfnstsw %1"
               : "=m"(bits), "=a"(status)
               : "m"(a)
               : "st");
  return {bits, faultOf(status)};
}

bool sameBits(ExtendedBits a, ExtendedBits b) {
  return a.significand == b.significand && a.signExponent == b.signExponent;
}

// Collects the differences; the first few are printed in full.
class Differences {
 public:
  explicit Differences(const char* operation) : operation_(operation) {}
  ~Differences() { EXPECT_EQ(count_, 0) << operation_ << ": differences from the x87"; }

  void add(const std::string& detail) {
    if (++count_ <= 10) ADD_FAILURE() << operation_ << " " << detail;
  }

 private:
  const char* operation_;
  int count_ = 0;
};

bool sameOutcome(const SoftResult& soft, const SoftResult& x87) {
  return soft.fault == x87.fault && sameBits(soft.value, x87.value);
}

std::string describe(const SoftResult& soft, const SoftResult& x87) {
  return "gives " + hexOf(soft.value) + " (" + nameOf(soft.fault) + "), the x87 " +
         hexOf(x87.value) + " (" + nameOf(x87.fault) + ")";
}

class SoftExtendedTest : public ::testing::Test {
 protected:
  void SetUp() override {
    asm volatile("fnstcw %0" : "=m"(savedControlWord_));
    const std::uint16_t word = maskedControlWord;
    asm volatile("fldcw %0" : : "m"(word));
  }
  void TearDown() override { asm volatile("fnclex\n\tfldcw %0" : : "m"(savedControlWord_)); }

  template <typename Soft, typename X87>
  void compareBinary(const char* name, Soft soft, X87 x87, int resultSign, std::uint64_t seed) {
    OperandMaker maker(seed);
    Differences differences(name);
    for (int i = 0; i < casesPerOperation; ++i) {
      const ExtendedBits a = maker.operand();
      const ExtendedBits b = maker.partner(a, resultSign);
      const SoftResult s = soft(a, b);
      const SoftResult x = x87(a, b);
      if (!sameOutcome(s, x)) differences.add(hexOf(a) + " , " + hexOf(b) + " " + describe(s, x));
    }
  }

 private:
  std::uint16_t savedControlWord_ = 0;
};

TEST_F(SoftExtendedTest, AdditionAndSubtraction) {
  compareBinary("add", softAdd, x87Add, 0, 1);
  compareBinary("sub", softSub, x87Sub, 0, 2);
}

TEST_F(SoftExtendedTest, MultiplicationAndDivision) {
  compareBinary("mul", softMul, x87Mul, 1, 3);
  compareBinary("div", softDiv, x87Div, -1, 4);
}

TEST_F(SoftExtendedTest, SquareRootAndAbsoluteValue) {
  OperandMaker maker(5);
  Differences roots("sqrt");
  Differences absolutes("abs");
  for (int i = 0; i < casesPerOperation; ++i) {
    const ExtendedBits a = maker.operand();
    const SoftResult s = softSquareRoot(a);
    const SoftResult x = x87SquareRoot(a);
    if (!sameOutcome(s, x)) roots.add(hexOf(a) + " " + describe(s, x));
    const ExtendedBits absolute = softAbsolute(a);
    if (!sameBits(absolute, x87Absolute(a))) absolutes.add(hexOf(a) + " gives " + hexOf(absolute));
  }
}

TEST_F(SoftExtendedTest, Comparisons) {
  OperandMaker maker(6);
  Differences differences("compare");
  for (int i = 0; i < casesPerOperation; ++i) {
    const ExtendedBits a = maker.operand();
    // Equal values often: the same bits, or the other zero.
    const ExtendedBits b = maker.below(4) == 0 ? a : maker.partner(a, 0);
    for (const bool ordered : {true, false}) {
      const SoftComparison s = softCompare(a, b, ordered);
      const SoftComparison x = x87Compare(a, b, ordered);
      if (!(s.order == x.order && s.fault == x.fault))
        differences.add(hexOf(a) + " , " + hexOf(b) + (ordered ? " ordered" : " unordered") +
                        " gives order " + std::to_string(static_cast<int>(s.order)) + " " +
                        nameOf(s.fault) + ", the x87 " + std::to_string(static_cast<int>(x.order)) +
                        " " + nameOf(x.fault));
    }
  }
}

TEST_F(SoftExtendedTest, WideningAndNarrowing) {
  OperandMaker maker(7);
  Differences narrowings("narrow");
  Differences widenings("widen");
  Differences integers("integer");
  for (int i = 0; i < casesPerOperation; ++i) {
    const ExtendedBits a = maker.operand();
    const SoftNarrowing s = softNarrow(a);
    const SoftNarrowing x = x87Narrow(a);
    if (!(s.fault == x.fault && s.doubleBits == x.doubleBits))
      narrowings.add(hexOf(a) + " gives " + hexOf(s.doubleBits) + " (" + nameOf(s.fault) +
                     "), the x87 " + hexOf(x.doubleBits) + " (" + nameOf(x.fault) + ")");

    // Doubles of every kind: random patterns, and the subnormals and NaNs.
    std::uint64_t d = maker.bits();
    if (maker.below(4) == 0) d &= 0x800FFFFFFFFFFFFF >> maker.below(52);
    if (maker.below(8) == 0) d |= 0x7FF0000000000000;
    const SoftResult w = softFromDouble(d);
    const SoftResult xw = x87FromDouble(d);
    if (!sameOutcome(w, xw)) widenings.add(hexOf(d) + " " + describe(w, xw));

    const auto n = static_cast<std::int64_t>(maker.bits() >> maker.below(64));
    const std::int64_t m = maker.below(2) != 0 ? n : -n;
    if (!sameBits(extendedBitsOfInteger(m), x87FromInteger(m))) integers.add(std::to_string(m));
  }
  for (const std::int64_t n : {INT64_MIN, INT64_MAX, std::int64_t{0}, std::int64_t{-1}}) {
    if (!sameBits(extendedBitsOfInteger(n), x87FromInteger(n))) integers.add(std::to_string(n));
  }
}

constexpr Operations x87Operations{x87Add,         x87Sub,      x87Mul,     x87Div,
                                   x87SquareRoot,  x87Absolute, x87Compare, x87FromDouble,
                                   x87FromInteger, x87Narrow};

TEST_F(SoftExtendedTest, TheRecordedDigestIsTheX87s) {
  EXPECT_EQ(digestOf(x87Operations, replayCases), x87Digest);
}

#endif

TEST(SoftExtendedReplayTest, GivesTheX87sResultsForTheRecordedStream) {
  EXPECT_EQ(digestOf(softOperations, replayCases), x87Digest);
}

}  // namespace
}  // namespace checkrt
