#pragma once
// The tour checker's main routine, run by its program's frame or hosted by an
// adapter.

namespace tourcheck {

[[gnu::noinline]] void tourMain();

}  // namespace tourcheck
