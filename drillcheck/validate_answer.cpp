#include "validate_answer.h"

#include <cstdint>
#include <string_view>

#include "checkrt/console_report.h"
#include "checkrt/cp850.h"
#include "checkrt/io_status.h"
#include "checkrt/text_reader.h"
#include "wrapping_arithmetic.h"

namespace drillcheck {

using checkrt::operator""_cp850;

namespace {

// The holes accepted so far: the position the next piece starts at (0, the
// left rock end, before the first hole) and their total drilling time.
struct AcceptedHoles {
  std::int32_t previous = 0;
  std::int32_t answerTime = 0;
};

void writeVerdict(std::string_view text) {
  checkrt::writeText(text);
  checkrt::endLine();
}

// A verdict about one hole names it by its place in the answer.
void writeHoleVerdict(std::string_view head, std::int32_t ordinal, std::string_view tail) {
  checkrt::writeText(head);
  checkrt::writeInteger(ordinal);
  checkrt::writeText(tail);
  checkrt::endLine();
}

// Reads and tests the holes in order; false when one of them failed and its
// verdict is written.
bool acceptHoles(const DrillTask& task, checkrt::TextReader& reader, std::int32_t holeCount,
                 AcceptedHoles& holes) {
  for (std::int32_t i = 1; i <= holeCount; ++i) {
    const std::int32_t hole = checkrt::readInteger(reader);
    checkrt::skipLine(reader);
    if (checkrt::takeIoStatus() != 0) {
      writeHoleVerdict("Viga "_cp850, i, ". puuraugu numbri leidmisel"_cp850);
      return false;
    }
    if (hole < 1 || hole > task.blockCount - 1) {
      writeHoleVerdict("Viga: "_cp850, i, ". puuraugu number ei sobi"_cp850);
      return false;
    }
    if (holes.previous >= hole) {
      writeHoleVerdict("Viga: "_cp850, i, ". puuraugu number pole eelmisest suurem"_cp850);
      return false;
    }
    if (pieceMass(task, holes.previous, hole) > task.massLimit) {
      writeHoleVerdict("Viga: "_cp850, i, ". puuraugule eelnev kivitükk liiga suur"_cp850);
      return false;
    }
    holes.answerTime = wrappingAdd(holes.answerTime, task.drillTime[hole]);
    holes.previous = hole;
  }
  return true;
}

}  // namespace

void validateAnswer(const DrillTask& task, const checkrt::ShortText& path) {
  checkrt::TextReader reader;
  checkrt::open(reader, path);
  if (checkrt::takeIoStatus() != 0) {
    writeVerdict("Viga väljundfaili avamisel."_cp850);
    return;
  }

  const std::int32_t holeCount = checkrt::readInteger(reader);
  checkrt::skipLine(reader);
  if (checkrt::takeIoStatus() != 0) {
    writeVerdict("Viga puuraukude arvu leidmisel."_cp850);
    return;
  }
  // Tested before any hole is read.
  if (holeCount < 0 || holeCount > task.blockCount - 1) {
    writeVerdict("Viga: puuraukude arv ei sobi."_cp850);
    return;
  }

  AcceptedHoles holes;
  if (!acceptHoles(task, reader, holeCount, holes)) return;

  if (pieceMass(task, holes.previous, task.blockCount) > task.massLimit) {
    writeVerdict("Viimase kivitüki mass liiga suur."_cp850);
    return;
  }
  if (holes.answerTime > task.optimalTime) {
    writeVerdict("Puurimisaeg pole optimaalne."_cp850);
    return;
  }
  // Only for tasks outside the optimum's conditions (a negative mass, say)
  // can a valid answer beat it.
  if (holes.answerTime < task.optimalTime) {
    writeVerdict("!!!!! Korrektsel lahendusel on näidislahendusest parem aeg !!!!!"_cp850);
    return;
  }
  writeVerdict("OK"_cp850);
  checkrt::close(reader);
}

}  // namespace drillcheck
