// checkrtEnterWithEmptyFrameLink(routine) where the processor has no entry of
// its own: a plain call, which cannot clear the frame link. A frame walk then
// ends at the start-up's own frame, the bound of every back-trace, one frame
// later.

#include "platform/platform.h"

namespace checkrt::platform {

extern "C" void checkrtEnterWithEmptyFrameLink(void (*routine)()) {
  routine();
}

}  // namespace checkrt::platform
