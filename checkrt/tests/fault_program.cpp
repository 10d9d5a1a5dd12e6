// Faults on purpose inside the frame, to show each trap's report end to end.

#include "checkrt/console_report.h"
#include "checkrt/frame.h"

namespace {

volatile long double huge = 1e4000L;
volatile int zero = 0;
int* volatile nowhere = nullptr;

[[gnu::noinline]] void floatOverflow() {
  long double x = huge;
  asm volatile("fmul %%st(0), %%st(0)\n\tfwait" : "+t"(x));
  huge = x;
}

[[gnu::noinline]] void accessViolation() { *nowhere = 1; }

[[gnu::noinline]] void integerDivision() {
  int quotient = 1;
  int divisor = zero;
  asm volatile("cltd\n\tidivl %1" : "+a"(quotient) : "r"(divisor) : "edx");
  zero = quotient;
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
  if (mode.view() == "access") accessViolation();
  if (mode.view() == "division") integerDivision();
  if (mode.view() == "stack") recurse(0);
  if (mode.view() == "runerror") checkrt::RunError(201);
}

}  // namespace

int main(int argc, char** argv) { checkrt::runProgram(faultMain, argc, argv); }
