// The parts of the x87 implementation of extended.h that are not inline.

#include "double_store.h"

namespace checkrt {

DoubleStore storeAsDouble(Extended v) {
  // One store with the start-up rounding; underflow and inexact are masked.
  double d;
  asm volatile("fstpl %0" : "=m"(d) : "t"(v) : "st");
  return {d, false};
}

}  // namespace checkrt
