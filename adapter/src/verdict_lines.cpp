/*
 * Turns a line written by a checker into its verdict, a gloss for the jury and the words for the
 * team. matchLine tries the patterns in table order and stops at the first that fits; matchPieces
 * eats the line piece by piece, asking fieldLength how much each field takes, and fillGloss puts
 * the captured fields into the pattern's texts. The fields are views into the caller's line until
 * matchLine copies them into its result. The result also points at its pattern, so the table must
 * outlive it; the two tables here are static and do.
 */
#include "verdict_lines.h"

#include <charconv>
#include <cstdint>

namespace adapter {

namespace {

constexpr Piece text(std::string_view t) {
  return Piece{t, Field::none};
}
constexpr Piece integer{{}, Field::integer};
constexpr Piece ordinal{{}, Field::ordinal};
constexpr Piece real{{}, Field::real};
constexpr Piece anyText{{}, Field::anyText};

// Each row holds the pieces, the role, the gloss, the team's words and the figures. Rows that
// leave out the team's words, or write {} to reach the figures after them, get the gloss for the
// team as well.
const std::vector<VerdictLine>& tourTable() {
  static const std::vector<VerdictLine> table = {
      {{text("Liigsed sümbolid rea lõpus")},
       LineRole::warning,
       "surplus text at the end of the line (a warning only)"},
      {{text("Liigsed read faili lõpus")},
       LineRole::warning,
       "surplus lines at the end of the file (a warning only)",
       {},
       Figures::surplusLines},
      {{text("Enneaegne rea lõpp")},
       LineRole::wrongAnswer,
       "the route line ends before all N+1 city numbers",
       "the route on line 2 ends before all N+1 city numbers"},
      {{text("Lubamatu linn "), integer},
       LineRole::wrongAnswer,
       "city number {1} is not a city of the task",
       "{1} on line 2 is not a city of the task"},
      {{text("Lubamatu alguspunkt "), integer},
       LineRole::wrongAnswer,
       "the tour starts at city {1}, not at city 1"},
      {{text("Lubamatu lõpp-punkt "), integer},
       LineRole::wrongAnswer,
       "the tour ends at city {1}, not at city 1"},
      {{text("Korduv linn "), integer}, LineRole::wrongAnswer, "city {1} is visited twice"},
      {{text("Vale pikkus "), real, text(", peaks olema "), real},
       LineRole::wrongAnswer,
       "the declared length (the first number) is not the tour's length (the second)",
       "the declared length {1} is not the tour's length {2}",
       Figures::lengths},
      {{text("Korras: "), real},
       LineRole::accepted,
       "accepted; the number is the tour's length",
       "accepted; the tour's length is {1}"},
      {{text("Süntaks on: "), anyText, text(" sisendfail väljundfail")},
       LineRole::usage,
       "the checker was called with a wrong number of arguments"},
  };
  return table;
}

// Several rows begin alike, and the fixed text after the ordinal tells them apart: "Viga: 3.
// puuraugu number ei sobi" and "Viga: 3. puuraugu number pole eelmisest suurem" part only after
// "number ". The fixed texts must equal the checker's UTF-8 output byte for byte.
const std::vector<VerdictLine>& drillTable() {
  static const std::vector<VerdictLine> table = {
      {{text("OK")}, LineRole::accepted, "accepted; the holes are valid and the time is optimal"},
      {{text("Puurimisaeg pole optimaalne.")},
       LineRole::wrongAnswer,
       "the drilling time is not optimal",
       "the holes are valid, but their drilling time is not the least",
       Figures::drillTime},
      {{text("!!!!! Korrektsel lahendusel on näidislahendusest parem aeg !!!!!")},
       LineRole::judgeError,
       "a valid answer beats the checker's own optimum; the jury must look at this task"},
      {{text("Viga väljundfaili avamisel.")},
       LineRole::judgeError,
       "the answer file cannot be opened"},
      {{text("Viga puuraukude arvu leidmisel.")},
       LineRole::presentationError,
       "the hole count cannot be read",
       "the hole count on line 1 cannot be read",
       Figures::holeCount},
      {{text("Viga: puuraukude arv ei sobi.")},
       LineRole::wrongAnswer,
       "the hole count is out of range",
       {},
       Figures::holeCountRange},
      {{text("Viga "), ordinal, text(". puuraugu numbri leidmisel")},
       LineRole::presentationError,
       "hole {1} of the answer cannot be read",
       {},
       Figures::holeRead},
      {{text("Viga: "), ordinal, text(". puuraugu number ei sobi")},
       LineRole::wrongAnswer,
       "hole {1} of the answer is not a joint"},
      {{text("Viga: "), ordinal, text(". puuraugu number pole eelmisest suurem")},
       LineRole::wrongAnswer,
       "hole {1} of the answer is not greater than the one before"},
      {{text("Viga: "), ordinal, text(". puuraugule eelnev kivitükk liiga suur")},
       LineRole::wrongAnswer,
       "the piece before hole {1} of the answer is too heavy"},
      {{text("Viimase kivitüki mass liiga suur.")},
       LineRole::wrongAnswer,
       "the last piece is too heavy"},
      {{text("Süntaks on: "), anyText, text(" sisendfail väljundfail")},
       LineRole::usage,
       "the checker was called with a wrong number of arguments"},
  };
  return table;
}

bool isDecimalDigit(char c) {
  return c >= '0' && c <= '9';
}

// True for an empty text, so callers must test the length themselves.
bool allDecimalDigits(std::string_view text) {
  for (const char c : text) {
    if (!isDecimalDigit(c)) return false;
  }
  return true;
}

// The numbers as the report writes them: -?(0|[1-9][0-9]*) within 32 bits,
// and the 23-character text of a finite double.
bool isWrittenInteger(std::string_view text) {
  std::string_view digits = text;
  if (!digits.empty() && digits[0] == '-') digits.remove_prefix(1);
  if (digits.empty() || !allDecimalDigits(digits)) return false;
  if (digits.size() > 1 && digits[0] == '0') return false;
  // The sign is already off `digits`, so "-0" has passed the tests above as a plain 0.
  if (text == "-0") return false;
  std::int64_t value = 0;
  // Parsed in 64 bits so that a value just outside 32 bits, such as 2147483648, is read and then
  // refused by the range test; one too long even for 64 bits is refused through the error.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc{} && end == text.data() + text.size() && value >= INT32_MIN &&
         value <= INT32_MAX;
}

bool isWrittenReal(std::string_view text) {
  // [ -]d.dddddddddddddddE[+-]ddd
  if (text.size() != 23) return false;
  // The exact size tested above makes the fixed indexes below valid.
  if (text[0] != ' ' && text[0] != '-') return false;
  if (!isDecimalDigit(text[1]) || text[2] != '.' || !allDecimalDigits(text.substr(3, 15)))
    return false;
  if (text[18] != 'E' || (text[19] != '+' && text[19] != '-')) return false;
  return allDecimalDigits(text.substr(20, 3));
}

// A whole number from 1 up. isWrittenInteger refuses an empty field, so field[0] exists when it is
// read.
bool isOrdinal(std::string_view field) {
  return isWrittenInteger(field) && field[0] != '-' && field != "0";
}

// The length of the field at the start of `rest`, or npos when there is none;
// `next` is the fixed text after it (empty at the end of the line).
std::size_t fieldLength(Field field, std::string_view rest, std::string_view next) {
  switch (field) {
    case Field::real:
      // A real has a fixed width, so it needs no delimiter: the first number of "Vale pikkus "
      // takes 23 characters and leaves ", peaks olema " for the next piece.
      return rest.size() >= 23 && isWrittenReal(rest.substr(0, 23)) ? 23 : std::string_view::npos;
    case Field::integer:
    case Field::ordinal: {
      // The whole run of digits and minus signs is judged as one, so "12-3" is refused instead of
      // being read as 12. When the run reaches the end of the line, `end` is npos and substr takes
      // all of it; an empty run fails the test below.
      const std::size_t end = rest.find_first_not_of("-0123456789");
      const std::string_view digits = rest.substr(0, end);
      const bool valid = field == Field::integer ? isWrittenInteger(digits) : isOrdinal(digits);
      return valid ? digits.size() : std::string_view::npos;
    }
    case Field::anyText:
      // Only the last fixed text follows it, at the very end.
      if (rest.size() < next.size() || !rest.ends_with(next)) return std::string_view::npos;
      // The length may be 0, and the field may itself contain the fixed text, since only the
      // occurrence at the very end is cut off.
      return rest.size() - next.size();
    case Field::none:
      break;
  }
  return std::string_view::npos;
}

// {1}, {2} in the text stand for the fields.
std::string fillGloss(std::string_view gloss, const std::vector<std::string_view>& fields,
                      const std::vector<Piece>& pieces, bool shortReals) {
  // Runs parallel to `fields`, with the fixed pieces skipped: in the "Vale pikkus " row the second
  // real is the fourth piece but has index 1 here.
  std::vector<Field> kinds;
  for (const Piece& piece : pieces) {
    if (piece.field != Field::none) kinds.push_back(piece.field);
  }
  std::string out;
  for (std::size_t i = 0; i < gloss.size(); ++i) {
    if (gloss[i] == '{' && i + 2 < gloss.size() && gloss[i + 2] == '}') {
      // "{1}" gives index 0. A number for which the pattern has no field makes at() throw.
      const auto at = static_cast<std::size_t>(gloss[i + 1] - '1');
      std::string_view value = fields.at(at);
      if (shortReals && kinds.at(at) == Field::real) {
        out += shortestReal(value);
      } else {
        // Drops the blank that stands in the place of a real's sign; a minus stays.
        if (value.starts_with(' ')) value.remove_prefix(1);
        out += value;
      }
      // Together with the loop's own step this passes the three characters of the placeholder.
      i += 2;
    } else {
      out += gloss[i];
    }
  }
  return out;
}

// Gives the fields in the order they stand in the line, or none when a piece does not fit. For
// "Lubamatu linn 7" the fixed piece is removed, "7" becomes the field and nothing is left, so the
// line matches. The views point into the caller's text, which must outlive them.
std::optional<std::vector<std::string_view>> matchPieces(const VerdictLine& pattern,
                                                         std::string_view line) {
  std::vector<std::string_view> fields;
  const auto& pieces = pattern.pieces;
  for (std::size_t p = 0; p < pieces.size(); ++p) {
    if (pieces[p].field == Field::none) {
      if (!line.starts_with(pieces[p].text)) return std::nullopt;
      line.remove_prefix(pieces[p].text.size());
      continue;
    }
    const std::string_view next = p + 1 < pieces.size() ? pieces[p + 1].text : std::string_view{};
    const std::size_t length = fieldLength(pieces[p].field, line, next);
    if (length == std::string_view::npos) return std::nullopt;
    fields.push_back(line.substr(0, length));
    line.remove_prefix(length);
  }
  // A pattern must use up the whole line: "Korduv linn 2x" yields the field "2" but leaves "x" and
  // is refused.
  if (!line.empty()) return std::nullopt;
  return fields;
}

}  // namespace

// Built at the first use, so that an adapter builds only its checker's table.
std::span<const VerdictLine> tourLines() {
  return tourTable();
}
std::span<const VerdictLine> drillLines() {
  return drillTable();
}

std::optional<MatchedLine> matchLine(std::span<const VerdictLine> patterns,
                                     const std::string& line) {
  for (const VerdictLine& pattern : patterns) {
    const auto fields = matchPieces(pattern, line);
    if (!fields) continue;
    const std::string_view team = pattern.team.empty() ? pattern.gloss : pattern.team;
    // For "Korras: " followed by " 1.200000000000000E+001" the glossed text keeps the line as
    // written, while the team reads "accepted; the tour's length is 12".
    return MatchedLine{&pattern,
                       line + ": " + fillGloss(pattern.gloss, *fields, pattern.pieces, false),
                       fillGloss(team, *fields, pattern.pieces, true),
                       std::vector<std::string>(fields->begin(), fields->end())};
  }
  return std::nullopt;
}

// Gives one line out for each line in, in the same order, so positions still correspond.
std::vector<std::string> glossedLines(std::span<const VerdictLine> patterns,
                                      std::span<const std::string> lines) {
  std::vector<std::string> out;
  for (const auto& line : lines) {
    const auto matched = matchLine(patterns, line);
    out.push_back(matched ? matched->glossed : line);
  }
  return out;
}

std::string shortestReal(std::string_view written) {
  // from_chars skips no leading blank and would fail on it; it does accept a minus.
  if (written.starts_with(' ')) written.remove_prefix(1);
  double value = 0;
  const auto [end, error] = std::from_chars(written.data(), written.data() + written.size(), value);
  // Text that is not wholly a number, or lies outside a double's range, comes back as written but
  // for the blank.
  if (error != std::errc{} || end != written.data() + written.size()) return std::string(written);
  char text[32];
  // Without a format or precision, to_chars gives the fewest digits that read back as the same
  // double, which fit in 32 characters. It writes no ending null, so result.ptr marks the end.
  const auto result = std::to_chars(text, text + sizeof text, value);
  return std::string(text, result.ptr);
}

}  // namespace adapter
