// The tabs of the character wizards and the row of sub-page buttons on their
// sub-page tab: each set has one button down at a time, whatever was clicked
// in the other set before.
#include <algorithm>
#include <functional>

#include "designer/wizards/WizardFixture.h"
#include "designer/wizards/characters/frmWizJob.h"
#include "designer/wizards/characters/frmWizTeam.h"
#include "designer/wizards/characters/frmWizUnit.h"

using namespace gv;
using namespace gvtest;

namespace {

using TabSets = WizardTest;

// The names of the window's buttons of a set that the user can reach.
QStringList Reachable(WizardFrame* w, const std::vector<QPushButton*>& set) {
  QStringList names;
  for (QPushButton* b : set)
    if (b->isVisibleTo(w)) names << b->objectName();
  return names;
}

QStringList Reversed(QStringList names) {
  std::reverse(names.begin(), names.end());
  return names;
}

}  // namespace

TEST_F(TabSets, EachWizardsTabsAndSubPagesHaveOneButtonDownAtATime) {
  struct Case {
    const char* wizard;
    std::function<WizardFrame*()> make;
  };
  const Case cases[] = {
      {"unit", [this] { return Make<frmWizUnit>(); }},
      {"class", [this] { return Make<frmWizJob>(); }},
      {"enemy team", [this] { return Make<frmWizTeam>(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.wizard);
    WizardFrame* w = c.make();
    ASSERT_GE(w->Kind().subPageTab, 0);
    const QStringList tabs = Reachable(w, w->optProperty);
    ASSERT_GE(tabs.size(), 2);
    const QString subTab = QString("optProperty_%1").arg(w->Kind().subPageTab);
    Click(w, subTab);
    const QStringList pages = Reachable(w, w->optSubPage);
    ASSERT_GE(pages.size(), 2);
    ExpectOneDownAtATime(w, tabs + Reversed(tabs), pages);
    Click(w, subTab);
    ExpectOneDownAtATime(w, pages + Reversed(pages), tabs);
    // Leaving the sub-page tab and coming back shows one tab and one sub-page down.
    for (const QString& tab : tabs) {
      Click(w, tab);
      Click(w, subTab);
      int tabsDown = 0, pagesDown = 0;
      for (QPushButton* b : w->optProperty) tabsDown += b->isChecked() ? 1 : 0;
      for (QPushButton* b : w->optSubPage) pagesDown += b->isChecked() ? 1 : 0;
      EXPECT_EQ(tabsDown, 1) << "back from " << tab.toStdString();
      EXPECT_EQ(pagesDown, 1) << "back from " << tab.toStdString();
    }
  }
}
