#pragma once
// What the adapter's process takes from its host before it judges: the
// standard descriptors, the signals and the limits it was started with. The
// one file of the adapter that knows the operating system.

#include <string>

namespace adapter {

struct HostFaults {
  std::string standardInput;  // why the team output cannot be read from it; empty: it can
  std::string limits;         // a limit too small to judge under; empty: none
};

// Closed standard descriptors are opened on the null device, so that no file
// the adapter opens takes their place; a closed pipe or a write beyond the
// file-size limit is a failed write, not a signal. Says what was found.
HostFaults prepareProcess();

// A failed write's reason in words, with the file-size limit when it was that.
std::string writeFailureReason();

}  // namespace adapter
