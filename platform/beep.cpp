/*
 * Keeps one process-wide sink, made on first use, and hands beeps to it when set.
 */
#include "platform/beep.h"

#include <utility>

namespace platform {

namespace {
TBeepSink& Sink() {
  static TBeepSink sink;
  return sink;
}
} // namespace

TBeepSink SetBeepSink(TBeepSink sink) { return std::exchange(Sink(), std::move(sink)); }

void MessageBeep(TBeep kind) {
  if (Sink()) Sink()(kind);
}

} // namespace platform
