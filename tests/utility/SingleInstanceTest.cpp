// One running instance per program.
#include <QProcess>
#include <QProcessEnvironment>
#include <QSysInfo>
#include <cstdio>
#include <filesystem>

#include "UtilityFixture.h"
#include "utility/SingleInstance.h"

using namespace gv;

TEST(SingleInstance, TheSecondInstanceFindsTheFirst) {
  // The process id makes the lock name unique, so test runs going on at the same time do not share
  // a lock.
  const std::string name = "GvUtilityTest-" + std::to_string(QCoreApplication::applicationPid());
  {
    SingleInstance first(name);
    EXPECT_TRUE(first.IsFirst());
    SingleInstance second(name);
    EXPECT_FALSE(second.IsFirst());
    SingleInstance other(name + "-other");
    EXPECT_TRUE(other.IsFirst()) << "each program has its own lock";
  }
  // The three instances above have been destroyed, so their locks are free again.
  SingleInstance again(name);
  EXPECT_TRUE(again.IsFirst()) << "the lock goes with the instance";
}

// An instance that died leaves its lock file behind; the next one takes it over.
TEST(SingleInstance, ALockLeftByADeadInstanceIsTakenOver) {
  const std::string name = "GvUtilityStale-" + std::to_string(QCoreApplication::applicationPid());
  // The temporary object is only used to learn the lock path. It is destroyed at the end of this
  // statement, which frees the lock before the leftover file is written.
  std::string lockPath = SingleInstance(name).LockPath();
  QProcess gone;
  // Running "true" and waiting for it to finish gives a process id known to belong to no live
  // process.
  gone.start("true", {});
  ASSERT_TRUE(gone.waitForStarted(10000));
  const qint64 deadPid = gone.processId();
  ASSERT_TRUE(gone.waitForFinished(10000));
  {
    std::FILE* f = std::fopen(lockPath.c_str(), "w");
    ASSERT_NE(f, nullptr);
    // The file holds the finished process's id, a program name and this machine's host name, one
    // per line.
    std::string content = std::to_string(deadPid) + "\nGvRegist\n" + QSysInfo::machineHostName().toStdString() + "\n";
    std::fputs(content.c_str(), f);
    std::fclose(f);
  }
  SingleInstance next(name);
  EXPECT_TRUE(next.IsFirst());
}

// The built programs end at once, without a window, while another instance
// holds their lock.
TEST(SingleInstance, AProgramStartedTwiceEndsAtOnce) {
  gvtest::ScopedSettings settings;
  for (const char* program : {"GvRegist", "GvAdd1"}) {
    SCOPED_TRACE(program);
    std::string path = std::string(GV_BIN_DIR) + "/" + program;
    if (!std::filesystem::exists(path)) GTEST_SKIP() << "the programs have not been built";
    // The test takes the program's lock first, so the program it starts finds another instance
    // already holding it.
    SingleInstance holder(program);
    if (!holder.IsFirst()) GTEST_SKIP() << "an instance of the program is running";
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("GV_REGISTRY_FILE", QString::fromStdString(settings.SettingsFile()));
    process.setProcessEnvironment(env);
    process.start(QString::fromStdString(path), {});
    ASSERT_TRUE(process.waitForStarted(10000));
    bool ended = process.waitForFinished(10000);
    // A child that hangs is killed so it does not outlive the test, and the failure is still
    // reported through `ended`.
    if (!ended) {
      process.kill();
      process.waitForFinished();
    }
    EXPECT_TRUE(ended);
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), 0);
    EXPECT_FALSE(std::filesystem::exists(settings.SettingsFile())) << "nothing was written";
  }
}
