#include "checkrt/text_reader.h"

namespace checkrt {

void open(TextReader&, const ShortText&) {}
void close(TextReader&) {}
std::int32_t readInteger(TextReader&) {
  return 0;
}
Extended readReal(TextReader&) {
  return 0;
}
bool seekLineEnd(TextReader&) {
  return true;
}
bool atFileEnd(TextReader&) {
  return true;
}
void skipLine(TextReader&) {}

}  // namespace checkrt
