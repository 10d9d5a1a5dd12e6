#pragma once
// The tour checker's run judged by the record it brought back; a run without
// that record is judged by a record that says nothing.

#include "judgement.h"

namespace adapter {

Judgement judgeTourRun(const checker_run::CheckerRun& run, const AnswerName& answer);

}  // namespace adapter
