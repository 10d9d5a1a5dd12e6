// One adapter executable: the checker it is built for (CHECKER_NAME, whose
// main routine CHECKER_MAIN is declared in CHECKER_HEADER, its record taken
// and judged as CHECKER_JUDGE says) called through one protocol
// (ADAPTER_PROTOCOL).

// The one-file form has the main routine's declaration already.
#ifdef CHECKER_HEADER
#include CHECKER_HEADER
#endif
#include "protocols.h"

int main(int argc, char** argv) {
  const adapter::Protocol& protocol = adapter::ADAPTER_PROTOCOL;
  const adapter::CheckerJudging& judging = CHECKER_JUDGE;
  const adapter::Adapter a{{CHECKER_NAME, CHECKER_MAIN, judging.takeRecord},
                           judging.judge,
                           adapter::prepareProcess(protocol.judgeErrorCode)};
  return adapter::runProtocol(protocol, a, argc, argv);
}
