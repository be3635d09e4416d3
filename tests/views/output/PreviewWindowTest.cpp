/*
 * Drives the print preview as a user would, while its modal loop runs. A test chooses a view and
 * paper, then hands WithPreview a piece of work that clicks buttons, reads the page text and
 * compares grabbed images of the sheets. The work has to close the window itself, and the value
 * that Exec then returns tells the test how it was closed.
 */
#include "views/output/PreviewWindow.h"

#include "tests/views/output/OutputTest.h"
#include "views/output/PreviewPages.h"

#include <QAbstractButton>
#include <QLabel>

namespace {

class Preview : public OutputTest {
protected:
    int WithPreview(const std::function<void()>& work)
    {
        const std::unique_ptr<TPrintout> printout = Container.GetPrintout();
        PreviewWindow window(&Container, Printer, *printout);
        // The window lives on this stack, so Window and Pages() may be used only inside work.
        Window = &window;
        int result = -1;
        WithModal([&] { result = window.Exec(); }, [&](QWidget&) { work(); });
        return result;
    }

    // The page text, between "<" and ">" where Previous and Next are enabled.
    QString Bar() const
    {
        return (Child(*Window, "previousButton").isEnabled() ? "<" : "") + Child<QLabel>(*Window, "pageText").text()
               + (Child(*Window, "nextButton").isEnabled() ? ">" : "");
    }

    PreviewPages& Pages() const { return static_cast<PreviewPages&>(Child(*Window, "pages")); }
    QImage Sheet(int pane) const { return Pages().grab(Pages().PaneRect(pane)).toImage(); }

    PreviewWindow* Window = nullptr;
};

} // namespace

TEST_F(Preview, PagesBothWaysThroughAllPagesOneOrTwoAtATime)
{
    Open(Jobs(130));
    Show(ViewKind::Timeline, {900, 500});
    ChoosePaper(QPageLayout::Portrait);
    const int result = WithPreview([&] {
        EXPECT_EQ(Window->geometry(), Container.rect());
        EXPECT_EQ(Bar(), "Page 1>");
        const QImage first = Sheet(0);

        // The 130 jobs fill three pages. From page 3, two panes step back to 2 - 3, since there is
        // no page 4 to pair it with, and one pane keeps the left page, 2.
        const struct {
            const char* Button;
            const char* Bar;
        } steps[] = {
            {"Next page", "<Page 2>"},        {"Next page", "<Page 3"},     {"Two pages", "<Page 2 - 3"},
            {"Previous page", "Page 1 - 2>"}, {"Next page", "<Page 2 - 3"}, {"One page", "<Page 2>"},
        };
        for (const auto& [button, bar] : steps) {
            ClickButton(*Window, button);
            EXPECT_EQ(Bar(), bar);
        }
        EXPECT_NE(Sheet(0), first);

        // As when an alarm goes off.
        Container.RefreshViews();
        // The printout was made before the preview opened, so page 1 still has to look as it did
        // before the views were laid out again.
        ClickButton(*Window, "Previous page");
        EXPECT_EQ(Sheet(0), first);
        ClickButton(*Window, "Done");
    });
    EXPECT_EQ(result, PreviewWindow::Done);
}

TEST_F(Preview, TwoPagesNeedUprightPaperAndAlwaysFitTheWindow)
{
    Show(ViewKind::Monthly, {500, 700});
    ChoosePaper(QPageLayout::Portrait);
    const int result = WithPreview([&] {
        ClickButton(*Window, "Two pages");
        EXPECT_EQ(Bar(), "Page 1");
        EXPECT_TRUE(Pages().rect().contains(Pages().PaneRect(1)));
        // Filling a copy of the grab keeps its size and format, so the comparison turns on the
        // pixels alone.
        QImage blank = Sheet(1);
        blank.fill(Qt::white);
        EXPECT_EQ(Sheet(1), blank);
        EXPECT_NE(Sheet(0), blank);
        Press(Qt::Key_P, Qt::ControlModifier);
    });
    EXPECT_EQ(result, PreviewWindow::PrintRequested);

    ChoosePaper(QPageLayout::Landscape);
    WithPreview([&] {
        EXPECT_FALSE(Child(*Window, "twoPagesButton").isEnabled());
        Press(Qt::Key_Escape);
    });
}
