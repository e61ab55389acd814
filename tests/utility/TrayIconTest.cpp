// The tray icon control: one icon while shown, its tip cut for the
// notification area, mouse messages turned into events. The offscreen
// platform has no notification area, which the control must bear.
#include <QSignalSpy>
#include <QSystemTrayIcon>

#include "UtilityFixture.h"
#include "utility/UtilityArt.h"
#include "utility/ctlSystemTray.h"

using namespace gv;
using namespace gvtest;

// Before SetInTray the control owns no QSystemTrayIcon child. It already has its default tip and a
// non-null icon.
TEST(ctlSystemTray, ShowsOneIconWhileInTheTray) {
  ctlSystemTray tray;
  EXPECT_FALSE(tray.InTray());
  EXPECT_EQ(tray.TrayTip(), "SystemTray Control");
  EXPECT_FALSE(tray.TrayIcon().isNull());
  EXPECT_EQ(tray.findChildren<QSystemTrayIcon*>().size(), 0);

  tray.SetInTray(true);
  // SetInTray(true) is called twice to show the call adds nothing when already shown: the child
  // count below stays at one.
  tray.SetInTray(true);
  EXPECT_TRUE(tray.InTray());
  EXPECT_TRUE(tray.Added());
  EXPECT_EQ(tray.findChildren<QSystemTrayIcon*>().size(), 1);

  // Leaving the tray destroys the child icon rather than hiding it, so the count drops back to
  // zero.
  tray.SetInTray(false);
  EXPECT_FALSE(tray.Added());
  EXPECT_EQ(tray.findChildren<QSystemTrayIcon*>().size(), 0);
  tray.SetInTray(true);
  // Destroyed while shown: the icon goes with it.
}

TEST(ctlSystemTray, TakesOnlyAnIconAndCutsTheTipForTheArea) {
  ctlSystemTray tray;
  QIcon before = tray.TrayIcon();
  // A null icon is refused, so the cache key stays that of the icon held before.
  tray.SetTrayIcon(QIcon());
  EXPECT_EQ(tray.TrayIcon().cacheKey(), before.cacheKey());
  QIcon other = RegistProgramIcon();
  tray.SetInTray(true);
  tray.SetTrayIcon(other);
  EXPECT_EQ(tray.TrayIcon().cacheKey(), other.cacheKey());
  // An icon set while in the tray also reaches the live QSystemTrayIcon child.
  EXPECT_EQ(tray.findChild<QSystemTrayIcon*>()->icon().cacheKey(), other.cacheKey());

  std::string tip;
  // The character is repeated 70 times. TrayTip keeps all 70, while ShellTip is cut to 64
  // characters, counted as QString units rather than UTF-8 bytes.
  for (int i = 0; i < 70; ++i) tip += "あ";
  tray.SetTrayTip(tip);
  EXPECT_EQ(tray.TrayTip(), tip);
  EXPECT_EQ(QString::fromStdString(tray.ShellTip()).size(), 64);
  EXPECT_EQ(tray.findChild<QSystemTrayIcon*>()->toolTip().toStdString(), tray.ShellTip());
  // A tip under the limit passes to ShellTip unchanged.
  tray.SetTrayTip("short");
  EXPECT_EQ(tray.ShellTip(), "short");
}

TEST(ctlSystemTray, TurnsMouseMessagesIntoEvents) {
  ctlSystemTray tray;
  QSignalSpy move(&tray, &ctlSystemTray::MouseMove);
  QSignalSpy down(&tray, &ctlSystemTray::MouseDown);
  QSignalSpy up(&tray, &ctlSystemTray::MouseUp);
  QSignalSpy dbl(&tray, &ctlSystemTray::MouseDblClick);
  auto counts = [&] { return std::vector<qsizetype>{move.count(), down.count(), up.count(), dbl.count()}; };

  // Sent before SetInTray, any message is dropped.
  tray.TrayMouseEvent(513, 0);
  EXPECT_EQ(counts(), (std::vector<qsizetype>{0, 0, 0, 0})) << "no events before the icon is added";

  tray.SetInTray(true);
  struct Case {
    std::int32_t message;
    QSignalSpy* spy;
    int button;  // 0: the event has none
  };
  // Each message from 512 to 518 maps to one signal. Down, up and double click carry a button of 1
  // or 2 as their second argument; move carries no button.
  const Case cases[] = {{512, &move, 0}, {513, &down, 1}, {514, &up, 1}, {515, &dbl, 1},
                        {516, &down, 2}, {517, &up, 2},   {518, &dbl, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    int before = static_cast<int>(c.spy->count());
    tray.TrayMouseEvent(c.message, 7);
    ASSERT_EQ(c.spy->count(), before + 1);
    // The second argument of TrayMouseEvent, 7 here, comes back as each signal's first argument.
    EXPECT_EQ(c.spy->last().at(0).toInt(), 7);
    if (c.button) {
      EXPECT_EQ(c.spy->last().at(1).value<std::int16_t>(), c.button);
    }
  }
  auto seen = counts();
  // Values outside 512 to 518, zero included, raise no signal.
  for (std::int32_t middle : {519, 520, 521, 0, 1125}) tray.TrayMouseEvent(middle, 0);
  EXPECT_EQ(counts(), seen) << "other messages raise nothing";
}

TEST(ctlSystemTray, KeepsItsSize) {
  ctlSystemTray tray;
  // The size stays 34 x 34, and a resize afterwards has no effect.
  EXPECT_EQ(tray.size(), QSize(34, 34));
  tray.resize(100, 20);
  EXPECT_EQ(tray.size(), QSize(34, 34));
  tray.show();
  // A non-null grab shows the widget paints on the offscreen platform.
  EXPECT_FALSE(tray.grab().isNull());
}
