// Converts its argument inside the frame, with the start-up floating-point
// mode, and writes what it got: the run-time error paths of real conversion
// need the trapping mode that only a program of its own has.
//
//   real_probe read TOKEN   the extended bits and the stored double's bits
//   real_probe held TOKEN   stores TOKEN as a double, then takes one more step
//   real_probe controlword  the control word after start-up

#include <cstdint>

#include "checkrt/arguments.h"
#include "checkrt/console_report.h"
#include "checkrt/extended.h"
#include "checkrt/frame.h"
#include "checkrt/real_reading.h"
#include "platform/platform.h"

namespace {

void writeHex(std::uint64_t value, int digits) {
  char text[16];
  for (int i = digits - 1; i >= 0; --i) {
    text[i] = "0123456789ABCDEF"[value & 0xF];
    value >>= 4;
  }
  checkrt::writeText({text, static_cast<std::size_t>(digits)});
}

void writeBits(checkrt::Extended v, double stored) {
  writeHex(checkrt::signExponentBits(v), 4);
  checkrt::writeText(" ");
  writeHex(checkrt::significandBits(v), 16);
  checkrt::writeText(" ");
  std::uint64_t bits;
  __builtin_memcpy(&bits, &stored, sizeof bits);
  writeHex(bits, 16);
  checkrt::endLine();
}

[[gnu::noinline]] void probeMain() {
  const checkrt::ShortText mode = checkrt::argText(1);
  if (mode.view() == "controlword") {
    writeHex(checkrt::platform::floatingPointControlWord(), 4);
    checkrt::endLine();
    return;
  }
  const checkrt::ShortText token = checkrt::argText(2);
  checkrt::Extended v = checkrt::extendedFromInteger(0);
  if (!checkrt::realFromToken(token.view(), v)) {
    checkrt::writeText("malformed");
    checkrt::endLine();
    return;
  }
  const double stored = checkrt::narrow(v);
  writeBits(v, stored);
  if (mode.view() == "held") {
    const checkrt::Extended next = checkrt::add(v, v);
    writeBits(next, 0);
  }
}

}  // namespace

int main(int argc, char** argv) {
  checkrt::runProgram(probeMain, argc, argv);
}
