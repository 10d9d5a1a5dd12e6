// The steps of the integer-code implementation of extended.h: the arithmetic
// of soft_extended.h, and a run-time error wherever the x87 would trap, that
// is for a fault whose exception the control word leaves unmasked.

#include <bit>

#include "checkrt_impl.h"
#include "soft_extended.h"
#include "soft_extended_common.h"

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

[[noreturn]] void raiseFault(RealFault fault, const void* location, void* const* frame,
                             const void* stackFloor) {
  raiseRunError(errorNumberOf(fault), location, frame, stackFloor);
}

}  // namespace

// A fault is located right after the step's call, in the frame of the routine
// that made it; a macro, so that these are the addresses of the step itself.
Extended widenStep(std::uint64_t doubleBits) {
  const SoftResult r = softFromDouble(doubleBits);
  if (traps(r.fault)) raiseFault(r.fault, CHECKRT_CALLER_SITE());
  return r.value;
}

Extended addStep(Extended a, Extended b) {
  Extended sum;
  if (addsCommonly(a, b, sum)) return sum;
  const SoftResult r = softAdd(a, b);
  if (traps(r.fault)) raiseFault(r.fault, CHECKRT_CALLER_SITE());
  return r.value;
}

Extended subStep(Extended a, Extended b) {
  const SoftResult r = softSub(a, b);
  if (traps(r.fault)) raiseFault(r.fault, CHECKRT_CALLER_SITE());
  return r.value;
}

Extended mulStep(Extended a, Extended b) {
  Extended product;
  if (multipliesCommonly(a, b, product)) return product;
  const SoftResult r = softMul(a, b);
  if (traps(r.fault)) raiseFault(r.fault, CHECKRT_CALLER_SITE());
  return r.value;
}

Extended divStep(Extended a, Extended b) {
  const SoftResult r = softDiv(a, b);
  if (traps(r.fault)) raiseFault(r.fault, CHECKRT_CALLER_SITE());
  return r.value;
}

Extended squareRootStep(Extended a) {
  const SoftResult r = softSquareRoot(a);
  if (traps(r.fault)) raiseFault(r.fault, CHECKRT_CALLER_SITE());
  return r.value;
}

// As the x87 instructions that the compiler picks for them: the ordered
// comparisons fault on any NaN, equality only on a signalling one.
bool isLessStep(Extended a, Extended b) {
  const SoftComparison c = softCompare(a, b, true);
  if (traps(c.fault)) raiseFault(c.fault, CHECKRT_CALLER_SITE());
  return c.order == RealOrder::less;
}

bool isLessOrEqualStep(Extended a, Extended b) {
  const SoftComparison c = softCompare(a, b, true);
  if (traps(c.fault)) raiseFault(c.fault, CHECKRT_CALLER_SITE());
  return c.order == RealOrder::less || c.order == RealOrder::equal;
}

bool isEqualStep(Extended a, Extended b) {
  const SoftComparison c = softCompare(a, b, false);
  if (traps(c.fault)) raiseFault(c.fault, CHECKRT_CALLER_SITE());
  return c.order == RealOrder::equal;
}

DoubleStore storeAsDouble(Extended v) {
  const SoftNarrowing n = softNarrow(v);
  return {std::bit_cast<double>(n.doubleBits), traps(n.fault)};
}

}  // namespace checkrt
