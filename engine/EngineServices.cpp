/*
 * Keeps the callbacks the host installs and hands them to the engine, falling back to stderr and
 * the monotonic clock when no message box or clock is set. Those two apply to the whole process,
 * while a progress callback is seen only on the thread that installed it.
 */
#include "engine/EngineServices.h"

#include <cstdio>
#include <ctime>

namespace {

ZebloMessageBoxFn messageBoxFn = nullptr;
void *messageBoxContext = nullptr;
// Per thread: a worker's comparison reports to its own callback.
thread_local zeblo::engine::CompareProgress progressService;
ZebloClockFn clockFn = nullptr;
void *clockContext = nullptr;

} // namespace

extern "C" {

ZEBLO_EXPORT void ZebloSetMessageBoxService(ZebloMessageBoxFn fn, void *context) {
  messageBoxFn = fn;
  messageBoxContext = context;
}

ZEBLO_EXPORT void ZebloSetCompareProgress(ZebloCompareProgressFn fn, void *context) {
  progressService = {fn, context};
}

ZEBLO_EXPORT void ZebloSetClock(ZebloClockFn fn, void *context) {
  clockFn = fn;
  clockContext = context;
}

} // extern "C"

namespace zeblo::engine {

int32_t showMessageBox(ZebloWindow owner, const char *text, const char *title, ZebloButtons buttons,
                       ZebloIcon icon) {
  if (messageBoxFn)
    return messageBoxFn(owner, text, title, buttons, icon, messageBoxContext);
  std::fprintf(stderr, "%s: %s\n", title, text);
  // With nobody to ask, the answer is the declining one, so a caller offering to go on stops
  // instead of looping.
  return buttons == ZEBLO_BUTTONS_YES_NO ? ZEBLO_ANSWER_NO : ZEBLO_ANSWER_CANCEL;
}

CompareProgress compareProgress() { return progressService; }

uint32_t currentMilliseconds() {
  if (clockFn)
    return clockFn(clockContext);
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  // The 32-bit result wraps about every 49.7 days; 5 s and 250000000 ns give 5250.
  return static_cast<uint32_t>(uint64_t(now.tv_sec) * 1000u + uint64_t(now.tv_nsec) / 1000000u);
}

} // namespace zeblo::engine
