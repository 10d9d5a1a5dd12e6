#pragma once
// The canonical form of a task file, demanded by --strict: what any
// contestant's reader takes as the checker does. Lines end with a line feed
// alone, the last one too, and nothing follows it; tokens stand apart by one
// blank, with none at a line's start or end; each line holds exactly its
// tokens, in their plain decimal form. The fractions of the reals (the
// digits after the point, up to an exponent) are in one of two forms, so that
// zeros added to them are refused: each without trailing zeros (a lone 0
// aside), as the shortest text of a value writes it, or all of one width that
// some fraction needs in full, as a fixed number of decimals writes it. Reals
// with an exponent hold to a form of their own.

#include <string>
#include <string_view>
#include <vector>

namespace package_tools {

enum class TokenForm {
  integer,  // 0 or an optional minus and digits without a leading zero
  real,     // an optional minus, digits, optionally a point and digits,
            // optionally an exponent: e or E, an optional sign and digits
};

// `count` lines in a row, each of these token forms.
struct LineGroup {
  long count;
  std::vector<TokenForm> forms;
};

// The first departure from the layout, naming its line; empty when the task
// follows it.
std::string canonicalFault(std::string_view task, const std::vector<LineGroup>& layout);

}  // namespace package_tools
