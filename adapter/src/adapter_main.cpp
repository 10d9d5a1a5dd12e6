// One adapter executable: the checker it is built for (CHECKER_NAME, whose
// main routine CHECKER_MAIN is declared in CHECKER_HEADER, judged by
// CHECKER_JUDGE) called through one protocol (ADAPTER_PROTOCOL).

// The one-file form has the main routine's declaration already.
#ifdef CHECKER_HEADER
#include CHECKER_HEADER
#endif
#include "protocols.h"

int main(int argc, char** argv) {
  const adapter::Protocol& protocol = adapter::ADAPTER_PROTOCOL;
  const adapter::Adapter a{{CHECKER_NAME, CHECKER_MAIN},
                           CHECKER_JUDGE,
                           adapter::prepareProcess(protocol.judgeErrorCode)};
  return adapter::runProtocol(protocol, a, argc, argv);
}
