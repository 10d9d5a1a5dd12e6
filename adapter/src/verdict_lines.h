#pragma once
// The lines each checker can write, as patterns over their UTF-8 form, with
// the verdict each stands for and an English gloss for the jury.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace adapter {

enum class LineRole { warning, accepted, wrongAnswer, presentationError, judgeError, usage };

// A line is a sequence of pieces: fixed text, or a field written by the report.
enum class Field { none, integer, ordinal, real, anyText };
struct Piece {
  std::string_view text;  // fixed text when field is none
  Field field = Field::none;
};

struct VerdictLine {
  std::vector<Piece> pieces;
  LineRole role;
  // The gloss, with {1}, {2} standing for the fields (reals without their
  // leading blank).
  std::string_view gloss;
};

struct MatchedLine {
  const VerdictLine* pattern;
  std::string glossed;  // "line: gloss"
};

std::span<const VerdictLine> tourLines();
std::span<const VerdictLine> drillLines();

// The first pattern the whole line matches.
std::optional<MatchedLine> matchLine(std::span<const VerdictLine> patterns,
                                     const std::string& line);

}  // namespace adapter
