#pragma once
// Compares program output with an expected text in which every "0x????????"
// stands for one address: "0x" and 8 upper-case hexadecimal digits.

#include <string>
#include <vector>

bool matchesWithAddresses(const std::string& expected, const std::string& actual);

// The run-time error report for error `number` with `traceLines` back-trace lines,
// addresses left open.
std::string runtimeErrorReport(int number, int traceLines);

// Whether the report's second line repeats the error location of its first.
bool repeatsErrorLocation(const std::string& output);

// The report of error `number` raised in routine chain[0], whose back-trace
// returns into chain[1], chain[2] and so on, with each address shown as the
// name of its routine in angle brackets.
std::string namedReport(int number, const std::vector<std::string>& chain);

// The usage line for the program's own path: "Süntaks on: " and
// " sisendfail väljundfail" in code page 850, CR LF.
std::string usageLine(const std::string& program);
