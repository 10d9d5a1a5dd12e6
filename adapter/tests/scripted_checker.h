#pragma once

namespace scripted {

[[gnu::noinline]] void scriptedMain();

}  // namespace scripted
