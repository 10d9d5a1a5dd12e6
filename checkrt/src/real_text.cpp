#include "checkrt/real_text.h"

namespace checkrt {

RealText realToText(double) {
  RealText text;
  for (char& c : text.bytes) c = ' ';
  return text;
}

}  // namespace checkrt
