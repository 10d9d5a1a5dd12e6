/*
 * Holds the pending I/O error number; taking it clears it.
 */
#include "checkrt/io_status.h"

namespace checkrt {

std::uint16_t IoStatus = 0;

std::uint16_t takeIoStatus() {
  const std::uint16_t code = IoStatus;
  IoStatus = 0;
  return code;
}

}  // namespace checkrt
