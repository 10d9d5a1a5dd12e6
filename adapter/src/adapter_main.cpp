// One adapter executable: the checker it is built for (CHECKER_NAME, linked in
// as its own executable image) called through one protocol (ADAPTER_PROTOCOL).

#include "protocols.h"

extern "C" const unsigned char adapterCheckerImage[];
extern "C" const unsigned char adapterCheckerImageEnd[];

namespace adapter {

const EmbeddedChecker& embeddedChecker() {
  static const EmbeddedChecker checker{
      CHECKER_NAME, adapterCheckerImage,
      static_cast<std::size_t>(adapterCheckerImageEnd - adapterCheckerImage)};
  return checker;
}

}  // namespace adapter

int main(int argc, char** argv) {
  adapter::prepareProcess();
  const adapter::Adapter a{adapter::CheckerKind::CHECKER_KIND, adapter::embeddedChecker()};
  return adapter::ADAPTER_PROTOCOL(a, argc, argv);
}
