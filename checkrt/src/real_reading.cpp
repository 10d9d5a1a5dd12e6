#include "checkrt/real_reading.h"

namespace checkrt {

bool realFromToken(std::string_view, Extended&) {
  return false;
}

}  // namespace checkrt
