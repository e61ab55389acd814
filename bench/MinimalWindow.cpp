// The yardstick of the start-up figures: the least a Qt Widgets program does
// to show a window with a line of text, ending after its first paint as the
// programs do when asked. The text counts: every window of ours draws some,
// and the fonts it needs are part of any such program's start.
#include <QApplication>
#include <QLabel>

#include "platform/qt/FirstPaintExit.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  gv::ExitAfterFirstPaintWhenAsked();
  QLabel window(QStringLiteral("새 시나리오 - 시작"));
  window.resize(640, 480);
  window.show();
  return app.exec();
}
