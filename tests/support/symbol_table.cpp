/*
 * Replaces addresses in a text by the names of the routines that hold them. readSymbolTable runs
 * nm on a binary, parses its lines and sorts the symbols by start address; routineAt relies on
 * that order for its binary search. withRoutineNames scans the text and asks routineAt about each
 * address it finds.
 */
#include "symbol_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <sstream>

namespace {

// Drops the parameter list and a clone suffix, then the scopes:
// "tourcheck::(anonymous namespace)::tourMain()" gives "tourMain",
// "(anonymous namespace)::recurse(int) [clone .isra.0]" gives "recurse".
std::string bareName(std::string name) {
  if (const std::size_t clone = name.find(" [clone "); clone != std::string::npos) {
    name.erase(clone);
  }
  // The scan runs backwards and counts brackets, so it removes just the last balanced group:
  // "f(void (*)(int))" gives "f". Cutting at the first '(' would destroy "(anonymous
  // namespace)::recurse(int)". The clone suffix has to be gone by now, or the name would not end
  // in ')'.
  if (!name.empty() && name.back() == ')') {
    int depth = 0;
    for (std::size_t i = name.size(); i-- > 0;) {
      if (name[i] == ')') ++depth;
      if (name[i] == '(' && --depth == 0) {
        name.erase(i);
        break;
      }
    }
  }
  // Done after the parameters are dropped, since a parameter type may contain "::" too.
  if (const std::size_t scope = name.rfind("::"); scope != std::string::npos) {
    name.erase(0, scope + 2);
  }
  return name;
}

bool isCodeType(char type) {
  // Weak symbols count as code here; nm marks weak data objects with v or V, which are left out.
  return type == 't' || type == 'T' || type == 'w' || type == 'W' || type == 'i';
}

// One line of `nm -C -S`: "start [size] type name"; symbols without a size
// have no size field.
bool parseSymbolLine(const std::string& line, Symbol& symbol) {
  std::istringstream fields(line);
  std::string start;
  std::string second;
  if (!(fields >> start >> second)) return false;
  std::string size;
  std::string type = second;
  // "08049000 T _start" has its type in second place, while "08049000 00000020 T main" has a size
  // there and the type follows.
  if (second.size() != 1) {
    size = second;
    if (!(fields >> type) || type.size() != 1) return false;
  }
  std::string name;
  std::getline(fields >> std::ws, name);
  symbol.start = static_cast<std::uint32_t>(std::stoull(start, nullptr, 16));
  symbol.size = size.empty() ? 0 : static_cast<std::uint32_t>(std::stoull(size, nullptr, 16));
  symbol.code = isCodeType(type[0]);
  symbol.name = bareName(name);
  return true;
}

// Makes one word for the shell that popen starts. An inner quote closes the text, adds an escaped
// quote and opens it again: a'b becomes 'a'\''b'.
std::string quoted(const std::string& word) {
  std::string result = "'";
  for (const char c : word) {
    if (c == '\'') {
      result.append("'\\''");
    } else {
      result.push_back(c);
    }
  }
  result.push_back('\'');
  return result;
}

bool isUpperHex(char c) {
  return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F');
}

}  // namespace

SymbolTable readSymbolTable(const std::string& binary) {
  SymbolTable table;
  const std::string command = std::string(CHECKERS_NM) + " -C -S --defined-only " + quoted(binary);
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) {
    ADD_FAILURE() << "cannot run: " << command;
    return table;
  }
  std::string text;
  char block[4096];
  for (std::size_t count; (count = std::fread(block, 1, sizeof block, pipe)) > 0;) {
    text.append(block, count);
  }
  const int status = pclose(pipe);
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    Symbol symbol;
    if (parseSymbolLine(line, symbol)) table.symbols.push_back(symbol);
  }
  if (status != 0 || table.symbols.empty()) ADD_FAILURE() << "no symbols from: " << command;
  // Stable, so symbols with equal starts keep nm's order, and routineAt takes the first of them as
  // the name.
  std::stable_sort(table.symbols.begin(), table.symbols.end(),
                   [](const Symbol& a, const Symbol& b) { return a.start < b.start; });
  return table;
}

std::string routineAt(const SymbolTable& table, std::uint32_t address) {
  const std::uint32_t byte = address - 1;
  const auto after =
      std::upper_bound(table.symbols.begin(), table.symbols.end(), byte,
                       [](std::uint32_t a, const Symbol& symbol) { return a < symbol.start; });
  if (after == table.symbols.begin()) return "?";
  // Of the symbols that start at the same place the first names the routine;
  // a data symbol among them (a weak alias of a data start) makes it no code.
  auto holder = std::prev(after);
  while (holder != table.symbols.begin() && std::prev(holder)->start == holder->start) --holder;
  for (auto alias = holder; alias != after; ++alias) {
    if (!alias->code) return "?";
  }
  // For a start of 0x1000 and size 0x20, address 0x1020 looks up byte 0x101F at offset 0x1F and is
  // held; address 0x1021 gives offset 0x20 and "?".
  if (holder->size != 0 && byte - holder->start >= holder->size) return "?";
  return holder->name;
}

std::string withRoutineNames(const SymbolTable& table, const std::string& text) {
  std::string result;
  std::size_t at = 0;
  while (at < text.size()) {
    // The length is tested before the iterators are formed, which keeps them within the text.
    // Lower-case digits do not match and are copied as they are.
    const bool isAddress = text.compare(at, 2, "0x") == 0 && at + 10 <= text.size() &&
                           std::all_of(text.begin() + at + 2, text.begin() + at + 10, isUpperHex);
    if (!isAddress) {
      result += text[at++];
      continue;
    }
    const auto address =
        static_cast<std::uint32_t>(std::stoul(text.substr(at + 2, 8), nullptr, 16));
    result.push_back('<');
    result.append(routineAt(table, address));
    result.push_back('>');
    at += 10;
  }
  return result;
}
