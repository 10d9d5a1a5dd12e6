#pragma once
// The bound on a drilling task's times under which the checker's 32-bit sums
// of them are exact, shared by the input validator and the judge answer so
// that every task one accepts the other answers.
//
// Every time the checker adds up, an answer's and each best time of its
// optimum, is the sum of some joints' times, added one at a time. With the
// positive times adding up within the 32-bit range and the negative ones
// too, every such sum and every step of it lies between the two totals: no
// sum wraps, and the signed comparisons compare true times. Any bound on the
// times' magnitudes alone would refuse tasks whose times the checker judges
// exactly.

#include <string>

#include "drill_task.h"

namespace package_tools {

// Why the checker's sums of the task's times may wrap; empty when they cannot.
std::string drillTimesFault(const drillcheck::DrillTask& task);

}  // namespace package_tools
