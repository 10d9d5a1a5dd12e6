#pragma once
// The real conversion of a token: the syntax over the whole token, then the
// fixed sequence of extended-precision steps. A value beyond the extended
// range ends the program with run-time error 205 at the step where it arises.

#include <string_view>

#include "checkrt/extended.h"

namespace checkrt {

// False when the token does not follow the syntax; value is then left unchanged.
bool realFromToken(std::string_view token, Extended& value);

}  // namespace checkrt
