#pragma once
// The one pending I/O error code of the process; 0 means none. The reader and
// the report's write-out set it; only takeIoStatus and ioCheck clear it.

#include <cstdint>

namespace checkrt {

extern std::uint16_t IoStatus;

// Codes the run-time library gives itself; the rest are mapped OS errors.
inline constexpr std::uint16_t ioFilenameTooLong = 206;
inline constexpr std::uint16_t ioWriteFailed = 101;
inline constexpr std::uint16_t ioNotOpen = 103;
inline constexpr std::uint16_t ioBadNumber = 106;

// Returns the pending code and clears it.
std::uint16_t takeIoStatus();

}  // namespace checkrt
