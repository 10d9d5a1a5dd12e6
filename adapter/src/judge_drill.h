#pragma once
// The drilling checker's run judged by its record.

#include "drill_findings.h"
#include "judgement.h"

namespace adapter {

Judgement judgeDrillRun(const checker_run::CheckerRun& run,
                        const drillcheck::DrillFindings& findings, const AnswerName& answer);

}  // namespace adapter
