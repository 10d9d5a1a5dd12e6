#pragma once
// The one step of narrow that each implementation of extended.h does in its
// own way: storing a value already known to be finite and within the double
// range.

#include "checkrt/extended.h"

namespace checkrt {

struct DoubleStore {
  double value;
  bool invalid;  // an operand of no valid format (the x87 itself traps on it)
};
DoubleStore storeAsDouble(Extended v);

}  // namespace checkrt
