// Runs inside the frame and ends as its argument says: by a fault, a
// run-time error, halt or a failed write, to show each ending end to end.

#include "checkrt/arguments.h"
#include "checkrt/console_report.h"
#include "checkrt/endings.h"
#include "checkrt/extended.h"
#include "checkrt/frame.h"
#include "platform/platform.h"

namespace {

volatile int zero = 0;
int* volatile nowhere = nullptr;

// Each fault routine calls out first, so it is no leaf and keeps its frame.
[[gnu::noinline]] void floatOverflow() {
  checkrt::writeText("");
  // The largest finite value squared, by the steps the checkers use.
  const checkrt::Extended largest = checkrt::extendedFromBits(0x7FFE, 0xFFFFFFFFFFFFFFFF);
  const checkrt::Extended square = checkrt::mul(largest, largest);
  checkrt::writeInteger(checkrt::signExponentBits(square));
}

// The other two real exceptions that trap: the square root of -1, and 1 / 0.
[[gnu::noinline]] void realInvalid() {
  checkrt::writeText("");
  const checkrt::Extended root = checkrt::squareRoot(checkrt::extendedFromInteger(-1));
  checkrt::writeInteger(checkrt::signExponentBits(root));
}

[[gnu::noinline]] void realDivision() {
  checkrt::writeText("");
  const checkrt::Extended quotient =
      checkrt::div(checkrt::extendedFromInteger(1), checkrt::extendedFromInteger(zero));
  checkrt::writeInteger(checkrt::signExponentBits(quotient));
}

[[gnu::noinline]] void accessViolation() {
  checkrt::writeText("");
  *nowhere = 1;
}

[[gnu::noinline]] void integerDivision() {
  checkrt::writeText("");
  int quotient = 1;
  int divisor = zero;
#if defined(__x86_64__) || defined(__i386__)
  asm volatile("cltd\n\tidivl %1" : "+a"(quotient) : "r"(divisor) : "edx");
#elif defined(__aarch64__)
  // AArch64 has no trap here: the quotient of a division by zero is 0.
  asm volatile("sdiv %w0, %w0, %w1" : "+r"(quotient) : "r"(divisor));
#else
  // Nor has RISC-V, nor the others the generic fault reader serves.
  quotient /= divisor == 0 ? 1 : divisor;
#endif
  zero = quotient;
}

[[gnu::noinline]] void illegalInstruction() {
  checkrt::writeText("");
#if defined(__x86_64__) || defined(__i386__)
  asm volatile("ud2");
#elif defined(__aarch64__)
  asm volatile("udf #0");
#else
  __builtin_trap();
#endif
}

// The report's first write-out faults; the writes after it go through.
checkrt::platform::TransferResult (*platformWrite)(checkrt::platform::Handle, const char*,
                                                   std::size_t) = nullptr;
checkrt::platform::TransferResult faultOnce(checkrt::platform::Handle handle, const char* bytes,
                                            std::size_t size) {
  checkrt::platform::systemCalls.writeSome = platformWrite;
  *nowhere = 1;
  return platformWrite(handle, bytes, size);
}

[[gnu::noinline]] int recurse(int depth) {
  if (nowhere != nullptr) return 0;
  volatile char block[512];
  block[0] = static_cast<char>(depth);
  return recurse(depth + 1) + block[0];
}

[[gnu::noinline]] void faultMain() {
  const checkrt::ShortText mode = checkrt::argText(1);
  checkrt::writeText("before the fault");
  checkrt::endLine();
  if (mode.view() == "overflow") floatOverflow();
  if (mode.view() == "invalid") realInvalid();
  if (mode.view() == "zerodivide") realDivision();
  if (mode.view() == "access") accessViolation();
  if (mode.view() == "division") integerDivision();
  if (mode.view() == "illegal") illegalInstruction();
  if (mode.view() == "stack") recurse(0);
  if (mode.view() == "runerror") checkrt::RunError(201);
  if (mode.view() == "nested") {
    platformWrite = checkrt::platform::systemCalls.writeSome;
    checkrt::platform::systemCalls.writeSome = faultOnce;
    checkrt::RunError(201);
  }
  if (mode.view() == "halt") {
    checkrt::writeText("second line");
    checkrt::endLine();
    checkrt::halt(1);
  }
  // A write that fails shows at the next ioCheck as run-time error 101.
  if (mode.view() == "checked-write") checkrt::ioCheck();
}

}  // namespace

int main(int argc, char** argv) {
  checkrt::runProgram(faultMain, argc, argv);
}
