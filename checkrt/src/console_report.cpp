/*
 * Turns text, integers and reals into bytes on the console report channel, where they wait for
 * endLine or a full buffer.
 */
#include "checkrt/console_report.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "channel.h"
#include "checkrt/integer_text.h"
#include "checkrt/io_status.h"
#include "checkrt/real_text.h"
#include "checkrt/short_text.h"
#include "run_state.h"

namespace checkrt {

void writeText(std::string_view text) {
  // Longer text is cut to shortTextCapacity bytes, without an error.
  const std::size_t size = text.size() < shortTextCapacity ? text.size() : shortTextCapacity;
  channelWrite(runState.consoleReport, text.data(), size);
}

void writeInteger(std::int32_t value) {
  // channelWrite tests the same, so this only spares the conversion.
  if (IoStatus != 0) return;
  char text[integerTextCapacity];
  channelWrite(runState.consoleReport, text, integerToText(value, text));
}

void writeReal(double value) {
  if (IoStatus != 0) return;
  const RealText text = realToText(value);
  channelWrite(runState.consoleReport, text.bytes, realTextLength);
}

void endLine() {
  channelEndLine(runState.consoleReport);
}

}  // namespace checkrt
