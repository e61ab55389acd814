// The sound and movie players as the programs get them: from the module
// beside them, loaded at the first use, or silent without it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <dlfcn.h>
#include <functional>
#include <string>

#include "platform/qt/MediaModule.h"
#include "platform/qt/VideoHost.h"
#include "platform/qt/media/LinkedMedia.h"

using namespace gv;

namespace {

const bool kBackendChosen = [] { return setenv("QT_MEDIA_BACKEND", "ffmpeg", 0) == 0; }();

// Lets events run until the condition holds or the time is up; by default
// a minute, room for a loaded machine.
bool WaitFor(const std::function<bool()>& condition, int milliseconds = 60000) {
  QElapsedTimer timer;
  timer.start();
  while (!condition() && timer.elapsed() < milliseconds) QApplication::processEvents(QEventLoop::AllEvents, 20);
  return condition();
}

std::string DynamicSection(const std::string& program) {
  std::string out;
  if (FILE* p = ::popen(("readelf -d '" + program + "' 2>/dev/null").c_str(), "r")) {
    char buf[4096];
    while (std::size_t n = std::fread(buf, 1, sizeof buf, p)) out.append(buf, n);
    ::pclose(p);
  }
  return out;
}

// Puts the tests' own players back whatever a test did.
class MediaSource : public ::testing::Test {
 protected:
  ~MediaSource() override { SetMediaPartsSource(&LinkedMediaParts); }
};

}  // namespace

// The module the build puts beside the programs gives players that open and
// size a movie, and a wave player.
TEST_F(MediaSource, TheModuleBesideTheProgramsGivesWorkingPlayers) {
  ASSERT_TRUE(kBackendChosen);
  const std::string file = std::string(GV_BIN_DIR) + "/" + kMediaModuleFile;
  void* module = ::dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
  ASSERT_NE(module, nullptr) << ::dlerror();
  auto entry = reinterpret_cast<MediaModuleEntry>(::dlsym(module, kMediaModuleEntry));
  ASSERT_NE(entry, nullptr);
  MediaParts parts;
  entry(&parts);
  ASSERT_NE(parts.players, nullptr);
  ASSERT_NE(parts.waves, nullptr);

  VideoHost host;
  host.resize(20, 20);
  auto movie = parts.players->Create(&host);
  bool opened = false;
  std::string error;
  movie->onOpenComplete = [&] { opened = true; };
  movie->onError = [&](std::int16_t code, const std::string& text) { error = std::to_string(code) + " " + text; };
  OpenMediaFile(*movie, std::string(GV_BIN_DIR) + "/ProjectOriginal/opening.stm.r1");
  ASSERT_TRUE(WaitFor([&] { return opened || !error.empty(); })) << "the movie never opened";
  EXPECT_TRUE(error.empty()) << error;
  EXPECT_EQ(host.size(), QSize(160, 120)) << "the movie's area takes the movie's size";
  movie.reset();
  parts.waves->Play(std::string(GV_BIN_DIR) + "/ProjectOriginal/bell.sde.r1", 1);
  parts.waves->Play("", 0);
}

// Without the module's parts the players keep their file and report
// nothing, and the waves play nothing; neither fails.
TEST_F(MediaSource, WithoutThePartsEverythingIsSilent) {
  SetMediaPartsSource([] { return MediaParts{}; });
  auto player = ModuleMediaPlayers().Create(nullptr);
  bool reported = false;
  player->onOpenComplete = [&] { reported = true; };
  player->onError = [&](std::int16_t, const std::string&) { reported = true; };
  const std::string music = std::string(GV_BIN_DIR) + "/System/gorvegop.rs";
  player->SetFileName(music);
  EXPECT_EQ(player->FileName(), music);
  EXPECT_FALSE(WaitFor([&] { return reported; }, 300));
  ModuleWaves().Play(std::string(GV_BIN_DIR) + "/ProjectOriginal/bell.sde.r1", 1);
  ModuleWaves().Play("", 0);
}

// The programs reach the media framework only through the module, so its
// libraries cost their start nothing.
TEST(MediaModule, TheProgramsDoNotLinkTheMediaFramework) {
  for (const char* program : {"GvEngine", "GvDesign"}) {
    SCOPED_TRACE(program);
    const std::string section = DynamicSection(std::string(GV_BIN_DIR) + "/" + program);
    if (section.empty()) GTEST_SKIP() << "readelf is not here";
    EXPECT_NE(section.find("libQt6Widgets"), std::string::npos);
    EXPECT_EQ(section.find("libQt6Multimedia"), std::string::npos);
  }
}

// A window makes its players as it is built; the parts are fetched when a
// player is first given a file, and what the player reports reaches the
// handlers it has then.
TEST_F(MediaSource, APlayerFetchesThePartsWhenFirstGivenAFile) {
  static int asked = 0;
  asked = 0;
  SetMediaPartsSource([] {
    ++asked;
    return LinkedMediaParts();
  });
  auto player = ModuleMediaPlayers().Create(nullptr);
  player->SetPlayCount(0);
  player->SetFileName("");
  player->Run();
  EXPECT_EQ(asked, 0);
  EXPECT_EQ(player->CurrentState(), MediaState::Stopped);

  std::string seen;
  player->onOpenComplete = [&] { seen += "open "; };
  player->onStateChange = [&](MediaState, MediaState to) { seen += to == MediaState::Running ? "running " : "other "; };
  player->onError = [&](std::int16_t code, const std::string&) { seen += "error " + std::to_string(code) + " "; };
  const std::string music = std::string(GV_BIN_DIR) + "/System/gorvegop.rs";
  player->SetFileName(music);
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(player->FileName(), music);
  EXPECT_EQ(player->PlayCount(), 0);
  ASSERT_TRUE(WaitFor([&] { return !seen.empty(); }));
  EXPECT_EQ(seen, "open ");
  player->Run();
  EXPECT_TRUE(WaitFor([&] { return seen == "open running "; })) << seen;
  player->SetFileName("");
  EXPECT_EQ(asked, 1) << "fetched once";
}

// Nor do they load the module before their first window is drawn: the
// player's windows make their players as they are built, and the title
// music is asked for once the logo is on the screen.
TEST(MediaModule, TheProgramsDrawTheirFirstWindowWithoutTheModule) {
  for (const char* program : {"GvEngine", "GvDesign"}) {
    SCOPED_TRACE(program);
    const QString path = QString::fromStdString(std::string(GV_BIN_DIR) + "/" + program);
    if (!QFileInfo::exists(path)) GTEST_SKIP() << "the programs are not built";
    QTemporaryDir settings;
    QProcess run;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("GV_EXIT_AFTER_FIRST_PAINT", "1");
    env.insert("GV_REGISTRY_FILE", settings.filePath("settings.ini"));
    env.insert("XDG_CONFIG_HOME", settings.path());
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("LD_DEBUG", "files");
    run.setProcessEnvironment(env);
    run.start(path, {});
    ASSERT_TRUE(run.waitForFinished(60000));
    EXPECT_EQ(run.exitCode(), 0);
    const QString loaded = QString::fromLocal8Bit(run.readAllStandardError());
    EXPECT_TRUE(loaded.contains("libQt6Widgets")) << "the loader's list was not seen";
    EXPECT_FALSE(loaded.contains(kMediaModuleFile));
    EXPECT_FALSE(loaded.contains("libQt6Multimedia"));
  }
}
