#pragma once
// A judge answer for a tour task: a route and its length as tourcheck computes
// it (its legLength, summed in its order), written so that the checker reads
// back that very double where a text can give it, and verified by a run of
// the checker itself.

#include <string>
#include <vector>

namespace package_tools {

struct TourAnswer {
  std::string failure;  // why no answer was written; empty on success
  std::string text;     // the answer file: the length line, then the route line
  double length = 0;    // T, as the checker computes it
  bool exact = false;   // the length's text reads back as exactly T
};

// `route` empty: 1, 2, ..., N, 1. N numbers: closed by the first one again.
TourAnswer makeTourAnswer(const std::string& taskPath, std::vector<long> route);

// The text the checker reads back as exactly `length`, preferring its own
// report text, else the shortest such text; the report text when none is
// exact. Run inside a hosted run, as the checker reads.
std::string lengthText(double length, bool& exact);

}  // namespace package_tools
