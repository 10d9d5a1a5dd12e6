// The drilling checker's task and optimum come from its own readTask and
// computeOptimalTime, run again on the task; the answer's numbers are read
// with the reader it reads them with, in the order it reads them.

#include "checker_facts.h"
#include "checkrt/io_status.h"
#include "checkrt/text_reader.h"
#include "drill_task.h"
#include "wrapping_arithmetic.h"

namespace adapter {

namespace {

struct DrillReplay {
  const AnswerCopy* answer = nullptr;  // the bytes the replay's reader reads
  AnswerCopy taken;                    // what it took of them
  DrillFigures figures;
  bool taskRead = false;
};
DrillReplay replay;
// Too large for the stack a hosted run may have.
drillcheck::DrillTask replayTask;

// Where the next read starts: the bytes taken less those still unread.
std::size_t readAt(const checkrt::TextReader& reader) {
  return replay.taken.bytes.size() - (reader.count - reader.position);
}

// Reads one number as the checker does; false, with the token noted, when
// the read fails.
bool readNumber(checkrt::TextReader& reader, std::int32_t ordinal, std::int32_t& value) {
  const std::size_t from = readAt(reader);
  value = checkrt::readInteger(reader);
  checkrt::skipLine(reader);
  if (checkrt::takeIoStatus() == 0) return true;
  replay.figures.failedRead = ordinal;
  replay.figures.failedToken = tokenFrom(replay.answer->bytes, from);
  return false;
}

void replayDrill() {
  drillcheck::DrillTask& task = replayTask;
  drillcheck::readTask(task, checkrt::argText(1));
  drillcheck::computeOptimalTime(task);
  DrillFigures& figures = replay.figures;
  figures.blockCount = task.blockCount;
  figures.optimalTime = task.optimalTime;
  replay.taskRead = true;
  checkrt::TextReader reader;
  checkrt::open(reader, checkrt::argText(2));
  if (checkrt::takeIoStatus() != 0) return;
  if (!readNumber(reader, 0, figures.holeCount)) return;
  if (figures.holeCount < 0 || figures.holeCount > task.blockCount - 1) return;
  for (std::int32_t i = 1; i <= figures.holeCount; ++i) {
    std::int32_t hole = 0;
    if (!readNumber(reader, i, hole) || hole < 1 || hole > task.blockCount - 1) return;
    figures.answerTime = drillcheck::wrappingAdd(figures.answerTime, task.drillTime[hole]);
  }
}

}  // namespace

std::optional<DrillFigures> drillFigures(const std::string& taskPath, const AnswerCopy& answer) {
  if (answer.cut) return std::nullopt;
  replay = DrillReplay{};
  replay.answer = &answer;
  runCheckerOnAnswer({"drillcheck", replayDrill}, taskPath, answer.bytes, &replay.taken);
  if (!replay.taskRead) return std::nullopt;
  return replay.figures;
}

}  // namespace adapter
