#pragma once
// What a run-time error's number means, in words for the people around a
// checker (a jury, an organiser), never for its report: every number the
// run-time library raises itself, the reasons of the platform it maps to
// IoStatus codes, and the trap table's numbers.

#include <cstdint>
#include <string_view>

namespace checkrt {

// A short phrase ("file not found"); "an error the run-time library does not
// name" for a number it never gives.
std::string_view runErrorMeaning(std::uint16_t number);

}  // namespace checkrt
