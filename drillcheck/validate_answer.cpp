#include "validate_answer.h"

#include <cstdint>
#include <string_view>

#include "checkrt/console_report.h"
#include "checkrt/io_status.h"
#include "checkrt/text_reader.h"
#include "drill_findings.h"
#include "verdict_lines.h"
#include "wrapping_arithmetic.h"

namespace drillcheck {

namespace {

// The one verdict line, written from the record.
void writeVerdict(DrillVerdict verdict) {
  findings.verdict = verdict;
  checkrt::writeText(verdictText(findings.verdict));
  checkrt::endLine();
}

void writeHoleVerdict(DrillVerdict verdict, std::int32_t ordinal) {
  findings.verdict = verdict;
  findings.hole = ordinal;
  const HoleText text = holeText(findings.verdict);
  checkrt::writeText(text.head);
  checkrt::writeInteger(findings.hole);
  checkrt::writeText(text.tail);
  checkrt::endLine();
}

// The pending status of an unchecked operation, taken: kept in the record
// when it is a failure.
bool failed() {
  findings.readStatus = checkrt::takeIoStatus();
  return findings.readStatus != 0;
}

// The holes accepted so far: the position the next piece starts at (0, the
// left rock end, before the first hole); their time is in the record.
struct AcceptedHoles {
  std::int32_t previous = 0;
};

// Reads and tests the holes in order; false when one of them failed and its
// verdict is written.
bool acceptHoles(const DrillTask& task, checkrt::TextReader& reader, AcceptedHoles& holes) {
  for (std::int32_t i = 1; i <= findings.holeCount; ++i) {
    const std::int32_t hole = checkrt::readInteger(reader);
    checkrt::skipLine(reader);
    if (failed()) {
      writeHoleVerdict(DrillVerdict::holeUnread, i);
      return false;
    }
    findings.holeNumber = hole;
    if (hole < 1 || hole > task.blockCount - 1) {
      writeHoleVerdict(DrillVerdict::holeNotAJoint, i);
      return false;
    }
    if (holes.previous >= hole) {
      writeHoleVerdict(DrillVerdict::holeNotIncreasing, i);
      return false;
    }
    findings.pieceMass = pieceMass(task, holes.previous, hole);
    if (findings.pieceMass > task.massLimit) {
      writeHoleVerdict(DrillVerdict::pieceTooHeavy, i);
      return false;
    }
    findings.answerTime = wrappingAdd(findings.answerTime, task.drillTime[hole]);
    holes.previous = hole;
  }
  return true;
}

}  // namespace

void validateAnswer(const DrillTask& task, const checkrt::ShortText& path) {
  checkrt::TextReader reader;
  checkrt::open(reader, path);
  if (failed()) {
    writeVerdict(DrillVerdict::answerNotOpened);
    return;
  }

  findings.holeCount = checkrt::readInteger(reader);
  checkrt::skipLine(reader);
  if (failed()) {
    writeVerdict(DrillVerdict::holeCountUnread);
    return;
  }
  // Tested before any hole is read.
  if (findings.holeCount < 0 || findings.holeCount > task.blockCount - 1) {
    writeVerdict(DrillVerdict::holeCountOutOfRange);
    return;
  }

  AcceptedHoles holes;
  if (!acceptHoles(task, reader, holes)) return;

  findings.pieceMass = pieceMass(task, holes.previous, task.blockCount);
  if (findings.pieceMass > task.massLimit) {
    writeVerdict(DrillVerdict::lastPieceTooHeavy);
    return;
  }
  if (findings.answerTime > task.optimalTime) {
    writeVerdict(DrillVerdict::notOptimal);
    return;
  }
  // Only for tasks outside the optimum's conditions (a negative mass, say)
  // can a valid answer beat it.
  if (findings.answerTime < task.optimalTime) {
    writeVerdict(DrillVerdict::betterThanOptimum);
    return;
  }
  writeVerdict(DrillVerdict::ok);
  checkrt::close(reader);
}

}  // namespace drillcheck
