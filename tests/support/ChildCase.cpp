/*
 * Runs one test in a new copy of the test program and reports how it ended. RunCaseInChild passes
 * the case name through an environment variable, waits a bounded time, kills the child's process
 * group if it runs too long and keeps its merged output; Passed turns that record into a
 * googletest result.
 */
#include "support/ChildCase.h"

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <csignal>
#include <unistd.h>

namespace gvtest {

ChildEnd RunCaseInChild(const std::string& test, const std::string& variable, const std::string& name, int ms) {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  // The child starts a server of its own.
  env.remove("PULSE_SERVER");
  env.insert(QString::fromStdString(variable), QString::fromStdString(name));
  QProcess child;
  child.setProcessEnvironment(env);
  child.setProcessChannelMode(QProcess::MergedChannels);
  // setsid makes the child lead its own process group, so the kill with the negated pid also
  // reaches any processes it started.
  child.setChildProcessModifier([] { ::setsid(); });
  child.start(QCoreApplication::applicationFilePath(),
              {"--gtest_also_run_disabled_tests", QString::fromStdString("--gtest_filter=" + test)});
  ChildEnd end;
  if (!child.waitForStarted(10000)) return end;
  end.ended = child.waitForFinished(ms);
  if (!end.ended) {
    ::kill(-static_cast<pid_t>(child.processId()), SIGKILL);
    child.waitForFinished();
  }
  end.said = child.readAll().toStdString();
  end.normal = child.exitStatus() == QProcess::NormalExit;
  end.code = child.exitCode();
  return end;
}

::testing::AssertionResult Passed(const ChildEnd& end) {
  // Checked first because a killed child also ends abnormally, and the hang should be reported,
  // not a crash.
  if (!end.ended) return ::testing::AssertionFailure() << "it never ended:\n" << end.said;
  if (!end.normal) return ::testing::AssertionFailure() << "it crashed:\n" << end.said;
  if (end.code != 0) return ::testing::AssertionFailure() << "it failed, exit code " << end.code << ":\n" << end.said;
  return ::testing::AssertionSuccess();
}

}  // namespace gvtest
