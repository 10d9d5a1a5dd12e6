/*
 * Recognises a run-time error report by its strict shape at the end of a checker's lines, and puts
 * an error number into words. findRunErrorReport works backwards from the closing empty line over
 * the address lines to the error line, which runErrorNumber parses; a mismatch in any of these
 * means no report. isReportLine instead judges a single line wherever it stands.
 */
#include "report_lines.h"

#include <charconv>

namespace adapter {

namespace {

bool isDigit(char c) {
  return c >= '0' && c <= '9';
}
bool isUpperHex(char c) {
  return isDigit(c) || (c >= 'A' && c <= 'F');
}

bool allDigits(std::string_view text) {
  for (const char c : text) {
    if (!isDigit(c)) return false;
  }
  return true;
}

// "0x" and exactly 8 upper-case hexadecimal digits.
bool isAddress(std::string_view text) {
  if (text.size() != 10 || text.substr(0, 2) != "0x") return false;
  for (const char c : text.substr(2)) {
    if (!isUpperHex(c)) return false;
  }
  return true;
}

bool isAddressLine(std::string_view line) {
  // Two spaces and the 10 characters of an address make 12, so trailing text disqualifies the
  // line.
  return line.size() == 12 && line.substr(0, 2) == "  " && isAddress(line.substr(2));
}

// "Runtime error N at 0xHHHHHHHH": N without leading zeros, 1 to 65535.
std::optional<int> runErrorNumber(std::string_view line) {
  constexpr std::string_view head = "Runtime error ";
  constexpr std::string_view middle = " at ";
  if (line.substr(0, head.size()) != head) return std::nullopt;
  line.remove_prefix(head.size());
  const std::size_t end = line.find(' ');
  if (end == std::string_view::npos) return std::nullopt;
  const std::string_view digits = line.substr(0, end);
  // The length cap comes before the conversion so that number cannot overflow: 99999 still fits an
  // int and is turned away by the range check below.
  if (digits.empty() || digits.size() > 5 || digits[0] == '0' || !allDigits(digits)) {
    return std::nullopt;
  }
  // The second substr runs only once " at " has matched, so its start lies within the line; a
  // start past the end would throw.
  if (line.substr(end, middle.size()) != middle || !isAddress(line.substr(end + middle.size()))) {
    return std::nullopt;
  }
  int number = 0;
  std::from_chars(digits.data(), digits.data() + digits.size(), number);
  if (number > 65535) return std::nullopt;
  return number;
}

}  // namespace

std::optional<RunErrorReport> findRunErrorReport(const std::vector<std::string>& lines) {
  // At least the error line, the location line and the empty line.
  if (lines.size() < 3 || !lines.back().empty()) return std::nullopt;
  // With the error line at index 1, addresses at 2 and 3 and the empty line at 4, first goes from
  // 4 down to 2 and the report's firstLine is 1.
  std::size_t first = lines.size() - 1;
  while (first > 0 && isAddressLine(lines[first - 1])) --first;
  // `first` is the location line; the error line stands right before it.
  if (first == 0 || first == lines.size() - 1) return std::nullopt;
  const std::optional<int> number = runErrorNumber(lines[first - 1]);
  if (!number) return std::nullopt;
  return RunErrorReport{*number, first - 1};
}

bool isReportLine(std::string_view line) {
  constexpr std::string_view head = "Runtime error ";
  // The prefix alone is enough here, so an error line with a malformed number or address still
  // counts.
  return line.starts_with(head) || isAddressLine(line);
}

std::string_view runErrorMeaning(int number) {
  switch (number) {
    case 2:
      return "file not found";
    case 3:
      return "path not found";
    case 4:
      return "too many open files";
    case 5:
      return "access denied";
    case 101:
      return "the report could not be written";
    case 103:
      return "file not open";
    case 106:
      return "malformed number";
    case 200:
      return "division by zero";
    case 201:
      return "a count the checker's tables cannot hold";
    case 202:
      return "stack overflow";
    case 205:
      return "floating-point overflow";
    case 206:
      return "a path longer than 255 bytes";
    case 207:
      return "invalid floating-point operation";
    case 216:
      return "invalid memory access";
    case 217:
      return "a processor fault";
    default:
      return "a failure of the run-time library";
  }
}

}  // namespace adapter
