// Help pages a reader follows step by step (battle pictures, a first
// scenario, the wizards, the checks, saving and the play data), shown in a
// text browser as a help window would show them: every picture they name
// loads, their headings are there, and each is saved as a PNG to look at.
#include <gtest/gtest.h>

#include <QImage>
#include <QPixmap>
#include <QVariant>
#include <QTextBrowser>
#include <QTextDocument>
#include <QUrl>
#include <filesystem>
#include <regex>
#include <string>

#include "common/HelpLinks.h"
#include "support/Screens.h"
#include "support/TempDir.h"

using namespace gv;
namespace fs = std::filesystem;

TEST(HelpPagesRender, ThePagesShowWholeWithTheirPictures) {
  struct Page {
    const char* book;
    const char* file;
    const char* heading;
    const char* screen;
    int leastHeight;  // pixels of text at the window's width
  };
  const Page pages[] = {
      {"gvdesign", "battle-pictures.html", "전투 그림과 공통 팔레트", "help-battle-pictures", 600},
      {"gvdesign", "first-scenario.html", "처음 만드는 시나리오", "help-first-scenario", 600},
      {"gvdesign", "index.html", "Vantorra 만들기 도움말", "help-designer-index", 600},
      {"gvdesign", "wiz-characters.html", "유닛, 클래스, 적 팀, 전략", "help-wiz-characters", 600},
      {"gvdesign", "wiz-items.html", "이펙트 (*.efc)", "help-wiz-items", 600},
      {"gvdesign", "wiz-stages.html", "대사 스테이지 (*.stp)", "help-wiz-stages", 600},
      {"gvdesign", "wiz-battle.html", "필드 뷰와 편집", "help-wiz-battle", 600},
      {"gvdesign", "wizards.html", "윈도우의 구성", "help-wizards", 300},
      {"gvdesign", "check.html", "진행 체크", "help-check", 300},
      {"gvdesign", "story.html", "장면 격자", "help-story", 600},
      {"gvengine", "select.html", "플레이 데이터", "help-player-select", 300},
      {"gvengine", "town.html", "거리", "help-player-town", 300},
      {"gvengine", "keys.html", "키와 마우스", "help-player-keys", 300},
  };
  for (const Page& page : pages) {
    SCOPED_TRACE(page.file);
    const fs::path path = fs::path(GV_BIN_DIR) / kHelpFolder / page.book / page.file;
    ASSERT_TRUE(fs::is_regular_file(path));
    QTextBrowser browser;
    browser.resize(760, 900);
    browser.setSource(QUrl::fromLocalFile(QString::fromStdString(path.string())));
    const QString text = browser.document()->toPlainText();
    EXPECT_TRUE(text.contains(QString::fromUtf8(page.heading)));
    // Every picture the page names is found and decoded.
    const std::string html = gvtest::TempDir::Read(path.string());
    static const std::regex kImage(R"re(<img\s[^>]*src="([^"]+)")re");
    for (auto it = std::sregex_iterator(html.begin(), html.end(), kImage); it != std::sregex_iterator(); ++it) {
      const QUrl url = browser.source().resolved(QUrl(QString::fromStdString((*it)[1].str())));
      const QVariant resource = browser.document()->resource(QTextDocument::ImageResource, url);
      QImage image;
      if (resource.canConvert<QByteArray>() && resource.typeId() == QMetaType::QByteArray)
        image.loadFromData(resource.toByteArray());
      else if (resource.typeId() == QMetaType::QPixmap)
        image = resource.value<QPixmap>().toImage();
      else
        image = resource.value<QImage>();
      EXPECT_FALSE(image.isNull()) << (*it)[1].str();
    }
    // The whole page, as tall as its text runs at the window's width.
    browser.show();
    browser.document()->setTextWidth(browser.viewport()->width());
    const int height = static_cast<int>(browser.document()->size().height());
    EXPECT_GT(height, page.leastHeight);
    browser.resize(760, height + 24);
    EXPECT_FALSE(gvtest::SaveScreen(&browser, page.screen).empty());
  }
}
