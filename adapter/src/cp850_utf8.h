#pragma once
// The checkers write code page 850; grading systems want UTF-8. The table is
// ours, so the adapter depends on no locale or converter of the machine.

#include <string>
#include <string_view>

namespace adapter {

// The character of a report byte: bytes 128-255 by code page 850; the control
// bytes 0-31 and 127 as their visible control pictures (U+2400-U+241F, U+2421),
// so a converted line can neither break a message nor hold a control code.
char32_t cp850Character(unsigned char byte);

std::string cp850ToUtf8(std::string_view bytes);

void appendUtf8(std::string& out, char32_t codePoint);

}  // namespace adapter
