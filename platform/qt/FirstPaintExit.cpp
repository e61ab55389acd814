/*
 * When the variable is set, waits on any widget's first paint, then flushes all output and ends
 * with status 0.
 */
#include "platform/qt/FirstPaintExit.h"

#include <QCoreApplication>
#include <cstdio>
#include <cstdlib>

#include "platform/qt/FirstPaint.h"

namespace gv {

void ExitAfterFirstPaintWhenAsked() {
  if (qEnvironmentVariableIsEmpty("GV_EXIT_AFTER_FIRST_PAINT") || !QCoreApplication::instance()) return;
  AfterFirstPaint(nullptr, [] {
    std::fflush(nullptr);
    std::_Exit(0);
  });
}

}  // namespace gv
