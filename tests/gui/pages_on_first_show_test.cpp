// SPDX-License-Identifier: GPL-3.0-or-later
// The one way the dialogs build a page's controls when it is first shown:
// by a click on its tab, once, never a page the dialog built itself, and all
// of them for OK.

#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <vector>

#include "widgets/pages_on_first_show.h"

class PagesOnFirstShowTest : public QObject {
    Q_OBJECT

private:
    struct Notebook {
        QTabWidget tabs;
        std::vector<int> builds;
        PagesOnFirstShow* pages = nullptr;
        Notebook()
        {
            for (int page = 0; page < 3; ++page)
                tabs.addTab(new QWidget, QStringLiteral("Page %1").arg(page + 1));
            pages = new PagesOnFirstShow(&tabs, [this](int page) { builds.push_back(page); });
            pages->MarkBuilt(0);
            tabs.show();
            QVERIFY(QTest::qWaitForWindowExposed(&tabs));
        }
        void ClickTab(int page)
        {
            QTest::mouseClick(tabs.tabBar(), Qt::LeftButton, {}, tabs.tabBar()->tabRect(page).center());
        }
    };

private slots:
    void aPageIsBuiltOnceWhenItsTabIsFirstClicked()
    {
        Notebook n;
        QVERIFY(n.builds.empty());
        n.ClickTab(2);
        QCOMPARE(n.builds, std::vector<int>{2});
        QVERIFY(n.pages->IsBuilt(2));
        QVERIFY(!n.pages->IsBuilt(1));
        n.ClickTab(0);
        n.ClickTab(2);
        QCOMPARE(n.builds, std::vector<int>{2});  // neither the page built whole nor a second time
    }

    void okBuildsEveryPageNotBuiltYet()
    {
        Notebook n;
        n.ClickTab(1);
        n.pages->BuildAll();
        QCOMPARE(n.builds, (std::vector<int>{1, 2}));
        n.pages->BuildAll();
        QCOMPARE(n.builds, (std::vector<int>{1, 2}));
        for (int page = 0; page < 3; ++page)
            QVERIFY(n.pages->IsBuilt(page));
    }

    void noScreenReaderBuildsNothingAhead()
    {
        Notebook n;
        n.pages->BuildAllForScreenReader();
        QVERIFY(n.builds.empty());
    }
};

QTEST_MAIN(PagesOnFirstShowTest)
#include "pages_on_first_show_test.moc"
