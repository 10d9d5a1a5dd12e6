#pragma once
// What the Linux platform files share with each other, and nothing else.

#include "platform/platform.h"

namespace checkrt::platform {

// One read, retried after an interruption; the read slot of the system-call table.
TransferResult readSomeFromFile(Handle handle, char* bytes, std::size_t size);

}  // namespace checkrt::platform
