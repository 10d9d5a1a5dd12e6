#pragma once
// The ConsoleReport: the verdict lines on standard output. Each operation does
// nothing while IoStatus is non-zero; a failed write-out sets IoStatus 101.

#include <cstdint>
#include <string_view>

namespace checkrt {

// Appends at most 255 bytes of text to the current line.
void writeText(std::string_view text);
// Appends the decimal text of value, with no blanks around it.
void writeInteger(std::int32_t value);
// Appends the 23-character text of value.
void writeReal(double value);
// Appends CR LF and passes the line to standard output at once.
void endLine();

}  // namespace checkrt
