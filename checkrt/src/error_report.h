#pragma once
// The run-time error report.

namespace checkrt {

// Writes the run-time error report of runState on the error-report channel:
// the error line, the location line, the back-trace and an empty line.
void writeErrorReport();

}  // namespace checkrt
