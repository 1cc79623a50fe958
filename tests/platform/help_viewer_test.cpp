/*
 * Tests two help viewers: a scripted one that records every show request, and the Qt one that
 * opens an HTML help file in a text browser scrolled to the topic of a context. The Qt tests find
 * the browser by searching the visible top-level windows. They read the first block at the top of
 * the view only after pending events are processed, so layout and scrolling have taken effect.
 * Successive show calls within one Qt test go to the same fixture viewer.
 */
#include "dialogs/scripted_help_viewer.h"
#include "qt/qt_help_viewer.h"
#include "support/temp_dir.h"

#include <QApplication>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextBrowser>

#include <gtest/gtest.h>

namespace morvo {
namespace {

TEST(ScriptedHelpViewer, KeepsEachRequest)
{
    ScriptedHelpViewer viewer;
    viewer.show("Morvo.html", 100);
    viewer.show("/opt/inny.html", 0);
    using Request = ScriptedHelpViewer::Request;
    // Requests are kept in call order as name and context pairs, with relative and absolute names
    // and context 0 left as given.
    EXPECT_EQ(viewer.shown(), (std::vector<Request>{{"Morvo.html", 100}, {"/opt/inny.html", 0}}));
}

// A page long enough to scroll, with the topic of context 7 far down.
std::string longPage()
{
    std::string page = "<html><head><title>Strona pomocy</title></head><body><h1>Początek</h1>";
    // 120 paragraphs before the heading push it far below the first screen, and 120 after it leave
    // enough text below for the view to scroll the heading to the top.
    for (int i = 0; i < 120; ++i) page += "<p>Akapit " + std::to_string(i) + "</p>";
    // Context 7 is expected to land on this anchor; the test for context 3 relies on the page
    // having no matching anchor.
    page += "<h2><a name=\"context-7\"></a>Temat siedem</h2>";
    for (int i = 0; i < 120; ++i) page += "<p>Dalej " + std::to_string(i) + "</p>";
    return page + "</body></html>";
}

class QtHelpViewerTest : public ::testing::Test {
protected:
    QTextBrowser* browser() const
    {
        // Only a visible window counts, so a browser in a hidden window is skipped; the first
        // match is returned.
        for (QWidget* window : QApplication::topLevelWidgets())
            if (auto* found = window->findChild<QTextBrowser*>(); found && window->isVisible())
                return found;
        return nullptr;
    }
    // The text of the first block shown at the top of the view.
    std::string topBlock() const
    {
        // Without this the scroll done by show may not be laid out yet, and the point just inside
        // the top-left corner would still hit the old first block.
        QApplication::processEvents();
        return browser()->cursorForPosition(QPoint(10, 10)).block().text().toStdString();
    }

    test::TempDir dir;
    QtHelpViewer viewer;
};

TEST_F(QtHelpViewerTest, OpensThePageAtTheTopicOfTheContext)
{
    test::writeBytes(dir / "pomoc.html", longPage());
    viewer.show(dir / "pomoc.html", 7);
    ASSERT_NE(browser(), nullptr);
    EXPECT_EQ(topBlock(), "Temat siedem");
    // The window title is expected to come from the page's title element.
    EXPECT_EQ(browser()->window()->windowTitle().toStdString(), "Strona pomocy");

    // a context the page has no topic for shows the page from its top
    viewer.show(dir / "pomoc.html", 3);
    // The view must go back to the top rather than stay at the previous topic's position.
    EXPECT_EQ(browser()->verticalScrollBar()->value(), 0);
    EXPECT_EQ(topBlock(), "Początek");
}

TEST_F(QtHelpViewerTest, SaysSoWhenThePageCannotBeOpenedAndShowsItOnceItIsBack)
{
    test::writeBytes(dir / "pomoc.html", longPage());
    viewer.show(dir / "pomoc.html", 7);
    std::filesystem::remove(dir / "pomoc.html");
    // After the file is removed, the browser must show an error text instead of keeping the old
    // page.
    viewer.show(dir / "pomoc.html", 7);
    ASSERT_NE(browser(), nullptr);
    EXPECT_NE(browser()->toPlainText().toStdString().find("Nie można otworzyć pliku pomocy"),
              std::string::npos);

    test::writeBytes(dir / "pomoc.html", longPage());
    // The earlier failure is not remembered: the same request opens the restored file at its topic
    // again.
    viewer.show(dir / "pomoc.html", 7);
    EXPECT_EQ(topBlock(), "Temat siedem");
}

}  // namespace
}  // namespace morvo
