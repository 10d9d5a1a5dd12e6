// A protocol's program run to its exit code, whatever the memory allows.

#include <new>

#include "protocols.h"

namespace adapter {

int runProtocol(const Protocol& protocol, const Adapter& adapter, int argc, char** argv) {
  try {
    return protocol.program(adapter, argc, argv);
  } catch (const std::bad_alloc&) {
    writeStandard(2,
                  "judge error: the adapter ran out of memory (its data-size or "
                  "address-space limit is too small)\n");
    return protocol.judgeErrorCode;
  }
}

}  // namespace adapter
