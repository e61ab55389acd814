// The designer's pages on battle pictures and on a first scenario, shown in
// a text browser as a help window would show them: every picture they name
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

TEST(HelpPagesRender, TheBattlePictureAndFirstScenarioPagesShowWholeWithTheirPictures) {
  struct Page {
    const char* file;
    const char* heading;
    const char* screen;
  };
  const Page pages[] = {{"battle-pictures.html", "전투 그림과 공통 팔레트", "help-battle-pictures"},
                        {"first-scenario.html", "처음 만드는 시나리오", "help-first-scenario"},
                        {"index.html", "Vantorra 만들기 도움말", "help-designer-index"}};
  const fs::path book = fs::path(GV_BIN_DIR) / kHelpFolder / "gvdesign";
  for (const Page& page : pages) {
    SCOPED_TRACE(page.file);
    const fs::path path = book / page.file;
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
    EXPECT_GT(height, 600);
    browser.resize(760, height + 24);
    EXPECT_FALSE(gvtest::SaveScreen(&browser, page.screen).empty());
  }
}
