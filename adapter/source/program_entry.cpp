// The start-up's entry without its assembly: one file has no assembly of its
// own, and an adapter hosts its checker's runs, which never enter this way.

#include "platform/platform.h"

namespace checkrt::platform {

extern "C" void checkrtEnterWithEmptyFrameLink(void (*routine)()) {
  routine();
}

}  // namespace checkrt::platform
