// Times real reading and the real text in-process: 200 tokens (a tenth of
// them with exponents near the extended limit) and 200 doubles, converted
// over and over; prints nanoseconds per conversion.

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "checkrt/extended.h"
#include "checkrt/real_reading.h"
#include "checkrt/real_text.h"

namespace {

constexpr int setSize = 200;

// A fixed sequence, so that every run times the same work.
struct Sequence {
  std::uint64_t state = 0x9E3779B97F4A7C15;
  std::uint64_t next() {
    state ^= state << 13;
    state ^= state >> 7;
    state ^= state << 17;
    return state;
  }
  std::string digits(int count) {
    std::string s;
    for (int i = 0; i < count; ++i) s += static_cast<char>('0' + next() % 10);
    return s;
  }
};

// Coordinates and lengths as the checkers see them, and every tenth token with
// an exponent of 4900 or more (the longest chain of multiplications).
std::vector<std::string> tokens(Sequence& sequence, bool nearLimit) {
  std::vector<std::string> set;
  for (int i = 0; i < setSize; ++i) {
    std::string t = sequence.next() % 4 == 0 ? "-" : "";
    if (nearLimit || i % 10 == 9) {
      t += '.';
      t += sequence.digits(8);
      t += i % 20 == 19 ? "e-" : "e";
      t += std::to_string(4900 + sequence.next() % 33);
    } else {
      t += sequence.digits(1 + static_cast<int>(sequence.next() % 6));
      t += '.';
      t += sequence.digits(static_cast<int>(sequence.next() % 10));
    }
    set.push_back(t);
  }
  return set;
}

// Half ordinary tour lengths, half arbitrary finite bit patterns.
std::vector<double> doubles(Sequence& sequence) {
  std::vector<double> set;
  for (int i = 0; i < setSize; ++i) {
    if (i % 2 == 0) {
      set.push_back(std::ldexp(static_cast<double>(sequence.next() >> 11), -30));
    } else {
      std::uint64_t bits;
      do bits = sequence.next();
      while ((bits & 0x7FF0000000000000) == 0x7FF0000000000000);
      double d;
      __builtin_memcpy(&d, &bits, sizeof d);
      set.push_back(d);
    }
  }
  return set;
}

template <typename Work>
double nanosecondsPerItem(int rounds, Work work) {
  const auto start = std::chrono::steady_clock::now();
  for (int r = 0; r < rounds; ++r) work();
  const auto elapsed = std::chrono::steady_clock::now() - start;
  return std::chrono::duration<double, std::nano>(elapsed).count() / (rounds * setSize);
}

volatile std::uint64_t sink;

double timeReading(const std::vector<std::string>& set, int rounds) {
  return nanosecondsPerItem(rounds, [&] {
    for (const std::string& t : set) {
      checkrt::Extended v = checkrt::extendedFromInteger(0);
      checkrt::realFromToken(t, v);
      sink = sink + checkrt::significandBits(v);
    }
  });
}

double timeText(const std::vector<double>& set, int rounds) {
  return nanosecondsPerItem(rounds, [&] {
    for (const double d : set)
      sink = sink + static_cast<unsigned char>(checkrt::realToText(d).bytes[5]);
  });
}

}  // namespace

int main() {
  Sequence sequence;
  const std::vector<std::string> mixed = tokens(sequence, false);
  const std::vector<std::string> nearLimit = tokens(sequence, true);
  const std::vector<double> values = doubles(sequence);
  std::vector<std::string> ordinary;
  for (int i = 0; i < setSize; ++i)
    ordinary.push_back(mixed[static_cast<std::size_t>(i / 10 * 10 + i % 9)]);
  timeReading(mixed, 20);  // warm-up
  std::printf("reading 200 reals, 1 in 10 near e4932: %8.1f ns per real\n",
              timeReading(mixed, 500));
  std::printf("reading, ordinary tokens only:         %8.1f ns per real\n",
              timeReading(ordinary, 2000));
  std::printf("reading, all exponents near 4932:      %8.1f ns per real\n",
              timeReading(nearLimit, 50));
  std::printf("formatting 200 doubles:                %8.1f ns per double\n",
              timeText(values, 1000));
  return 0;
}
