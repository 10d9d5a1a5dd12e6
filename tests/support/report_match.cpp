/*
 * Checks checker output against texts whose addresses are unknown, and builds the expected
 * reports. Reports come with open addresses or with routine names in their place, and lines end in
 * CR LF.
 */
#include "report_match.h"

#include <cctype>

namespace {

constexpr char addressPattern[] = "0x????????";
constexpr std::size_t patternLength = sizeof addressPattern - 1;

bool isUpperHex(char c) {
  return std::isdigit(static_cast<unsigned char>(c)) || (c >= 'A' && c <= 'F');
}

}  // namespace

bool matchesWithAddresses(const std::string& expected, const std::string& actual) {
  std::size_t e = 0;
  std::size_t a = 0;
  while (e < expected.size()) {
    // Near the end of the text compare sees fewer characters than the pattern, so a cut-off
    // pattern is matched literally.
    if (expected.compare(e, patternLength, addressPattern) == 0) {
      // The length check comes first because the loop below indexes actual directly.
      if (a + patternLength > actual.size() || actual.compare(a, 2, "0x") != 0) return false;
      for (std::size_t i = 2; i < patternLength; ++i) {
        if (!isUpperHex(actual[a + i])) return false;
      }
      e += patternLength;
      a += patternLength;
      continue;
    }
    if (a >= actual.size() || expected[e] != actual[a]) return false;
    ++e;
    ++a;
  }
  // Output left over after the expected text is a mismatch.
  return a == actual.size();
}

std::string runtimeErrorReport(int number, int traceLines) {
  std::string report = "Runtime error " + std::to_string(number) + " at 0x????????\r\n";
  report += "  0x????????\r\n";
  for (int i = 0; i < traceLines; ++i) report += "  0x????????\r\n";
  report += "\r\n";
  return report;
}

bool repeatsErrorLocation(const std::string& output) {
  const std::size_t at = output.find("Runtime error ");
  if (at == std::string::npos) return false;
  const std::size_t location = output.find(" at 0x", at);
  const std::size_t lineEnd = output.find("\r\n", at);
  if (location == std::string::npos || lineEnd == std::string::npos || location > lineEnd) {
    return false;
  }
  // Skips the four characters of " at ", leaving the address with its "0x". The 4 added below
  // covers two leading spaces and CR LF.
  const std::string address = output.substr(location + 4, lineEnd - location - 4);
  return output.compare(lineEnd + 2, address.size() + 4, "  " + address + "\r\n") == 0;
}

std::string namedReport(int number, const std::vector<std::string>& chain) {
  // An empty chain throws here.
  std::string report = "Runtime error " + std::to_string(number) + " at <" + chain.at(0) + ">\r\n";
  // The location line repeats the first routine, then the back-trace follows.
  for (const std::string& routine : chain) report += "  <" + routine + ">\r\n";
  return report + "\r\n";
}

std::string usageLine(const std::string& program) {
  // Each hex escape ends only because 'n' and 'l' are not hexadecimal digits.
  return "S\x81ntaks on: " + program + " sisendfail v\x84ljundfail\r\n";
}
