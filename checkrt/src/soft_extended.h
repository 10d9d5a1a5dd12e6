#pragma once
// The x87 80-bit extended arithmetic in portable integer code: each operation
// gives the bits the x87 unit gives under the start-up control word (64-bit
// significand, round to nearest with ties to even, underflow, denormal and
// inexact masked), or reports the exception that traps under that word.
//
// These operations only report; the steps of extended.h decide what a fault
// does (a run-time error where the x87 would trap).

#include <cstdint>

#include "checkrt/extended_bits.h"

namespace checkrt {

// The exceptions that trap under the start-up control word.
enum class RealFault : std::uint8_t { none, invalidOperation, divisionByZero, overflow };

struct SoftResult {
  ExtendedBits value;  // the masked response where fault is set
  RealFault fault;
};

SoftResult softAdd(ExtendedBits a, ExtendedBits b);
SoftResult softSub(ExtendedBits a, ExtendedBits b);  // a - b
SoftResult softMul(ExtendedBits a, ExtendedBits b);
SoftResult softDiv(ExtendedBits a, ExtendedBits b);  // a / b
SoftResult softSquareRoot(ExtendedBits a);
// Exact, and never a fault: the sign bit cleared.
ExtendedBits softAbsolute(ExtendedBits a);

enum class RealOrder : std::uint8_t { less, equal, greater, unordered };
struct SoftComparison {
  RealOrder order;  // of a against b
  RealFault fault;
};
// An ordered comparison faults on any NaN, an unordered one only on a
// signalling NaN; both fault on operands of no valid format.
SoftComparison softCompare(ExtendedBits a, ExtendedBits b, bool ordered);

// Exact; faults on a signalling NaN. (Integers: extendedBitsOfInteger.)
SoftResult softFromDouble(std::uint64_t doubleBits);

struct SoftNarrowing {
  std::uint64_t doubleBits;
  RealFault fault;  // overflow: the value rounds beyond the double range
};
// The double nearest to a, ties to even, with subnormal doubles rounded once.
SoftNarrowing softNarrow(ExtendedBits a);

}  // namespace checkrt
