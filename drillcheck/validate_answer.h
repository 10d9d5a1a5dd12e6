#pragma once
// Validation of the contestant's answer file against the task: exactly one
// verdict line on the report, whatever the file holds. Failures of the
// answer file are verdicts, never run-time errors.

#include "checkrt/short_text.h"
#include "drill_findings.h"
#include "drill_task.h"

namespace drillcheck {

// The run's record, program-wide: the validation writes its verdict there.
extern DrillFindings findings;

[[gnu::noinline]] void validateAnswer(const DrillTask& task, const checkrt::ShortText& path);

}  // namespace drillcheck
