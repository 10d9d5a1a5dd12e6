/*
 * Turns a run-time error number into a short English phrase. A constant table pairs numbers with
 * words, and the lookup walks it from the top until a number matches: 103 gives "file not open". A
 * number without an entry, 0 included, gets a general phrase, so the result is never empty.
 */
#include "checkrt/run_error_meaning.h"

namespace checkrt {

namespace {

struct Meaning {
  std::uint16_t number;
  std::string_view words;
};

// The platforms' reasons keep the reference platform's numbers (see
// files_linux.cpp); 206 is also the trap table's floating-point underflow,
// which the start-up mode never lets trap.
constexpr Meaning meanings[] = {
    {2, "file not found"},
    {3, "path not found"},
    {4, "too many open files"},
    {5, "access denied, or a folder given as a file"},
    {6, "invalid handle"},
    {8, "not enough memory"},
    {87, "invalid parameter"},
    {101, "the report could not be written"},
    {103, "file not open"},
    {106, "malformed number"},
    {150, "write-protected"},
    {152, "device not ready"},
    {161, "read fault"},
    {162, "the device or file does not work (a failure of the system)"},
    {200, "division by zero"},
    {201, "a count the checker's tables cannot hold"},
    {202, "stack overflow"},
    {203, "not enough memory for the argument list"},
    {205, "floating-point overflow"},
    {206, "a file name or path longer than the system takes"},
    {207, "invalid floating-point operation"},
    {215, "integer overflow"},
    {216, "invalid memory access"},
    {217, "a processor fault"},
    {998, "invalid access to memory"},
    {1921, "the name cannot be resolved"},
};

}  // namespace

// The view points into a string literal, so it stays valid for the whole run and the caller frees
// nothing.
std::string_view runErrorMeaning(std::uint16_t number) {
  // The first match wins, so a second entry for a number would never be reached.
  for (const Meaning& meaning : meanings) {
    if (meaning.number == number) return meaning.words;
  }
  return "an error the run-time library does not name";
}

}  // namespace checkrt
