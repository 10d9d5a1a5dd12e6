// Message literals become code page 850 bytes at compile time: checked as
// the test binary is built.

#include "checkrt/cp850.h"

using checkrt::operator""_cp850;

static_assert("Süntaks on: "_cp850 == std::string_view("S\x81ntaks on: "));
static_assert("näidislahendusest"_cp850 == std::string_view("n\x84idislahendusest"));
static_assert("Lubamatu lõpp-punkt "_cp850 == std::string_view("Lubamatu l\xE4pp-punkt "));
static_assert("ÜÄÖÕüäöõ"_cp850 == std::string_view("\x9A\x8E\x99\xE5\x81\x84\x94\xE4"));
static_assert("OK"_cp850.size() == 2);
