// The steps of the integer-code implementation of extended.h: the arithmetic
// of soft_extended.h, and a run-time error wherever the x87 would trap, that
// is for a fault whose exception the control word leaves unmasked.

#include "checkrt/bits.h"
#include "checkrt/endings.h"
#include "checkrt/extended.h"
#include "double_store.h"
#include "exit_sequence.h"
#include "soft_extended.h"
#include "soft_extended_common.h"
#include "trap_table.h"

namespace checkrt {

namespace {

std::uint16_t errorNumberOf(RealFault fault) {
  switch (fault) {
    case RealFault::divisionByZero:
      return errorDivisionByZero;
    case RealFault::overflow:
      return errorFloatOverflow;
    default:
      return errorInvalidOperation;
  }
}

// Whether the fault traps: its exception is unmasked in the control word
// (every fault of a step in the start-up mode).
bool traps(RealFault fault) {
  std::uint16_t mask = 0x01;  // invalid operation
  if (fault == RealFault::divisionByZero) mask = 0x04;
  if (fault == RealFault::overflow) mask = 0x08;
  return fault != RealFault::none && (platform::floatingPointControlWord() & mask) == 0;
}

// The result (a SoftResult or a SoftComparison) of an operation whose fault
// does not trap; a fault that traps ends the program at the site given.
template <typename Result>
Result unlessTrapping(Result result, const void* location, void* const* frame,
                      const void* stackFloor) {
  if (traps(result.fault)) raiseRunError(errorNumberOf(result.fault), location, frame, stackFloor);
  return result;
}

}  // namespace

// A fault is located right after the step's call, in the frame of the routine
// that made it: each step takes that site itself, since the macro reads the
// frame it is written in.
Extended widenStep(std::uint64_t doubleBits) {
  return unlessTrapping(softFromDouble(doubleBits), CHECKRT_CALLER_SITE()).value;
}

Extended addStep(Extended a, Extended b) {
  Extended sum;
  if (addsCommonly(a, b, sum)) return sum;
  return unlessTrapping(softAdd(a, b), CHECKRT_CALLER_SITE()).value;
}

Extended subStep(Extended a, Extended b) {
  return unlessTrapping(softSub(a, b), CHECKRT_CALLER_SITE()).value;
}

Extended mulStep(Extended a, Extended b) {
  Extended product;
  if (multipliesCommonly(a, b, product)) return product;
  return unlessTrapping(softMul(a, b), CHECKRT_CALLER_SITE()).value;
}

Extended divStep(Extended a, Extended b) {
  return unlessTrapping(softDiv(a, b), CHECKRT_CALLER_SITE()).value;
}

Extended squareRootStep(Extended a) {
  return unlessTrapping(softSquareRoot(a), CHECKRT_CALLER_SITE()).value;
}

// As the x87 instructions that the compiler picks for them: the ordered
// comparisons fault on any NaN, equality only on a signalling one.
bool isLessStep(Extended a, Extended b) {
  return unlessTrapping(softCompare(a, b, true), CHECKRT_CALLER_SITE()).order == RealOrder::less;
}

bool isLessOrEqualStep(Extended a, Extended b) {
  const RealOrder order = unlessTrapping(softCompare(a, b, true), CHECKRT_CALLER_SITE()).order;
  return order == RealOrder::less || order == RealOrder::equal;
}

bool isEqualStep(Extended a, Extended b) {
  return unlessTrapping(softCompare(a, b, false), CHECKRT_CALLER_SITE()).order == RealOrder::equal;
}

DoubleStore storeAsDouble(Extended v) {
  const SoftNarrowing n = softNarrow(v);
  return {bitCast<double>(n.doubleBits), traps(n.fault)};
}

}  // namespace checkrt
