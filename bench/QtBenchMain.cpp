// The main of the benchmarks that draw: a Qt application on the offscreen
// platform (unless another is asked for), then Google Benchmark.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "platform/qt/ProgramEnd.h"

namespace {

int Run(int argc, char** argv) {
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // Ended as the programs end, after the application is gone.
  gv::EndProgram(Run(argc, argv));
}
