// A sanitized window test program, as the programs do, ends by quick_exit,
// past the exit handler the leak checker runs from: the check runs before,
// and a leak fails the program and is named.
#include <gtest/gtest.h>

#ifdef GV_SANITIZE
#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <string>

namespace {

char* volatile leaked = nullptr;

// Run by the test below in child processes (hence disabled).
TEST(ProgramEndChild, DISABLED_Leaks1234Bytes) {
  leaked = new char[1234];
  leaked = nullptr;
}

TEST(ProgramEndChild, DISABLED_LeaksNothing) {}

struct Ended {
  int code = -1;
  std::string said;
};

// This program run with only the child test `test`, leak checks on.
Ended RunChild(const std::string& test) {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("ASAN_OPTIONS", env.value("ASAN_OPTIONS") + ":detect_leaks=1");
  QProcess child;
  child.setProcessEnvironment(env);
  child.setProcessChannelMode(QProcess::MergedChannels);
  child.start(QCoreApplication::applicationFilePath(),
              {"--gtest_also_run_disabled_tests", QString::fromStdString("--gtest_filter=" + test)});
  Ended ended;
  if (!child.waitForStarted(10000)) return ended;
  if (!child.waitForFinished(100000)) {
    child.kill();
    child.waitForFinished();
  }
  ended.said = child.readAll().toStdString();
  if (child.exitStatus() == QProcess::NormalExit) ended.code = child.exitCode();
  return ended;
}

}  // namespace

TEST(ProgramEnd, ALeakFailsASanitizedWindowTestProgramAndIsNamed) {
  const Ended leak = RunChild("ProgramEndChild.DISABLED_Leaks1234Bytes");
  EXPECT_NE(leak.code, 0) << leak.said;
  EXPECT_NE(leak.said.find("[  PASSED  ] 1 test"), std::string::npos) << "the test itself passed\n" << leak.said;
  EXPECT_NE(leak.said.find("Direct leak of 1234 byte(s) in 1 object(s)"), std::string::npos) << leak.said;

  const Ended none = RunChild("ProgramEndChild.DISABLED_LeaksNothing");
  EXPECT_EQ(none.code, 0) << none.said;
  EXPECT_EQ(none.said.find("LeakSanitizer"), std::string::npos) << none.said;
}

#endif
