// The yardstick of a program built from source without -static: it does
// nothing but link the C++ library dynamically, as the one-file form does.
#include <string>

int main(int argc, char** argv) {
  const std::string name = argc > 0 ? argv[0] : "";
  return name.empty() ? 1 : 0;
}
