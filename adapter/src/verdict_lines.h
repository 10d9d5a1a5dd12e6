#pragma once
// The lines each checker can write, as patterns over their UTF-8 form, with
// the verdict each stands for, an English gloss for the jury and the words a
// team is told.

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

// The lines whose message to the team takes figures beyond the line's own.
enum class Figures { none, surplusLines, lengths, drillTime, holeCount, holeCountRange, holeRead };

struct VerdictLine {
  std::vector<Piece> pieces;
  LineRole role;
  // The gloss, with {1}, {2} standing for the fields (reals without their
  // leading blank).
  std::string_view gloss;
  // The team's words, fields alike but reals in their shortest form; empty:
  // the gloss.
  std::string_view team = {};
  Figures figures = Figures::none;
};

struct MatchedLine {
  const VerdictLine* pattern;
  std::string glossed;              // "line: gloss"
  std::string team;                 // what the team is told
  std::vector<std::string> fields;  // as written
};

std::span<const VerdictLine> tourLines();
std::span<const VerdictLine> drillLines();

// The first pattern the whole line matches.
std::optional<MatchedLine> matchLine(std::span<const VerdictLine> patterns,
                                     const std::string& line);

// The lines as the table glosses them; unknown lines are left as they are.
std::vector<std::string> glossedLines(std::span<const VerdictLine> patterns,
                                      std::span<const std::string> lines);

// A real field in its shortest form ("12" for " 1.200000000000000E+001").
std::string shortestReal(std::string_view written);

}  // namespace adapter
