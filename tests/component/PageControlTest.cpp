// The page control and its tab strip, driven by real mouse, key and wheel events delivered by Qt:
// which page the user picks, when OnChange runs, what is shown where, and that the strip measures
// and lays out only the tabs in view however many pages there are.
#include "TPageControl.h"
#include "TTabSheet.h"
#include "TTabStrip.h"

#include <QApplication>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <QWheelEvent>
#include <gtest/gtest.h>

#include <functional>

namespace {

// A page control shown in a window of its own, with one page per caption.
struct TShownPages {
    QWidget host;
    TPageControl* pages = new TPageControl;
    int changes = 0;

    explicit TShownPages(const QStringList& captions, int width = 400) {
        for (const QString& caption : captions) AddPage(caption);
        pages->OnChange = [this] { ++changes; };
        host.resize(width, 200);
        pages->EmbedIn(&host);
        pages->SetBounds(0, 0, width, 200);
        host.show();
        QCoreApplication::processEvents();
    }
    ~TShownPages() { TComponent::Free(pages); }
    TTabSheet* AddPage(const QString& caption) {
        auto* page = new TTabSheet(pages);
        page->SetCaption(caption);
        page->SetParent(pages);
        return page;
    }
    TTabStrip* Strip() const { return pages->TabStrip(); }
    void Click(int tab, Qt::MouseButton button = Qt::LeftButton) const {
        const QRect rect = Strip()->TabRect(tab);
        ASSERT_FALSE(rect.isEmpty()) << "tab " << tab << " is out of view";
        QTest::mouseClick(Strip(), button, Qt::NoModifier, rect.center());
    }
    void Wheel(int angle) const {
        const QPointF at = Strip()->TabRect(Strip()->CurrentIndex()).center();
        QWheelEvent wheel(at, Strip()->mapToGlobal(at), QPoint(), QPoint(0, angle), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(Strip(), &wheel);
    }
    // Exactly the active page is shown, in the client area under the tabs, and the strip agrees.
    void ExpectShown(int active) const {
        QCoreApplication::processEvents(); // the page takes the client area in the next layout
        EXPECT_EQ(pages->ActivePageIndex(), active);
        EXPECT_EQ(Strip()->CurrentIndex(), active);
        for (int i = 0; i < pages->PageCount(); ++i)
            EXPECT_EQ(pages->Pages(i)->isVisible(), i == active) << "page " << i;
        if (active >= 0) {
            EXPECT_EQ(pages->ActivePage()->geometry(), pages->PageRect());
        }
        EXPECT_EQ(pages->PageRect(), QRect(0, Strip()->height(), 400, 200 - Strip()->height()));
    }
};

TEST(PageControl, TheUserPicksTabsCodeSetsPagesQuietly) {
    TShownPages p({"&Main", "New", "R&&D", "Sheet 4"});
    p.ExpectShown(0);
    EXPECT_EQ(p.Strip()->TabText(2), "R&&D");
    struct TCase {
        const char* name;
        std::function<void()> act;
        int active;
        int changes; // how many times OnChange ran
    };
    const std::vector<TCase> cases = {
        {"a click on the second tab", [&] { p.Click(1); }, 1, 1},
        {"a click on the active tab", [&] { p.Click(1); }, 1, 0},
        {"a right click picks nothing", [&] { p.Click(2, Qt::RightButton); }, 1, 0},
        {"code sets the page", [&] { p.pages->SetActivePageIndex(3); }, 3, 0},
        {"code sets the page by itself", [&] { p.pages->SetActivePage(p.pages->Pages(0)); }, 0, 0},
        {"Right on the strip", [&] { QTest::keyClick(p.Strip(), Qt::Key_Right); }, 1, 1},
        {"Left on the strip", [&] { QTest::keyClick(p.Strip(), Qt::Key_Left); }, 0, 1},
        {"Left on the first tab", [&] { QTest::keyClick(p.Strip(), Qt::Key_Left); }, 0, 0},
        {"Ctrl+Shift+Tab in a page goes round",
         [&] { QTest::keyClick(p.pages->Pages(0), Qt::Key_Backtab, Qt::ControlModifier); }, 3, 1},
        {"Ctrl+Tab in a page goes round",
         [&] { QTest::keyClick(p.pages->Pages(3), Qt::Key_Tab, Qt::ControlModifier); }, 0, 1},
        {"a wheel notch down", [&] { p.Wheel(-120); }, 1, 1},
        {"a wheel notch up", [&] { p.Wheel(120); }, 0, 1},
        {"Select, as tests click", [&] { p.Strip()->Select(2); }, 2, 1},
        {"a click on the first tab", [&] { p.Click(0); }, 0, 1},
        {"a page moved keeps the active one",
         [&] { p.pages->MovePage(p.pages->Pages(0), 2); }, 2, 0},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        p.changes = 0;
        c.act();
        EXPECT_EQ(p.changes, c.changes);
        p.ExpectShown(c.active);
    }
    EXPECT_EQ(p.pages->ActivePage()->Caption(), "&Main");
    QStringList order;
    for (int i = 0; i < p.pages->PageCount(); ++i) order << p.Strip()->TabText(i);
    EXPECT_EQ(order.join(","), "New,R&&D,&Main,Sheet 4");
}

// Alt and a caption's mnemonic pick its tab as a click does; a renamed tab takes its new one.
TEST(PageControl, MnemonicsPickTabs) {
    TShownPages p({"&Main", "New"});
    p.host.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&p.host));
    p.pages->Pages(1)->SetCaption("&Other");
    QTest::keyClick(&p.host, Qt::Key_O, Qt::AltModifier);
    EXPECT_EQ(p.changes, 1);
    p.ExpectShown(1);
    QTest::keyClick(&p.host, Qt::Key_M, Qt::AltModifier);
    EXPECT_EQ(p.changes, 2);
    p.ExpectShown(0);
}

// Thousands of pages: the strip measures the tabs it shows, keeps the active one in view,
// scrolls with its buttons, and the pages that come and go leave the right one shown.
TEST(PageControl, ThousandsOfPagesCostOnlyTheTabsInView) {
    QStringList captions;
    for (int i = 0; i < 3000; ++i) captions << QString("Sheet %1").arg(i);
    TShownPages p(captions);
    EXPECT_LT(p.Strip()->MeasuredCount(), 30);
    EXPECT_TRUE(p.Strip()->ScrollButtonsShown());
    EXPECT_TRUE(p.Strip()->ScrollRightButton()->isVisible());

    p.pages->SetActivePageIndex(2999);
    QCoreApplication::processEvents();
    const QRect last = p.Strip()->TabRect(2999);
    ASSERT_FALSE(last.isEmpty());
    EXPECT_LE(last.right(), p.Strip()->ScrollLeftButton()->x());
    EXPECT_LT(p.Strip()->MeasuredCount(), 60);
    p.ExpectShown(2999);

    const int first = p.Strip()->FirstInView();
    QTest::mouseClick(p.Strip()->ScrollLeftButton(), Qt::LeftButton);
    EXPECT_EQ(p.Strip()->FirstInView(), first - 1);
    EXPECT_EQ(p.changes, 0);
    p.Click(first - 1);
    EXPECT_EQ(p.changes, 1);
    p.ExpectShown(first - 1);

    // The active page deleted: the one after it takes its place; renamed: its tab follows.
    TComponent::Free(p.pages->ActivePage());
    p.ExpectShown(first - 1);
    EXPECT_EQ(p.pages->ActivePage()->Caption(), QString("Sheet %1").arg(first));
    p.pages->ActivePage()->SetCaption("A much longer caption than the others");
    EXPECT_EQ(p.Strip()->TabText(first - 1), "A much longer caption than the others");
    p.AddPage("Added");
    EXPECT_EQ(p.Strip()->TabText(2999), "Added");
    EXPECT_EQ(p.changes, 1);
    EXPECT_LT(p.Strip()->MeasuredCount(), 100);
}

// The strip is drawn by the style exactly as Qt's own tab bar draws the same tabs.
TEST(PageControl, TheStripLooksLikeQtsTabBar) {
    const std::vector<QStringList> cases = {
        {"&Main", "New", "R&&D"},
        {"Main", "Sheet 2", "Sheet 3", "Sheet 4", "Sheet 5", "Sheet 6", "Sheet 7", "Sheet 8",
         "Sheet 9", "Sheet 10", "Sheet 11"},
    };
    for (const QStringList& captions : cases) {
        SCOPED_TRACE(captions.join(",").toStdString());
        TShownPages p(captions);
        QTabWidget qt;
        qt.setDocumentMode(true);
        qt.setFont(p.pages->font()); // the tabs were a child of the page control, in its font
        for (const QString& caption : captions) qt.addTab(new QWidget, caption);
        qt.resize(400, 200);
        qt.show();
        QCoreApplication::processEvents();
        EXPECT_EQ(p.Strip()->height(), qt.tabBar()->height());
        EXPECT_EQ(p.pages->PageRect(), qt.currentWidget()->geometry().translated(
                                           qt.currentWidget()->parentWidget()->pos()));
        EXPECT_EQ(p.Strip()->ScrollButtonsShown(), captions.size() > 3);
        for (int i = 0; i < captions.size(); ++i)
            if (!p.Strip()->TabRect(i).isEmpty()) {
                EXPECT_EQ(p.Strip()->TabRect(i), qt.tabBar()->tabRect(i)) << i;
            }
        const QImage ours = p.Strip()->grab().toImage();
        const QImage theirs = qt.tabBar()->grab().toImage();
        EXPECT_EQ(ours, theirs);
    }
}

} // namespace
