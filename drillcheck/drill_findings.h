#pragma once
// What the drilling checker found, kept as it decides: the verdict it wrote
// and the figures behind it (a run-time error arises only while it reads the
// task, or writes the usage line). The verdict line is written from this
// record, and a program that hosts the checker takes a copy of it after the
// run to tell what the checker found in its own terms.

#include <cstdint>

namespace drillcheck {

enum class DrillVerdict : std::uint8_t {
  none,
  usage,
  answerNotOpened,      // "Viga väljundfaili avamisel."
  holeCountUnread,      // "Viga puuraukude arvu leidmisel."
  holeCountOutOfRange,  // "Viga: puuraukude arv ei sobi."
  holeUnread,           // "Viga " i ". puuraugu numbri leidmisel"
  holeNotAJoint,        // "Viga: " i ". puuraugu number ei sobi"
  holeNotIncreasing,    // "Viga: " i ". puuraugu number pole eelmisest suurem"
  pieceTooHeavy,        // "Viga: " i ". puuraugule eelnev kivitükk liiga suur"
  lastPieceTooHeavy,    // "Viimase kivitüki mass liiga suur."
  notOptimal,           // "Puurimisaeg pole optimaalne."
  betterThanOptimum,    // "!!!!! Korrektsel lahendusel on näidislahendusest parem aeg !!!!!"
  ok,                   // "OK"
};

struct DrillFindings {
  DrillVerdict verdict = DrillVerdict::none;
  std::int32_t blockCount = 0;   // N
  std::int32_t massLimit = 0;    // M
  std::int32_t optimalTime = 0;  // the checker's own optimum
  // The IoStatus that an open or a read of the answer failed with.
  std::uint16_t readStatus = 0;
  std::int32_t holeCount = 0;   // K as read
  std::int32_t hole = 0;        // the place i of the hole a verdict names
  std::int32_t holeNumber = 0;  // that hole's number as read
  std::int32_t pieceMass = 0;   // the mass of the piece found too heavy
  std::int32_t answerTime = 0;  // the drilling time of the holes accepted
};

}  // namespace drillcheck
