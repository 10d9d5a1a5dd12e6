#pragma once
// The drilling checker's main routine, run by its program's frame or hosted
// by an adapter, and the record of what its last run found.

#include "drill_findings.h"

namespace drillcheck {

[[gnu::noinline]] void drillMain();

// Valid once a run has ended, until the next one starts.
const DrillFindings& drillFindings();

}  // namespace drillcheck
