#include "run_state.h"

namespace checkrt {

RunState runState;

}  // namespace checkrt
