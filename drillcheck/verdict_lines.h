#pragma once
// The verdict line's texts, each the checker's one line for its verdict. A
// program that hosts the checker writes the line out again from the record
// with these, to tell the checker's output from any other.

#include <string_view>

#include "checkrt/cp850.h"
#include "drill_findings.h"

namespace drillcheck {

using checkrt::operator""_cp850;

// The fixed verdicts' texts.
constexpr std::string_view verdictText(DrillVerdict verdict) {
  switch (verdict) {
    case DrillVerdict::answerNotOpened:
      return "Viga väljundfaili avamisel."_cp850;
    case DrillVerdict::holeCountUnread:
      return "Viga puuraukude arvu leidmisel."_cp850;
    case DrillVerdict::holeCountOutOfRange:
      return "Viga: puuraukude arv ei sobi."_cp850;
    case DrillVerdict::lastPieceTooHeavy:
      return "Viimase kivitüki mass liiga suur."_cp850;
    case DrillVerdict::notOptimal:
      return "Puurimisaeg pole optimaalne."_cp850;
    case DrillVerdict::betterThanOptimum:
      return "!!!!! Korrektsel lahendusel on näidislahendusest parem aeg !!!!!"_cp850;
    default:
      return "OK"_cp850;
  }
}

// Whether the verdict's line names a hole by its place in the answer.
constexpr bool namesHole(DrillVerdict verdict) {
  return verdict == DrillVerdict::holeUnread || verdict == DrillVerdict::holeNotAJoint ||
         verdict == DrillVerdict::holeNotIncreasing || verdict == DrillVerdict::pieceTooHeavy;
}

// A verdict about one hole names it by its place between a head and a tail:
// the head of an unreadable hole has no colon.
struct HoleText {
  std::string_view head;
  std::string_view tail;
};
constexpr HoleText holeText(DrillVerdict verdict) {
  switch (verdict) {
    case DrillVerdict::holeUnread:
      return {"Viga "_cp850, ". puuraugu numbri leidmisel"_cp850};
    case DrillVerdict::holeNotAJoint:
      return {"Viga: "_cp850, ". puuraugu number ei sobi"_cp850};
    case DrillVerdict::holeNotIncreasing:
      return {"Viga: "_cp850, ". puuraugu number pole eelmisest suurem"_cp850};
    default:
      return {"Viga: "_cp850, ". puuraugule eelnev kivitükk liiga suur"_cp850};
  }
}

// The usage line: the program's name as it was called stands between the two.
inline constexpr std::string_view usageHead = "Süntaks on: "_cp850;
inline constexpr std::string_view usageTail = " sisendfail väljundfail"_cp850;

}  // namespace drillcheck
