#pragma once
// The jury's answer to a drilling task, the judge answer a package holds: the
// holes of the optimum drillcheck finds, when drillcheck accepts them and no
// answer can beat them in its eyes. (The adapters' judgeAnswerFile judges a
// team's answer; this one writes the jury's.)

#include <cstdint>
#include <string>
#include <vector>

#include "drill_task.h"

namespace package_tools {

struct JuryAnswer {
  std::vector<std::int32_t> holes;  // increasing
  std::string refusal;              // why there is none; empty when holes is the answer
};

// For a task read and its optimal time computed.
JuryAnswer findJuryAnswer(const drillcheck::DrillTask& task);

}  // namespace package_tools
