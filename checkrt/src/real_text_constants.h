#pragma once
// The constants of the real text, as extended values. The decimal ones are
// built from their bits, never from a decimal literal that the compiler would
// round; the three "low" ones are computed in extended arithmetic.

#include "checkrt/extended.h"

namespace checkrt {

struct RealTextConstants {
  Extended ten = extendedFromInteger(10);
  // 0.5 = 2^-1: exponent 0x3FFF - 1, the integer bit alone.
  Extended half = extendedFromBits(0x3FFE, 0x8000000000000000);
  Extended five = extendedFromInteger(5);
  // The extended value nearest 0.1: 0.1 = 2^-4 * 1.6, so the exponent is
  // 0x3FFF - 4 = 0x3FFB and the significand 2^67 / 10 =
  // 14757395258967641292.8 rounded up to 14757395258967641293.
  Extended tenth = extendedFromBits(0x3FFB, 0xCCCCCCCCCCCCCCCD);
  // The extended value nearest 1e-15: 2^-50 <= 1e-15 < 2^-49, so the exponent
  // is 0x3FFF - 50 = 0x3FCD and the significand 2^113 / 10^15 =
  // 10384593717069655257.06... rounded down to 10384593717069655257.
  Extended corr = extendedFromBits(0x3FCD, 0x901D7CF73AB0ACD9);
  Extended oneLow = sub(extendedFromInteger(1), corr);
  Extended tenthLow = sub(tenth, corr);
  Extended fiveLow = sub(five, corr);
};

}  // namespace checkrt
