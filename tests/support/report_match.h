#pragma once
// Compares program output with an expected text in which every "0x????????"
// stands for one address: "0x" and 8 upper-case hexadecimal digits.

#include <string>

bool matchesWithAddresses(const std::string& expected, const std::string& actual);

// The run-time error report for error `number` with `traceLines` back-trace lines,
// addresses left open.
std::string runtimeErrorReport(int number, int traceLines);
