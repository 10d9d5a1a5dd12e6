// Times the extended steps of this build's implementation in-process, one
// kind of step at a time in chains over ordinary operands, and a 100-city tour
// length as the tour checker computes it; prints nanoseconds per step (or per
// group of steps) and per tour.

#include <chrono>
#include <cstdint>
#include <cstdio>

#include "checkrt/extended.h"

namespace {

using checkrt::Extended;

constexpr int operandCount = 256;
constexpr int cityCount = 100;

struct Sequence {
  std::uint64_t state = 0x2545F4914F6CDD1D;
  std::uint64_t next() {
    state ^= state << 13;
    state ^= state >> 7;
    state ^= state << 17;
    return state;
  }
  // A double in [0, scale).
  double below(double scale) { return static_cast<double>(next() >> 11) * 0x1p-53 * scale; }
};

Extended operands[operandCount];
double cityX[cityCount + 1];
double cityY[cityCount + 1];
volatile std::uint64_t sink;

template <typename Work>
double nanosecondsPer(long items, Work work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  const auto elapsed = std::chrono::steady_clock::now() - start;
  return std::chrono::duration<double, std::nano>(elapsed).count() / static_cast<double>(items);
}

// One kind of step in a chain through every operand, each result the next
// step's first operand, rounds times: the steps wait for each other as they
// do in real reading.
template <typename Step>
double timeChain(int rounds, Step step) {
  return nanosecondsPer(static_cast<long>(rounds) * operandCount, [&] {
    for (int r = 0; r < rounds; ++r) {
      Extended chain = checkrt::extendedFromInteger(1);
      for (const Extended& operand : operands) chain = step(chain, operand);
      // Narrowed, not taken apart: the chain stays where the steps keep it.
      sink = sink + static_cast<std::uint64_t>(checkrt::narrow(chain));
    }
  });
}

// The tour 1, 2, ..., 100, 1: each leg's square root narrowed to a double,
// and each partial sum too.
double tourLength() {
  double total = 0;
  for (int i = 1; i <= cityCount; ++i) {
    const int a = i;
    const int b = i % cityCount + 1;
    const Extended dx = checkrt::sub(checkrt::widen(cityX[a]), checkrt::widen(cityX[b]));
    const Extended dy = checkrt::sub(checkrt::widen(cityY[a]), checkrt::widen(cityY[b]));
    const double leg = checkrt::narrow(
        checkrt::squareRoot(checkrt::add(checkrt::mul(dx, dx), checkrt::mul(dy, dy))));
    total = checkrt::narrow(checkrt::add(checkrt::widen(leg), checkrt::widen(total)));
  }
  return total;
}

}  // namespace

int main() {
  Sequence sequence;
  // Factors near 1, so that no chain leaves the range.
  for (Extended& v : operands) v = checkrt::widen(0.75 + sequence.below(0.75));
  for (int k = 1; k <= cityCount; ++k) {
    cityX[k] = sequence.below(10000);
    cityY[k] = sequence.below(10000);
  }
  constexpr int rounds = 20000;
  const auto add = [](Extended a, Extended b) { return checkrt::add(a, b); };
  const auto sub = [](Extended a, Extended b) { return checkrt::sub(a, b); };
  const auto mul = [](Extended a, Extended b) { return checkrt::mul(a, b); };
  const auto div = [](Extended a, Extended b) { return checkrt::div(a, b); };
  const auto root = [](Extended a, Extended b) { return checkrt::squareRoot(checkrt::mul(a, b)); };
  const auto narrowWiden = [](Extended a, Extended) { return checkrt::widen(checkrt::narrow(a)); };
  timeChain(rounds / 10, add);  // warm-up
  std::printf("add:                  %8.2f ns per step\n", timeChain(rounds, add));
  std::printf("sub:                  %8.2f ns per step\n", timeChain(rounds, sub));
  std::printf("mul:                  %8.2f ns per step\n", timeChain(rounds, mul));
  std::printf("div:                  %8.2f ns per step\n", timeChain(rounds, div));
  std::printf("mul, then squareRoot: %8.2f ns per pair\n", timeChain(rounds, root));
  std::printf("narrow, widen:        %8.2f ns per pair\n", timeChain(rounds, narrowWiden));
  constexpr int tours = 20000;
  std::printf("100-city tour length: %8.2f ns per tour\n", nanosecondsPer(tours, [] {
                for (int t = 0; t < tours; ++t) {
                  sink = sink + static_cast<std::uint64_t>(tourLength());
                }
              }));
  return 0;
}
