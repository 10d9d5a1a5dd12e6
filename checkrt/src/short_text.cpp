/*
 * Copies at most shortTextCapacity bytes of a string view into a ShortText and marks longer
 * sources as cut.
 */
#include "checkrt/short_text.h"

namespace checkrt {

ShortText makeShortText(std::string_view source) {
  ShortText text;
  text.cut = source.size() > shortTextCapacity;
  text.length = static_cast<std::uint8_t>(text.cut ? shortTextCapacity : source.size());
  for (std::size_t i = 0; i < text.length; ++i) text.bytes[i] = source[i];
  return text;
}

}  // namespace checkrt
