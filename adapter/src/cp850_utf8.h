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
void appendCp850AsUtf8(std::string& out, std::string_view bytes);

// How many bytes from `at` on are printable ASCII (0x20 to 0x7E), which every
// form of a text keeps as they are: copied at once, not one by one.
std::size_t printableAsciiRun(std::string_view bytes, std::size_t at);

void appendUtf8(std::string& out, char32_t codePoint);

}  // namespace adapter
