#pragma once
// The tour checker's main routine, run by its program's frame or hosted by an
// adapter, and the record of what its last run found.

#include "tour_findings.h"

namespace tourcheck {

[[gnu::noinline]] void tourMain();

// Valid once a run has ended, until the next one starts.
const TourFindings& tourFindings();

}  // namespace tourcheck
