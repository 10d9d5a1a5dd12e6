#include "canonical_layout.h"

#include <cstddef>

#include "checkrt/short_text.h"

namespace package_tools {

namespace {

bool isDigit(char c) {
  return c >= '0' && c <= '9';
}

// The digits from `at` on; returns how many.
std::size_t skipDigits(std::string_view token, std::size_t& at) {
  const std::size_t start = at;
  while (at < token.size() && isDigit(token[at])) ++at;
  return at - start;
}

bool isCanonicalInteger(std::string_view token) {
  std::size_t at = token.starts_with('-') ? 1 : 0;
  // The first digit's place, after any minus: 007 and -0 both fail on the 0 found there, and only
  // the one-character token 0 may start with it.
  const std::size_t first = at;
  if (skipDigits(token, at) == 0 || at != token.size()) return false;
  // No leading zero, and no -0.
  return token[first] != '0' || (token.size() == 1);
}

// Every digit run must be non-empty, so 1. and .5 and 1e+ fail; leading zeros are not tested, so
// 007.5 and -0 pass.
bool isCanonicalReal(std::string_view token) {
  std::size_t at = token.starts_with('-') ? 1 : 0;
  if (skipDigits(token, at) == 0) return false;
  if (at < token.size() && token[at] == '.') {
    ++at;
    if (skipDigits(token, at) == 0) return false;
  }
  if (at < token.size() && (token[at] == 'e' || token[at] == 'E')) {
    ++at;
    if (at < token.size() && (token[at] == '+' || token[at] == '-')) ++at;
    if (skipDigits(token, at) == 0) return false;
  }
  return at == token.size();
}

std::string lineFault(long number, const std::string& what) {
  return "line " + std::to_string(number) + ": " + what;
}

// The digits after a real's point, up to its exponent if any, and their place.
struct Fraction {
  long line;
  std::string_view token;
  std::string_view digits;
};

// A task's fractions, those of reals with an exponent apart: a task may write
// plain reals in one form and exponent forms in another.
struct Fractions {
  std::vector<Fraction> plain;
  std::vector<Fraction> beforeExponent;
};

void addFraction(Fractions& fractions, long line, std::string_view token) {
  const std::size_t point = token.find('.');
  if (point == std::string_view::npos) return;
  const std::size_t exponent = token.find_first_of("eE");
  const Fraction fraction{line, token, token.substr(point + 1, exponent - (point + 1))};
  (exponent == std::string_view::npos ? fractions.plain : fractions.beforeExponent)
      .push_back(fraction);
}

bool endsInZero(const Fraction& fraction) {
  return fraction.digits.ends_with('0');
}

// Zeros appended to fractions leave a real's value as it was, so only one
// form of fractions may pass: they are either each as short as its value
// allows (no last zero, a lone 0 aside), or all of one width that some
// fraction needs in full (its last digit not 0). The first padded fraction,
// or nullptr when there is none.
const Fraction* paddedFraction(const std::vector<Fraction>& fractions) {
  const Fraction* padded = nullptr;
  bool oneWidth = true;
  bool someNeedsTheWidth = false;
  for (const Fraction& fraction : fractions) {
    oneWidth = oneWidth && fraction.digits.size() == fractions.front().digits.size();
    someNeedsTheWidth = someNeedsTheWidth || !endsInZero(fraction);
    if (padded == nullptr && endsInZero(fraction) && fraction.digits.size() > 1) {
      padded = &fraction;
    }
  }
  return oneWidth && someNeedsTheWidth ? nullptr : padded;
}

// The fault of one line's text (without its line feed), or empty.
std::string lineTextFault(std::string_view text, long number, const std::vector<TokenForm>& forms,
                          Fractions& fractions) {
  if (text.find('\r') != std::string_view::npos) {
    return lineFault(number, "a carriage return (lines end with a line feed alone)");
  }
  if (text.find('\t') != std::string_view::npos) return lineFault(number, "a tab");
  if (text.starts_with(' ') || text.ends_with(' ') || text.find("  ") != std::string_view::npos) {
    return lineFault(number, "tokens not separated by single blanks");
  }
  std::vector<std::string_view> tokens;
  for (std::size_t at = 0; at < text.size();) {
    std::size_t end = text.find(' ', at);
    if (end == std::string_view::npos) end = text.size();
    tokens.push_back(text.substr(at, end - at));
    at = end + 1;
  }
  if (tokens.size() != forms.size()) {
    return lineFault(number, std::to_string(tokens.size()) +
                                 (tokens.size() == 1 ? " token" : " tokens") + ", expected " +
                                 std::to_string(forms.size()));
  }
  for (std::size_t i = 0; i < tokens.size(); ++i) {
    const std::string shown(tokens[i].substr(0, 40));
    // The checker's reader splits a longer token in two.
    if (tokens[i].size() > checkrt::shortTextCapacity) {
      return lineFault(number, "token " + shown + "... is longer than 255 bytes");
    }
    const bool plain =
        forms[i] == TokenForm::integer ? isCanonicalInteger(tokens[i]) : isCanonicalReal(tokens[i]);
    if (!plain) {
      return lineFault(number, "token " + shown + " is not a plain decimal " +
                                   (forms[i] == TokenForm::integer ? "integer" : "number"));
    }
    if (forms[i] == TokenForm::real) addFraction(fractions, number, tokens[i]);
  }
  return {};
}

}  // namespace

std::string canonicalFault(std::string_view task, const std::vector<LineGroup>& layout) {
  std::size_t at = 0;
  long number = 0;
  Fractions fractions;
  for (const LineGroup& group : layout) {
    for (long k = 0; k < group.count; ++k) {
      ++number;
      if (at == task.size()) return lineFault(number, "missing (the file ends before it)");
      const std::size_t end = task.find('\n', at);
      if (end == std::string_view::npos) {
        return lineFault(number, "no line feed at its end");
      }
      const std::string fault =
          lineTextFault(task.substr(at, end - at), number, group.forms, fractions);
      if (!fault.empty()) return fault;
      at = end + 1;
    }
  }
  if (at != task.size()) return lineFault(number + 1, "more after the task's last line");
  const Fraction* padded = paddedFraction(fractions.plain);
  if (padded == nullptr) padded = paddedFraction(fractions.beforeExponent);
  if (padded != nullptr) {
    return lineFault(padded->line,
                     "token " + std::string(padded->token.substr(0, 40)) +
                         " has a trailing zero in its fraction (fractions end in a non-zero "
                         "digit, a lone .0 aside, or all have one number of digits that some "
                         "fraction needs)");
  }
  return {};
}

}  // namespace package_tools
