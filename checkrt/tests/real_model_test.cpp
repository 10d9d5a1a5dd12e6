// Seeded random comparisons of the real conversions with an independent model:
// MPFR at a 64-bit precision with the exponent range and the subnormals of the
// x87 extended format, every step rounded in the same order.

#include <gmp.h>
#include <gtest/gtest.h>
#include <mpfr.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "checkrt/extended.h"
#include "checkrt/real_reading.h"
#include "checkrt/real_text.h"
#include "platform/platform.h"
#include "real_text_constants.h"

namespace {

// MPFR keeps x = m * 2^e with 0.5 <= m < 1. The largest extended value is
// (1 - 2^-64) * 2^16384 and the least subnormal 2^-16445 = 0.5 * 2^-16444.
constexpr mpfr_exp_t extendedEmax = 16384;
constexpr mpfr_exp_t extendedEmin = -16444;
// For doubles: (1 - 2^-53) * 2^1024 and 2^-1074 = 0.5 * 2^-1073.
constexpr mpfr_exp_t doubleEmax = 1024;
constexpr mpfr_exp_t doubleEmin = -1073;

// One model value; the exponent range is the extended one throughout, except
// inside modelNarrow.
class Real {
 public:
  Real() {
    mpfr_init2(value_, 64);
    mpfr_set_zero(value_, 1);
  }
  explicit Real(long n) : Real() { mpfr_set_si(value_, n, MPFR_RNDN); }
  Real(const Real& other) : Real() { mpfr_set(value_, other.value_, MPFR_RNDN); }
  Real& operator=(const Real& other) {
    mpfr_set(value_, other.value_, MPFR_RNDN);
    return *this;
  }
  ~Real() { mpfr_clear(value_); }
  mpfr_ptr get() { return value_; }
  mpfr_srcptr get() const { return value_; }

 private:
  mpfr_t value_;
};

using BinaryOperation = int (*)(mpfr_ptr, mpfr_srcptr, mpfr_srcptr, mpfr_rnd_t);

Real step(BinaryOperation operation, const Real& a, const Real& b) {
  Real r;
  const int inexact = operation(r.get(), a.get(), b.get(), MPFR_RNDN);
  mpfr_subnormalize(r.get(), inexact, MPFR_RNDN);
  return r;
}
// In place, for the long chains of divisions and multiplications.
Real& stepInPlace(BinaryOperation operation, Real& a, const Real& b) {
  const int inexact = operation(a.get(), a.get(), b.get(), MPFR_RNDN);
  mpfr_subnormalize(a.get(), inexact, MPFR_RNDN);
  return a;
}
Real& operator*=(Real& a, const Real& b) {
  return stepInPlace(mpfr_mul, a, b);
}
Real& operator/=(Real& a, const Real& b) {
  return stepInPlace(mpfr_div, a, b);
}
Real operator+(const Real& a, const Real& b) {
  return step(mpfr_add, a, b);
}
Real operator-(const Real& a, const Real& b) {
  return step(mpfr_sub, a, b);
}
Real operator*(const Real& a, const Real& b) {
  return step(mpfr_mul, a, b);
}
Real operator/(const Real& a, const Real& b) {
  return step(mpfr_div, a, b);
}
bool operator<(const Real& a, const Real& b) {
  return mpfr_less_p(a.get(), b.get()) != 0;
}
bool operator>(const Real& a, const Real& b) {
  return mpfr_greater_p(a.get(), b.get()) != 0;
}
bool operator>=(const Real& a, const Real& b) {
  return mpfr_greaterequal_p(a.get(), b.get()) != 0;
}

Real truncated(const Real& a) {
  Real r;
  mpfr_trunc(r.get(), a.get());
  return r;
}
Real fractionOf(const Real& a) {
  Real r;
  mpfr_frac(r.get(), a.get(), MPFR_RNDN);
  return r;
}
long digitOf(const Real& a) {
  return mpfr_get_si(a.get(), MPFR_RNDZ);
}

// The exact value of an extended bit pattern, built from its fields.
Real fromExtended(checkrt::Extended v) {
  const unsigned signExponent = checkrt::signExponentBits(v);
  const long biased = signExponent & 0x7FFF;
  Real r;
  mpfr_set_uj_2exp(r.get(), checkrt::significandBits(v), (biased == 0 ? 1 : biased) - 16383 - 63,
                   MPFR_RNDN);
  if ((signExponent & 0x8000) != 0) mpfr_neg(r.get(), r.get(), MPFR_RNDN);
  return r;
}

Real fromDouble(double x) {
  Real r;
  mpfr_set_d(r.get(), x, MPFR_RNDN);
  return r;
}

bool sameValue(const Real& a, const Real& b) {
  return mpfr_equal_p(a.get(), b.get()) != 0 && mpfr_signbit(a.get()) == mpfr_signbit(b.get());
}

std::string describe(const Real& a) {
  char text[80];
  mpfr_snprintf(text, sizeof text, "%.20Rg (%Ra)", a.get(), a.get());
  return text;
}

// The double a model value is stored as; nullopt-like flag for an overflow.
struct Narrowed {
  bool overflow;
  double value;
};
Narrowed modelNarrow(const Real& v) {
  mpfr_t d;
  mpfr_init2(d, 53);
  mpfr_set_emin(doubleEmin);
  mpfr_set_emax(doubleEmax);
  mpfr_clear_overflow();
  const int inexact = mpfr_set(d, v.get(), MPFR_RNDN);
  mpfr_subnormalize(d, mpfr_check_range(d, inexact, MPFR_RNDN), MPFR_RNDN);
  const Narrowed result{mpfr_inf_p(d) != 0, mpfr_get_d(d, MPFR_RNDN)};
  mpfr_set_emin(extendedEmin);
  mpfr_set_emax(extendedEmax);
  mpfr_clear(d);
  return result;
}

class RealModelTest : public testing::Test {
 protected:
  void SetUp() override {
    // The conversions rely on 64-bit precision and rounding to nearest; the
    // test process has them from its own start (only the traps differ).
    ASSERT_EQ(checkrt::platform::floatingPointControlWord() & 0x0F00, 0x0300);
    mpfr_set_emin(extendedEmin);
    mpfr_set_emax(extendedEmax);
  }
  void TearDown() override {
    mpfr_set_emin(mpfr_get_emin_min());
    mpfr_set_emax(mpfr_get_emax_max());
    mpfr_free_cache();
  }
};

// ---- Reading --------------------------------------------------------------

// 10^E by repeated multiplication, kept once for every count the tests use.
const std::vector<Real>& modelPowers() {
  static const std::vector<Real> powers = [] {
    mpfr_set_emin(extendedEmin);
    mpfr_set_emax(extendedEmax);
    std::vector<Real> p(4933);
    p[0] = Real(1);
    for (std::size_t i = 1; i < p.size(); ++i) p[i] = p[i - 1] * Real(10);
    return p;
  }();
  return powers;
}

struct TokenShape {
  bool negative;
  std::string integerDigits;
  bool hasPoint;
  std::string fractionDigits;
  bool exponentNegative;
  int exponent;  // -1: no exponent part
};

std::string tokenText(const TokenShape& t, std::mt19937_64& random) {
  std::string s = t.negative ? "-" : (random() % 4 == 0 ? "+" : "");
  s += t.integerDigits;
  if (t.hasPoint) s += "." + t.fractionDigits;
  if (t.exponent >= 0) {
    s += random() % 2 == 0 ? "e" : "E";
    s += t.exponentNegative ? "-" : (random() % 3 == 0 ? "+" : "");
    if (random() % 5 == 0) s += "00";
    s += std::to_string(t.exponent);
  }
  return s;
}

Real modelReading(const TokenShape& t) {
  const Real ten(10);
  Real v(0);
  for (const char c : t.integerDigits) v = v * ten + Real(c - '0');
  if (t.hasPoint) {
    Real s(1);
    for (const char c : t.fractionDigits) {
      v = v * ten + Real(c - '0');
      s = s * ten;
    }
    v = v / s;
  }
  const Real& p = modelPowers()[t.exponent < 0 ? 0 : t.exponent];
  v = t.exponentNegative ? v / p : v * p;
  if (t.negative) v = v * Real(-1);
  return v;
}

std::string randomDigits(std::mt19937_64& random, int count) {
  std::string digits;
  for (int i = 0; i < count; ++i) digits += static_cast<char>('0' + random() % 10);
  return digits;
}

// A mantissa of `total` digits split at a random place, point or not.
TokenShape randomShape(std::mt19937_64& random, int total, int maxExponent) {
  TokenShape t{};
  t.negative = random() % 2 == 0;
  const int integerCount = static_cast<int>(random() % (total + 1));
  t.integerDigits = randomDigits(random, integerCount);
  t.hasPoint = integerCount < total || random() % 2 == 0;
  t.fractionDigits = randomDigits(random, total - integerCount);
  t.exponentNegative = random() % 2 == 0;
  t.exponent = random() % 8 == 0 ? -1 : static_cast<int>(random() % (maxExponent + 1));
  // Keep v * p finite: overflow ends a program, it is tested on its own.
  if (!t.exponentNegative && integerCount + t.exponent > 4931) t.exponentNegative = true;
  return t;
}

void expectReadingMatchesModel(const TokenShape& shape, std::mt19937_64& random) {
  const std::string token = tokenText(shape, random);
  checkrt::Extended value = checkrt::extendedFromInteger(0);
  ASSERT_TRUE(checkrt::realFromToken(token, value)) << token;
  const Real expected = modelReading(shape);
  ASSERT_TRUE(sameValue(fromExtended(value), expected))
      << token << "\n got " << describe(fromExtended(value)) << "\n model " << describe(expected);
  const Narrowed narrowed = modelNarrow(expected);
  const double stored = checkrt::narrow(value);
  ASSERT_EQ(checkrt::realOverflowHeld(), narrowed.overflow) << token;
  if (narrowed.overflow) {
    checkrt::clearRealOverflow();
  } else {
    ASSERT_EQ(std::bit_cast<std::uint64_t>(stored), std::bit_cast<std::uint64_t>(narrowed.value))
        << token << " model " << describe(expected);
  }
}

struct ReadingFamily {
  const char* name;
  int cases;
  int minDigits;
  int maxDigits;
  int maxExponent;
};

// Split by digit count and exponent size; the digit runs past 19 no longer
// fit the significand, past 27 the scale s is rounded too.
constexpr ReadingFamily readingFamilies[] = {
    {"short, small exponent", 40000, 1, 19, 30},
    {"short, double-range exponent", 25000, 1, 19, 330},
    {"long digit runs", 15000, 20, 60, 40},
    {"longest tokens", 2000, 200, 250, 4},
    {"exponents near the extended limits", 6000, 1, 25, 4932},
};

TEST_F(RealModelTest, ReadingAgreesByFamily) {
  std::mt19937_64 random(4932);
  for (const ReadingFamily& family : readingFamilies) {
    SCOPED_TRACE(family.name);
    for (int i = 0; i < family.cases; ++i) {
      const int digits =
          family.minDigits + static_cast<int>(random() % (family.maxDigits - family.minDigits + 1));
      TokenShape shape = randomShape(random, digits, family.maxExponent);
      if (family.maxExponent == 4932 && shape.exponent >= 0) {
        shape.exponent = 4932 - static_cast<int>(random() % 400);
        if (!shape.exponentNegative) {  // a fraction below 1 keeps v * p finite
          shape.integerDigits = "";
          shape.hasPoint = true;
          if (shape.fractionDigits.empty()) shape.fractionDigits.push_back('5');
        }
      }
      expectReadingMatchesModel(shape, random);
    }
  }
}

// Runs of nines: just below a power of ten, where v, s and p all round.
TEST_F(RealModelTest, ReadingAgreesJustBelowPowersOfTen) {
  std::mt19937_64 random(999);
  for (int nines = 1; nines <= 40; ++nines) {
    for (int exponent = 0; exponent <= 320; exponent += 7) {
      for (const bool point : {false, true}) {
        TokenShape shape{false,
                         point ? "" : std::string(nines, '9'),
                         point,
                         point ? std::string(nines, '9') : "",
                         exponent % 2 == 0,
                         exponent};
        expectReadingMatchesModel(shape, random);
      }
    }
  }
}

// Texts whose extended value is exactly halfway between two doubles (an odd
// 54-bit integer over a small power of two, written out exactly), and their
// neighbours a unit of the 19th digit away.
TEST_F(RealModelTest, NarrowingOfExactHalfwayValues) {
  std::mt19937_64 random(54);
  mpz_t n;
  mpz_init(n);
  for (int i = 0; i < 12000; ++i) {
    const std::uint64_t odd = (random() >> 10) | (std::uint64_t{1} << 53) | 1;
    const int scale = static_cast<int>(random() % 5);  // 5^4 * 2^54 < 2^64: v stays exact
    mpz_set_ui(n, odd);
    for (int k = 0; k < scale; ++k) mpz_mul_ui(n, n, 5);
    const int nudge = static_cast<int>(i % 3) - 1;
    if (nudge < 0) mpz_sub_ui(n, n, 1);
    if (nudge > 0) mpz_add_ui(n, n, 1);
    char digits[40];
    mpz_get_str(digits, 10, n);
    std::string text = digits;
    TokenShape shape{random() % 2 == 0,
                     text.substr(0, text.size() - scale),
                     scale > 0,
                     text.substr(text.size() - scale),
                     false,
                     -1};
    expectReadingMatchesModel(shape, random);
  }
  mpz_clear(n);
}

// ---- Text -----------------------------------------------------------------

// The model's constants: 10 and 10^15 are exact, so one rounded division
// gives the value nearest 0.1 and 1e-15.
struct ModelConstants {
  Real ten{10}, five{5}, half = Real(1) / Real(2);
  Real tenth = Real(1) / ten;
  Real corr = Real(1) / Real(1000000000000000);
  Real oneLow = Real(1) - corr, tenthLow = tenth - corr, fiveLow = five - corr;
};

TEST_F(RealModelTest, TextConstantsAreTheNearestValues) {
  const checkrt::RealTextConstants k;
  const ModelConstants model;
  const std::pair<checkrt::Extended, const Real*> pairs[] = {
      {k.ten, &model.ten},           {k.half, &model.half},      {k.five, &model.five},
      {k.tenth, &model.tenth},       {k.corr, &model.corr},      {k.oneLow, &model.oneLow},
      {k.tenthLow, &model.tenthLow}, {k.fiveLow, &model.fiveLow}};
  for (const auto& [ours, expected] : pairs) {
    EXPECT_TRUE(sameValue(fromExtended(ours), *expected))
        << describe(fromExtended(ours)) << " model " << describe(*expected);
  }
}

// The formatting procedure, step by step, in the model's arithmetic.
std::string modelText(double x) {
  static const ModelConstants k;
  const Real &ten = k.ten, &half = k.half, &oneLow = k.oneLow, &tenthLow = k.tenthLow,
             &fiveLow = k.fiveLow;

  std::vector<int> row{0};
  int p = 16, e = 0;
  auto addOne = [&](std::size_t at) {
    ++row[at];
    while (at > 0 && row[at] == 10) {
      row[at] = 0;
      ++row[--at];
    }
  };
  auto push = [&](long digit) {
    row.push_back(static_cast<int>(digit >= 10 ? digit - 10 : digit));
    if (digit >= 10) addOne(row.size() - 2);
  };
  Real v = fromDouble(x);
  mpfr_abs(v.get(), v.get(), MPFR_RNDN);
  if (v > oneLow) {
    // Every value of the list, kept in a pool so the model allocates once.
    static std::vector<Real> list(400);
    std::size_t m = 0;
    for (Real w = v; w > oneLow; w /= ten) list[m++] = w;
    e = static_cast<int>(m) - 1;
    Real acc(0);
    std::size_t next = m;
    while (next > 0 && p > 0) {
      const Real& u = list[--next];
      push(digitOf(u - acc));
      --p;
      acc = truncated(u) * ten;
    }
    if (p == 0 && next > 0 && Real(digitOf(list[next - 1] - acc)) > fiveLow) addOne(row.size() - 1);
  }
  Real f = v > oneLow ? fractionOf(v) : v;
  if (row.size() == 1 && !mpfr_zero_p(f.get())) {
    while (f < tenthLow) {
      f *= ten;
      --e;
    }
    --e;
  }
  Real r = half;
  for (int i = 0; i < p; ++i) r /= ten;
  if (f >= r) f = f + r;
  if (digitOf(f) == 1) {
    addOne(row.size() - 1);
    f = fractionOf(f);
  }
  for (; p > 0; --p) {
    f = (f > oneLow ? fractionOf(f) : f) * ten;
    push(digitOf(f));
  }
  std::size_t first = 1;
  if (row[0] != 0) {
    first = 0;
    ++e;
  }
  std::string text = std::signbit(x) ? "-" : " ";
  text += static_cast<char>('0' + row[first]);
  text += '.';
  for (std::size_t i = first + 1; i < first + 16; ++i) text += static_cast<char>('0' + row[i]);
  char exponent[16];
  std::snprintf(exponent, sizeof exponent, "E%c%03d", e < 0 ? '-' : '+', e < 0 ? -e : e);
  return text + exponent;
}

// The exact value of a double rounded to 16 significant digits, ties to even,
// from its exact decimal expansion.
struct DecimalRounding {
  std::uint64_t mantissa;  // 16 digits, the first non-zero (0 for zero)
  int exponent;
  bool tie;        // the dropped part was exactly one half
  bool roundedUp;  // the mantissa was increased
};
DecimalRounding exactRounding(double x) {
  const std::uint64_t bits = std::bit_cast<std::uint64_t>(x) & ~(std::uint64_t{1} << 63);
  if (bits == 0) return {0, 0, false, false};
  const int biased = static_cast<int>(bits >> 52);
  std::uint64_t m = bits & ((std::uint64_t{1} << 52) - 1);
  if (biased != 0) m |= std::uint64_t{1} << 52;
  const int e = (biased == 0 ? 1 : biased) - 1075;  // x = m * 2^e
  mpz_t n;
  mpz_init_set_ui(n, m);
  int decimalShift = 0;  // x = n * 10^decimalShift
  if (e >= 0) {
    mpz_mul_2exp(n, n, static_cast<mp_bitcnt_t>(e));
  } else {
    mpz_t five;
    mpz_init(five);
    mpz_ui_pow_ui(five, 5, static_cast<unsigned long>(-e));
    mpz_mul(n, n, five);
    mpz_clear(five);
    decimalShift = e;
  }
  std::string digits(mpz_sizeinbase(n, 10) + 2, '\0');
  mpz_get_str(digits.data(), 10, n);
  digits.resize(std::char_traits<char>::length(digits.c_str()));
  mpz_clear(n);
  DecimalRounding d{0, static_cast<int>(digits.size()) - 1 + decimalShift, false, false};
  for (std::size_t i = 0; i < 16; ++i)
    d.mantissa = d.mantissa * 10 + (i < digits.size() ? digits[i] - '0' : 0);
  if (digits.size() > 16) {
    const std::string rest = digits.substr(16);
    const bool half = rest[0] == '5' && rest.find_first_not_of('0', 1) == std::string::npos;
    d.tie = half;
    d.roundedUp = rest[0] > '5' || (rest[0] == '5' && (!half || d.mantissa % 2 == 1));
  }
  if (d.roundedUp && ++d.mantissa == 10000000000000000) {
    d.mantissa = 1000000000000000;
    ++d.exponent;
  }
  return d;
}

enum class Disagreement { none, tieRoundedUp, lastDigit, belowPowerOfTen, unexplained };

// How the procedure's text differs from exact rounding, by the kinds the
// procedure is known for.
Disagreement classify(double x, const std::string& text) {
  const DecimalRounding exact = exactRounding(x);
  std::uint64_t mantissa = static_cast<std::uint64_t>(text[1] - '0');
  for (int i = 3; i < 18; ++i) mantissa = mantissa * 10 + static_cast<std::uint64_t>(text[i] - '0');
  const int exponent = (text[19] == '-' ? -1 : 1) * std::stoi(text.substr(20));
  if (mantissa == exact.mantissa && (exponent == exact.exponent || mantissa == 0)) {
    return Disagreement::none;
  }
  if (exponent == exact.exponent && exact.tie && !exact.roundedUp &&
      mantissa == exact.mantissa + 1) {
    return Disagreement::tieRoundedUp;
  }
  if (exponent == exact.exponent &&
      (mantissa == exact.mantissa + 1 || mantissa + 1 == exact.mantissa)) {
    return Disagreement::lastDigit;
  }
  if (exponent == exact.exponent + 1 && mantissa <= 1000000000000000) {
    // Just below 10^exponent: rounded up to it, or a leading 0 and the next 15
    // digits. The window is 10^-15 of an integer part's bottom list value, or
    // of a fraction normalised to [0.1, 1): up to about 10^-14 relative.
    Real power, unit, gap;
    for (Real* r : {&power, &unit, &gap}) mpfr_set_prec(r->get(), 2000);
    mpfr_set_si(power.get(), 10, MPFR_RNDN);
    mpfr_pow_si(unit.get(), power.get(), exponent - 15, MPFR_RNDN);
    mpfr_pow_si(power.get(), power.get(), exponent, MPFR_RNDN);
    const Real magnitude = fromDouble(std::fabs(x));
    mpfr_sub(gap.get(), power.get(), magnitude.get(), MPFR_RNDN);
    mpfr_div(gap.get(), gap.get(), power.get(), MPFR_RNDN);
    const bool justBelow = mpfr_sgn(gap.get()) > 0 && mpfr_cmp_d(gap.get(), 1.5e-14) < 0;
    // The shown value may be off by one unit of its last digit.
    mpfr_mul_ui(power.get(), unit.get(), mantissa, MPFR_RNDN);
    mpfr_sub(gap.get(), power.get(), magnitude.get(), MPFR_RNDN);
    const bool digitsHold = mantissa == 1000000000000000 || mpfr_cmpabs(gap.get(), unit.get()) <= 0;
    if (justBelow && digitsHold) return Disagreement::belowPowerOfTen;
  }
  return Disagreement::unexplained;
}

std::string textOf(double x) {
  const checkrt::RealText text = checkrt::realToText(x);
  return std::string(text.bytes, checkrt::realTextLength);
}

void expectTextMatchesModel(double x, int (&kinds)[5]) {
  const std::string text = textOf(x);
  ASSERT_EQ(text, modelText(x)) << std::hex << std::bit_cast<std::uint64_t>(x);
  const Disagreement kind = classify(x, text);
  ASSERT_NE(kind, Disagreement::unexplained)
      << text << " for " << std::hex << std::bit_cast<std::uint64_t>(x);
  ++kinds[static_cast<int>(kind)];
}

void printKinds(const char* what, const int (&kinds)[5]) {
  std::printf("%s: exact %d, tie rounded up %d, last digit %d, below a power of ten %d\n", what,
              kinds[0], kinds[1], kinds[2], kinds[3]);
}

TEST_F(RealModelTest, TextOfRandomBitPatterns) {
  std::mt19937_64 random(1074);
  int kinds[5] = {};
  for (int i = 0; i < 70000; ++i) {
    const std::uint64_t bits = random();
    if ((bits & 0x7FF0000000000000) == 0x7FF0000000000000) continue;
    expectTextMatchesModel(std::bit_cast<double>(bits), kinds);
  }
  printKinds("random bit patterns", kinds);
}

// Neighbours of the doubles nearest each power of ten, and values in the
// usual range of lengths.
TEST_F(RealModelTest, TextNearPowersOfTenAndOrdinaryValues) {
  int kinds[5] = {};
  Real power;
  mpfr_set_prec(power.get(), 53);
  for (int k = -323; k <= 308; ++k) {
    mpfr_set_si(power.get(), 10, MPFR_RNDN);
    mpfr_pow_si(power.get(), power.get(), k, MPFR_RNDN);
    const std::uint64_t nearest = std::bit_cast<std::uint64_t>(mpfr_get_d(power.get(), MPFR_RNDN));
    for (std::uint64_t d = 0; d <= 16; ++d) {
      for (const std::uint64_t bits : {nearest - d, nearest + d}) {
        if (bits > 0 && bits < 0x7FF0000000000000)
          expectTextMatchesModel(std::bit_cast<double>(bits), kinds);
      }
    }
  }
  std::mt19937_64 random(100);
  std::uniform_real_distribution<double> lengths(0, 1e7);
  for (int i = 0; i < 15000; ++i) expectTextMatchesModel(lengths(random), kinds);
  printKinds("near powers of ten, ordinary values", kinds);
}

// " d.ddddddddddddddd" and the exponent part for a 16-digit mantissa.
std::string scientific(std::uint64_t mantissa, const char* exponentPart) {
  const std::string digits = std::to_string(mantissa);
  std::string text = " ";
  text += digits[0];
  text += '.';
  text += digits.substr(1);
  return text += exponentPart;
}

// Exactly halfway at 16 digits, all rounded upward: a 16-digit integer plus
// one half (below 2^52, where the half is still held), a 15-digit one plus a
// quarter or three quarters.
TEST_F(RealModelTest, TextOfSixteenDigitTies) {
  std::mt19937_64 random(5);
  int kinds[5] = {};
  constexpr std::uint64_t twoTo52 = std::uint64_t{1} << 52;
  for (int i = 0; i < 5000; ++i) {
    const std::uint64_t big = 1000000000000000 + random() % (twoTo52 - 1000000000000000);
    const std::uint64_t small = 100000000000000 + random() % 900000000000000;
    const std::uint64_t quarters = i % 2 == 0 ? 1 : 3;
    const double halfAbove = std::ldexp(static_cast<double>(2 * big + 1), -1);
    const double quarterAbove = std::ldexp(static_cast<double>(4 * small + quarters), -2);
    ASSERT_EQ(textOf(halfAbove), scientific(big + 1, "E+015"));
    ASSERT_EQ(textOf(quarterAbove), scientific(10 * small + 5 * quarters / 2 + 1, "E+014"));
    expectTextMatchesModel(halfAbove, kinds);
    expectTextMatchesModel(quarterAbove, kinds);
  }
  printKinds("16-digit ties", kinds);
}

}  // namespace
