#pragma once
// Names the routines that hold the code addresses of a run-time error report.
// The programs are static and not position-independent, so the addresses in
// their reports are the link-time addresses of their own symbol table.

#include <cstdint>
#include <string>
#include <vector>

struct Symbol {
  std::uint32_t start = 0;  // low 32 bits, as the report prints addresses
  std::uint32_t size = 0;   // 0 when the table gives none
  bool code = false;        // a routine, not data
  std::string name;         // the bare name: no scope, parameters or clone suffix
};

struct SymbolTable {
  std::vector<Symbol> symbols;  // by start address
};

// The defined symbols of a binary, read with the nm the build names. Fails the
// running test, with the command, when nm cannot read the binary.
SymbolTable readSymbolTable(const std::string& binary);

// The routine whose code holds the byte before `address`: a return address
// may lie just past its routine's end, after a call that does not return, and
// a faulting instruction never is a routine's first byte. A symbol without a
// size reaches to the next one. "?" when no routine holds it.
std::string routineAt(const SymbolTable& table, std::uint32_t address);

// `text` with every "0x" and 8 upper-case hexadecimal digits replaced by the
// name of its routine in angle brackets.
std::string withRoutineNames(const SymbolTable& table, const std::string& text);
