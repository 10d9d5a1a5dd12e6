#pragma once
// The tour checker's run judged by its record.

#include "judgement.h"
#include "tour_findings.h"

namespace adapter {

Judgement judgeTourRun(const checker_run::CheckerRun& run, const tourcheck::TourFindings& findings,
                       const AnswerName& answer);

}  // namespace adapter
