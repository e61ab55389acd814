// The yardstick of the start-up figures: the least a Qt Widgets program does
// to show a window, ending after its first paint as the programs do when asked.
#include <QApplication>
#include <QWidget>

#include "platform/qt/FirstPaintExit.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  gv::ExitAfterFirstPaintWhenAsked();
  QWidget window;
  window.resize(640, 480);
  window.show();
  return app.exec();
}
