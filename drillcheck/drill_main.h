#pragma once
// The drilling checker's main routine, run by its program's frame or hosted
// by an adapter.

namespace drillcheck {

[[gnu::noinline]] void drillMain();

}  // namespace drillcheck
