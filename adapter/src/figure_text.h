#pragma once
// The figures a team is told, as text: a number's token and the line it
// stands on, reals in their shortest forms. Display only: nothing here
// judges.

#include <string>
#include <utility>

#include "checkrt/extended.h"
#include "checkrt/text_reader.h"

namespace adapter {

// `"2.0" on line 2`, the token printable and shortened when long; `on line 2`
// alone when its bytes were not kept.
std::string tokenText(const checkrt::NumberPlace& place);

// The shortest text that reads back as the value ("12", "12.0002").
std::string shortestText(double value);

// Two figures with as few significant digits (6 at least) as tell them apart.
std::pair<std::string, std::string> distinctTexts(double a, double b);

// The value to about 17 digits, taken from its fields alone: outside a run a
// real step of the run-time library would end the process on an overflow.
double approximately(checkrt::Extended value);

}  // namespace adapter
