#include "app/bars/TimeGadget.h"
#include "app/bars/TipStatusBar.h"
#include "tests/app/AppTest.h"

#include <QApplication>
#include <QEnterEvent>
#include <QTest>
#include <QTimer>
#include <QToolBar>

namespace {

class DialogsOverTheWindow : public AppTest {
protected:
    TipStatusBar& Status() const { return *App->Frame().findChild<TipStatusBar*>(); }
    bool ShowsTheClock() const { return App->Frame().findChild<TTimeGadget*>()->isVisible(); }

    // In the frame's coordinates.
    QPoint PlaceOf(Command command) const
    {
        for (const QToolBar* bar : App->Frame().findChildren<QToolBar*>()) {
            if (const QWidget* button = bar->widgetForAction(&App->Action(command)))
                return button->mapTo(&App->Frame(), button->rect().center());
        }
        ADD_FAILURE() << "No button for command " << static_cast<int>(command);
        return {};
    }

    // As the desktop reports it when a window that was over the pointer goes: with no move.
    void PointerComesBackTo(Command command) const
    {
        QWidget& button = *App->Frame().childAt(PlaceOf(command));
        const QPointF inside = button.rect().center();
        QEnterEvent enter(inside, inside, button.mapToGlobal(inside));
        QApplication::sendEvent(&button, &enter);
    }

    // Esc closes each dialog that the click opens, a hint and the dialog after it alike.
    void ClickAndEscape(QPoint place) const
    {
        QTimer escape;
        QObject::connect(&escape, &QTimer::timeout, [] {
            if (QWidget* dialog = QApplication::activeModalWidget())
                QTest::keyClick(dialog->focusWidget() ? dialog->focusWidget() : dialog, Qt::Key_Escape);
        });
        escape.start(10);
        ClickInFrame(place);
    }

    void ClickInFrame(QPoint place) const
    {
        QTest::mouseMove(App->Frame().windowHandle(), place);
        QTest::mouseClick(App->Frame().windowHandle(), Qt::LeftButton, {}, place);
    }
};

} // namespace

TEST_F(DialogsOverTheWindow, TheStatusBarShowsItsFieldsAgainAfterAButtonsDialog)
{
    const std::string hintsToo = "38";
    SetSetting("Prefs", "Settings", hintsToo);
    StartWith({});
    const QPoint aDay = App->Container().mapTo(&App->Frame(), App->Container().rect().center());
    for (const Command command :
         {Command::Search, Command::Filter, Command::AssigneeList, Command::ProgramSettings, Command::ViewWeekly}) {
        const QString hint = QString::fromUtf8(HintTextOf(&App->Action(command)).data()).section('\n', 0, 0);
        QTest::mouseMove(App->Frame().windowHandle(), PlaceOf(command));
        EXPECT_EQ(Status().ShownText(), hint);

        ClickAndEscape(PlaceOf(command));
        ShowAndActivate(App->Frame());
        PointerComesBackTo(command);
        ClickInFrame(aDay);
        EXPECT_NE(Status().ShownText(), hint);
        EXPECT_TRUE(ShowsTheClock()) << hint.toStdString();
    }
}

TEST_F(DialogsOverTheWindow, ThePrintPreviewCoversAllButTheMenuBarWhichCannotActMeanwhile)
{
    StartWith({Event("Lunch", Today(), 1300)});
    QWidget& menuBar = *App->Frame().menuWidget();
    // Its top edge hides the menu bar's last line.
    const auto covered = [&] { return App->Frame().rect().adjusted(0, menuBar.height() - 1, 0, 0); };
    Run(Command::FilePrintPreview, [&](QWidget& preview) {
        // Part of the window, where every desktop shows it.
        EXPECT_EQ(preview.window(), &App->Frame());
        EXPECT_EQ(preview.geometry(), covered());
        App->Frame().resize(App->Frame().size() - QSize(100, 50));
        EXPECT_EQ(preview.geometry(), covered());

        EXPECT_FALSE(menuBar.isEnabled());
        Press(Qt::Key_F, Qt::AltModifier);
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
        Press(Qt::Key_Escape);
    });
    EXPECT_TRUE(menuBar.isEnabled());
}

// The tool bar's Start calendar: Enter moves the view to the chosen day, which the status bar then names. A click
// beside it, on a day of the view, chooses nothing in it: the view stays, and the day clicked is the current one.
TEST_F(DialogsOverTheWindow, TheStartCalendarMovesTheViewOnlyToADayChosenInIt)
{
    StartWith({});
    const auto named = [this](DayNumber day) {
        const std::string dayOfYear = TJulianDate(day).DayOfYearText();
        return Status().ShownText().startsWith(QString::fromStdString("D: " + dayOfYear + " "));
    };
    const auto openStart = [this] {
        Run(Command::SelectStartDate);
        EXPECT_TRUE(QApplication::activePopupWidget());
        Press(Qt::Key_PageDown);
    };

    openStart();
    Press(Qt::Key_Return);
    QCoreApplication::sendPostedEvents();
    // It opens on the first day that the month shows.
    const DayNumber chosen = Date(1996, 4, 1);
    EXPECT_EQ(App->Container().GetRange()->Start, chosen);
    EXPECT_EQ(App->Container().CurrentDate(), chosen);
    EXPECT_TRUE(named(chosen)) << Status().ShownText().toStdString();

    openStart();
    const QPoint aDay = App->Container().mapTo(&App->Frame(), App->Container().rect().center());
    ClickInFrame(aDay);
    EXPECT_TRUE(QTest::qWaitFor([] { return !QApplication::activePopupWidget(); }));
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(App->Container().GetRange()->Start, chosen);
    const DayNumber clicked = App->Container().CurrentDate();
    EXPECT_GT(clicked, chosen);
    EXPECT_LE(clicked, Date(1996, 4, 30));
    EXPECT_TRUE(named(clicked)) << Status().ShownText().toStdString();
}
