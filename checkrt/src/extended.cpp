#include "checkrt/extended.h"

#include "checkrt/bits.h"
#include "checkrt/endings.h"
#include "double_store.h"
#include "exit_sequence.h"
#include "run_state.h"
#include "trap_table.h"

namespace checkrt {

// Read on every real step, so the check stays inline without a writable global.
const bool& extended_detail::realOverflowHeld = runState.realOverflowHeld;

void holdRealOverflow() {
  runState.realOverflowHeld = true;
}

void clearRealOverflow() {
  runState.realOverflowHeld = false;
}

void raisePendingRealOverflow() {
  clearRealOverflow();
  raiseRunError(errorFloatOverflow, CHECKRT_CALLER_SITE());
}

namespace {

// The least magnitude that rounds beyond the double range: 2^1024 - 2^970, the
// midpoint between the largest double (2^1024 - 2^971) and 2^1024. A tie there
// rounds to the even neighbour 2^1024, so the bound itself overflows. As an
// extended value: 2^1023 (biased 0x3FFF + 1023 = 0x43FE) times 2 - 2^-53, the
// 64-bit significand with its top 54 bits set.
constexpr std::uint16_t doubleOverflowExponent = 0x43FE;
constexpr std::uint64_t doubleOverflowSignificand = 0xFFFFFFFFFFFFFC00;

bool roundsBeyondDouble(Extended v) {
  const std::uint16_t exponent = signExponentBits(v) & extendedExponentMask;
  if (exponent != doubleOverflowExponent) return exponent > doubleOverflowExponent;
  return significandBits(v) >= doubleOverflowSignificand;
}

// Infinities and NaNs by their bits: storing a signalling NaN would leave an
// invalid operation pending in the x87.
double notFiniteAsDouble(Extended v) {
  const std::uint64_t sign = static_cast<std::uint64_t>(signExponentBits(v) >> 15) << 63;
  const bool isNaN = (significandBits(v) << 1) != 0;
  return bitCast<double>(sign | 0x7FF0000000000000 | (isNaN ? 0x0008000000000000 : 0));
}

}  // namespace

double narrow(Extended v) {
  realStep();
  if ((signExponentBits(v) & extendedExponentMask) == extendedExponentMask) {
    return notFiniteAsDouble(v);
  }
  if (roundsBeyondDouble(v)) {
    // The x87 would hold an overflow of its own here; keep ours instead, so
    // that it is raised by our next step and not by whatever instruction
    // happens to come next.
    holdRealOverflow();
    return 0;
  }
  const DoubleStore stored = storeAsDouble(v);
  if (stored.invalid) {
    raiseRunError(errorInvalidOperation, CHECKRT_CALLER_SITE());
  }
  return stored.value;
}

}  // namespace checkrt
