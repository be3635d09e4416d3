/*
 * Moves the mouse over a tool bar and menus and checks the hints that the status bar and the
 * balloon give. The status text comes at once, while the balloon waits unless the pointer comes
 * straight from another button. The fixture shows a main window with two buttons, a separator and
 * a third button, and mouse events for the bar go to that window as a whole.
 */
#include "app/bars/BalloonWindow.h"
#include "app/bars/TipControlBar.h"
#include "app/bars/TipStatusBar.h"
#include "platform/ui/Placement.h"
#include "tests/support/ui/Widgets.h"
#include "tests/support/views/RecordingHost.h"

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QTest>

namespace {

// Each item is called "Item", so texts such as "New" in the tests must come from the command
// number in its data.
QAction* AddCommand(QWidget& holder, Command command)
{
    QAction* action = holder.addAction("Item");
    action->setData(static_cast<int>(command));
    return action;
}

class TipBars : public testing::Test {
protected:
    TipBars()
    {
        Frame.setStatusBar(&Status);
        Frame.addToolBar(&Bar);
        Frame.resize(400, 200);
        Status.SetStatusText("Ready");
        ShowAndActivate(Frame);
    }

    QPoint PlaceOf(QAction* action) const { return Bar.mapTo(&Frame, Bar.actionGeometry(action).center()); }
    void PointAt(QAction* action) { QTest::mouseMove(Frame.windowHandle(), PlaceOf(action)); }
    void Click(QAction* action) { QTest::mouseClick(Frame.windowHandle(), Qt::LeftButton, {}, PlaceOf(action)); }

    // The order matters, as later members are built from those above them. Destruction runs the
    // other way, so the bars leave Frame before it deletes the children it still has.
    RecordingHost Host;
    QMainWindow Frame;
    BalloonWindow Balloon{&Frame};
    TipStatusBar Status{Balloon, Host, &Frame};
    TipControlBar Bar{Status, Balloon, &Frame};
    QAction* New = AddCommand(Bar, Command::FileNew);
    QAction* Open = AddCommand(Bar, Command::FileOpen);
    QAction* Gap = Bar.addSeparator();
    QAction* Save = AddCommand(Bar, Command::FileSave);
};

} // namespace

TEST_F(TipBars, TheBalloonWaitsUnlessThePointerComesStraightFromAnotherButton)
{
    PointAt(New);
    EXPECT_EQ(Status.ShownText(), "Creates a new Dayloom file");
    EXPECT_FALSE(Balloon.isVisible());
    EXPECT_TRUE(QTest::qWaitFor([&] { return Balloon.isVisible(); }));
    EXPECT_EQ(Balloon.Text(), "New");

    PointAt(Open);
    EXPECT_TRUE(Balloon.isVisible());
    EXPECT_EQ(Balloon.Text(), "Open");

    // The separator breaks the way from button to button, so Save has to wait for its balloon
    // again.
    PointAt(Gap);
    EXPECT_FALSE(Balloon.isVisible());
    EXPECT_EQ(Status.ShownText(), "Ready");

    PointAt(Save);
    EXPECT_FALSE(Balloon.isVisible());
    QTest::mouseMove(Frame.windowHandle(), Frame.rect().center());
    EXPECT_EQ(Balloon.Text(), "");
    EXPECT_EQ(Status.ShownText(), "Ready");
}

TEST_F(TipBars, OnlyAClickOnAnEnabledButtonHidesTheBalloon)
{
    // A disabled button still has its balloon, and a click on it leaves the balloon up.
    Open->setEnabled(false);
    PointAt(New);
    PointAt(Open);
    Click(Open);
    EXPECT_TRUE(Balloon.isVisible());

    PointAt(New);
    Click(New);
    EXPECT_FALSE(Balloon.isVisible());
}

TEST_F(TipBars, WithoutBalloonHelpTheStatusTextStillComes)
{
    Bar.BalloonEnabled = false;
    PointAt(New);
    PointAt(Open);
    EXPECT_EQ(Status.ShownText(), "Opens a Dayloom file");
    EXPECT_FALSE(Balloon.isVisible());
}

TEST_F(TipBars, AMenuShowsHintsWithoutABalloonUntilItCloses)
{
    QMenu& menu = *Frame.menuBar()->addMenu("File");
    QAction* save = AddCommand(menu, Command::FileSave);
    QAction* print = AddCommand(menu, Command::FilePrint);
    print->setEnabled(false);
    Status.TrackMenu(menu);
    // A menu bar that was ever too narrow keeps its menus in an overflow menu too. That makes no submenus of them.
    QMenu overflow;
    overflow.addMenu(&menu);

    menu.popup(Frame.pos());
    menu.setActiveAction(save);
    EXPECT_EQ(Status.ShownText(), "Saves the current Dayloom file");
    EXPECT_EQ(Balloon.Text(), "");

    QTest::mouseMove(menu.windowHandle(), menu.actionGeometry(print).center());
    EXPECT_EQ(Status.ShownText(), "Print a currently displayed view");

    menu.close();
    EXPECT_EQ(Status.ShownText(), "Ready");
}

// Where a menu does not take the pointer, as on Wayland, nothing tells the tool bar that the pointer has left it.
class PointerStaysOnTheBar : public QObject {
public:
    // Returning true swallows the event, and does so for the whole application once the filter
    // sits on qApp.
    bool eventFilter(QObject*, QEvent* event) override { return event->type() == QEvent::Leave; }
};

TEST_F(TipBars, AMenuThatOpensHidesTheBalloon)
{
    PointerStaysOnTheBar wayland;
    qApp->installEventFilter(&wayland);
    QMenu& menu = *Frame.menuBar()->addMenu("View");
    AddCommand(menu, Command::ViewMonthly);
    // In the first round the balloon is still waiting when the menu opens, in the second it is
    // already up.
    for (const bool isShown : {false, true}) {
        PointAt(isShown ? New : Gap);
        PointAt(Open); // Straight from another button, the balloon comes at once; else it is on its way.
        EXPECT_EQ(Balloon.isVisible(), isShown);

        menu.popup(Frame.geometry().center());
        // Gives a waiting balloon the time to come up after all. The check has force only while
        // the balloon's delay is under 500 ms.
        QTest::qWait(500);
        EXPECT_FALSE(Balloon.isVisible()) << isShown;
        menu.close();
        QTest::mouseMove(Frame.windowHandle(), Frame.rect().center());
    }
}

TEST_F(TipBars, NoStatusTextChangesTheSizeOfTheBar)
{
    const QSize before = Status.minimumSizeHint();
    // Markup, a line break and 500 wide letters could each make a label larger if its text set its
    // size.
    Status.SetStatusText("<h1>Lunch</h1>\r\n" + QString(500, 'W'));
    QCoreApplication::processEvents();
    EXPECT_EQ(Status.minimumSizeHint(), before);
}

TEST_F(TipBars, TheBalloonHangsUnderThePointerAndStaysOnTheScreen)
{
    const auto placeFor = [&](QPoint pointer) {
        QCursor::setPos(pointer);
        Balloon.SetText("Print preview");
        Balloon.ShowNow();
        return Balloon.geometry();
    };
    const QRect screen = ScreenAreaAt({});
    // The balloon hangs 2 to the left of the pointer and 22 below it. At x = 0 that would give -2,
    // so it is moved in to 2. In the far corner its right edge stops 2 short of the screen's, and
    // its top lies 20 above the pointer.
    EXPECT_EQ(placeFor({100, 300}).topLeft(), QPoint(98, 322));
    EXPECT_EQ(placeFor({0, 300}).left(), 2);
    EXPECT_EQ(placeFor(screen.bottomRight()).topRight(), screen.bottomRight() - QPoint(2, 20));
}
