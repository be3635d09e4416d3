/*
 * Works the task editor by keystrokes and clicks, as a user would, and compares what ends up in
 * the calendar with records built by hand. Enter runs one new task through an empty calendar,
 * while other tests open a calendar with given tasks and reach them by id through Given. The work
 * passed to Edit runs while the editor is open; it ends by closing the editor, and an Answer
 * replies to the question whether to save. Many expected rules and flags are raw numbers, so the
 * tests also pin the stored bits.
 */
#include "dialogs/controls/AmPmBox.h"
#include "dialogs/controls/ColorControl.h"
#include "dialogs/controls/MonthFace.h"
#include "tests/dialogs/tasks/EditorFixture.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

#include <variant>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// A Saturday, and the second one of its month; weekday rules, occurs texts and end dates below are
// worked out from that.
const DayNumber Valentine = Date(2026, 2, 14);

class TaskPages : public EditorFixture {
protected:
    // Enters a new task into an empty calendar, and returns it as it is stored, but for its id.
    TaskRecord Enter(const TaskTemplate& start, const std::function<void()>& work)
    {
        // A test may call Enter several times, so the database of the round before is let go
        // before an empty one is opened.
        DataBase.reset();
        Open({});
        Edit(start, [&] {
            work();
            Click("Close", Answer::Yes);
        });
        const std::vector<AssignedTask> stored = Stored();
        EXPECT_EQ(stored.size(), 1U);
        // With nothing stored, front() would be undefined. The blank record makes the caller's
        // comparison fail instead, after the count above has been reported.
        TaskRecord task = stored.empty() ? TaskRecord() : stored.front().Task;
        // Storing gives the task an id, which the records that callers build for comparison do not
        // have.
        task.Id = NoRecord;
        return task;
    }

    void ClickAll(const QStringList& buttons)
    {
        for (const QString& button : buttons)
            Click(button);
    }

    void PressIn(const char* field, Qt::Key key, int times = 1) const
    {
        // Press names no target, so the field must have the focus before the keys are sent.
        Child(*Editor, field).setFocus();
        for (int press = 0; press < times; ++press)
            Press(key);
    }

    QStringList OccursEntries() const
    {
        const auto& list = Child<QComboBox>(*Editor, "occurs");
        return {list.itemText(0), list.itemText(1)};
    }
};

// Works on a copy and replaces the flags as a whole: without a third argument, flags that the task
// already had become 0.
TaskRecord With(TaskRecord task, RecurrenceRule rule, uint32_t flags = 0)
{
    task.Recurrence = rule;
    task.Flags = flags;
    return task;
}

} // namespace

TEST_F(TaskPages, ADescriptionAndEnterMakeAnEventOfTheProposals)
{
    Open({});
    // The template counts time in steps of five minutes: 6 is 30 minutes past midnight, and 150 is
    // 750 minutes, or 12:30 in the afternoon. The record holds hours times 100 plus minutes, hence
    // 30 and 1230 below.
    Edit({.StartDate = Valentine, .StartTime = 6, .EndTime = 150, .Assignee = "Ann"}, [&] {
        EXPECT_EQ(TextOf("startTime"), "00:30");
        EXPECT_EQ(TextOf("endTime"), "12:30");
        EXPECT_TRUE(Child<TAmPmBox>(*Editor, "endPm").IsPm());
        Type("Vigil");
        // Press takes no answer as Click does, so the reply to the save question is queued before
        // Return closes the editor.
        User.Answers = {Answer::Yes};
        Press(Qt::Key_Return);
    });

    TaskRecord expected = Event("Vigil", Valentine, 30, 1230);
    expected.Id = 1;
    EXPECT_EQ(Stored().at(0).Task, expected);
    EXPECT_EQ(Stored().at(0).Assignee, "Ann");
}

TEST_F(TaskPages, EveryFieldOfAnEventIsStored)
{
    const TaskRecord task = Enter({.Kind = TaskKind::Event}, [&] {
        Type("Café €");
        Fill("date", "021426");
        Fill("priorNotice", "365");
        ClickAll({"Alarm", "Key Event"});
        Child<TColorControl>(*Editor, "color").SetIndex(47);
        Fill("startTime", "830");
        Fill("endTime", "1:15");
        PressIn("endPm", Qt::Key_Space);
        Fill("notes", "One");
        // In the notes Return breaks the line instead of closing the editor, and the break is
        // stored as a carriage return and a line feed.
        Press(Qt::Key_Return);
        Type("Two");
    });

    // Text is stored in Windows-1252, where é is E9 and the euro sign 80. The flags join the two
    // boxes, 0x1800, with the color index 47 in the low bits. 1:15 with the PM box switched on
    // becomes 1315.
    TaskRecord expected = With(Event("Caf\xE9 \x80", Valentine, 830, 1315), {}, 0x1800 + 47);
    expected.PriorNotice = 365;
    expected.Notes = "One\r\nTwo";
    EXPECT_EQ(task, expected);
}

TEST_F(TaskPages, ATimeOfOnlyBlanksIsNoTime)
{
    // One blank is shorter than a time and five are as wide as 00:30; both must count as an empty
    // field.
    for (const QString blanks : {" ", "     "}) {
        const TaskRecord task = Enter({.Kind = TaskKind::Event, .StartDate = Valentine}, [&] {
            Type("Untimed");
            Fill("startTime", blanks);
            Fill("endTime", blanks);
        });
        EXPECT_EQ(task, Event("Untimed", Valentine)) << blanks.size() << " blanks";
    }
}

TEST_F(TaskPages, ADateFieldsCalendarOpensOnTheStoredDayInAnyCentury)
{
    // Dates are typed with two digits for the year, so the text alone could not tell 1940 from
    // 2040. The calendar has to open on the day in the record.
    for (const DayNumber day : {Date(1940, 5, 5), Date(2060, 5, 5)}) {
        DataBase.reset();
        Open({Event("Far off", day)});
        Edit(Given(1), [&] {
            Child(*Editor, "date").setFocus();
            Press(Qt::Key_Down, Qt::AltModifier);
            const auto* calendar = qobject_cast<const MonthFace*>(QApplication::activePopupWidget());
            // A failed ASSERT leaves only this lambda, so the check after Edit still runs.
            ASSERT_TRUE(calendar);
            EXPECT_EQ(calendar->HighlightedDay(), day);
            // Right moves the highlight by one day and Return takes it, which gives day + 1.
            Press(Qt::Key_Right);
            Press(Qt::Key_Return);
            Click("Close", Answer::Yes);
        });
        EXPECT_EQ(Stored().at(0).Task.StartDate, day + 1) << TJulianDate(day).GetYear();
    }
}

TEST_F(TaskPages, EachRecurrenceMethodIsStoredAndShownAgain)
{
    // The week and month boxes start on, so clicking one takes it out. Without Second, Third and
    // Fourth, First 0x1000 and Last 0x10000 remain; with Monday 0x20, Sunday 0x800 and the method
    // 0x04 that makes 0x11824. Without Feb to Nov, Jan 0x20000 and Dec 0x10000000 remain beside
    // the method 0x10.
    const struct {
        QStringList Buttons;
        const char* Field;
        const char* Number;
        // What a bit means depends on the method: 0x40 is Tuesday in a weekly rule, but weeks in
        // an interval. Boxes ticked under a method that was then left, such as Monday before
        // Non-recurring, must not reach the rule.
        RecurrenceRule Expected;
    } cases[] = {
        {{"Days of Week", "Monday", "Non-recurring"}, "recurrenceEnd", "", {0x01}},
        {{"Days of Week", "Monday", "Sunday", "Second", "Third", "Fourth"},
         "recurrenceEnd",
         "123126",
         {0x11824, Date(2026, 12, 31)}},
        {{"Days of Week", "Friday", "Fixed Interval", "Weeks"}, "interval", "999", {0x48, NoDate, 999}},
        {{"Day of Month", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov"},
         "day",
         "31",
         {0x10020010, NoDate, 31}},
    };
    for (const TaskKind kind : {TaskKind::Event, TaskKind::Deadline}) {
        for (const auto& sample : cases) {
            const TaskRecord task = Enter({.Kind = kind, .StartDate = Valentine}, [&] {
                Type("Again");
                // The buttons and fields of the table are on the second page, which this chord
                // brings up.
                Press(Qt::Key_PageDown, Qt::ControlModifier);
                ClickAll(sample.Buttons);
                Fill(sample.Field, sample.Number);
            });
            const TaskRecord plain = kind == TaskKind::Event ? Event("Again", Valentine) : Deadline("Again", Valentine);
            EXPECT_EQ(task, With(plain, sample.Expected));

            // The second visit changes only the description, so the save takes the rule from a
            // page that was filled from the store, and it must come out the same.
            Edit(Given(1, kind), [&] {
                Fill("description", "Renamed");
                Press(Qt::Key_PageDown, Qt::ControlModifier);
                // The interval and day fields show only under their own method, so a visible one
                // proves that the method was taken from the stored rule.
                EXPECT_TRUE(Child(*Editor, sample.Field).isVisible());
                Click("Close", Answer::Yes);
            });
            EXPECT_EQ(Stored().at(0).Task.Recurrence, sample.Expected);
        }
    }
}

TEST_F(TaskPages, APhaseAndAnActionItemAreStored)
{
    const TaskRecord phase = Enter({.Kind = TaskKind::Phase, .StartDate = Valentine, .EndDate = Valentine + 3}, [&] {
        Type("Build");
        Child<TColorControl>(*Editor, "color").SetIndex(5);
    });
    EXPECT_EQ(phase, With(Phase("Build", Valentine, Valentine + 3), {}, 5));

    // An untouched action item already has a priority and a status, together 0x82000. Choosing
    // others must replace both bits and give 0x208000; merely adding them would give 0x28A000.
    const TaskTemplate start{.Kind = TaskKind::ActionItem, .StartDate = Valentine, .EndDate = Valentine};
    EXPECT_EQ(Enter(start, [] { Type("Call"); }), ActionItem("Call", Valentine, Valentine, 0x82000));
    const TaskRecord done = Enter(start, [&] {
        Type("Call");
        Fill("endDate", "021626");
        Click("Priority C");
        PressIn("status", Qt::Key_End);
    });
    EXPECT_EQ(done, ActionItem("Call", Valentine, Valentine + 2, 0x208000));
}

TEST_F(TaskPages, AnAnniversaryComesBackByItsDayUnlessTheWeekdayIsChosen)
{
    const TaskRecord birthday = Enter({.Kind = TaskKind::Anniversary}, [&] {
        Type("Ann");
        Fill("date", "021426");
        // The ordinal counts stretches of seven days from the 1st: the 14th ends the second
        // stretch, the 23rd lies in the fourth and the 31st in the fifth.
        EXPECT_THAT(OccursEntries(), ElementsAre("14th day of Feb.", "2nd Sat. in Feb."));
        EXPECT_EQ(Child<QComboBox>(*Editor, "occurs").currentIndex(), 0);
    });
    EXPECT_EQ(birthday, With(Anniversary("Ann", Valentine), {0x02}));

    const TaskRecord holiday = Enter({.Kind = TaskKind::Anniversary, .StartDate = Valentine}, [&] {
        Type("Holiday");
        PressIn("type", Qt::Key_Down, 2);
        PressIn("occurs", Qt::Key_Down);
        Fill("date", "033126");
        // 13 is no complete date, so the entries keep to March 31 until a real date is typed.
        Fill("date", "13");
        EXPECT_THAT(OccursEntries(), ElementsAre("31st day of Mar.", "5th Tue. in Mar.")) << "From the last real date";
        Fill("date", "032326");
        EXPECT_THAT(OccursEntries(), ElementsAre("23rd day of Mar.", "4th Mon. in Mar."));
    });
    // The weekday choice adds 0x20 to the 0x02 of an anniversary, and it must outlive the
    // rewriting of both entries when the date changes. The 2 in the flags comes from the two steps
    // down in the type list.
    EXPECT_EQ(holiday, With(Anniversary("Holiday", Date(2026, 3, 23)), {0x22}, 2));
}

TEST_F(TaskPages, LookingAtAStoredTaskAsksNothingAndChangesNothing)
{
    TaskRecord oddNotes = Deadline("Odd notes", Valentine);
    // A lone line feed, a no-break space and a byte that Windows-1252 leaves unassigned could all
    // come back changed from a text widget.
    oddNotes.Notes = "lone\nbreak\xA0\x81";
    // Several records hold what the pages offer no choice for, such as a rule without a method or
    // an action item with neither priority nor status. Showing them must not replace these values
    // with the nearest choice.
    const std::vector<AssignedTask> tasks = {
        {With(Event("Weekly", Valentine, 0, 2359), {0x11824, Valentine + 90}, 0x1805), "Ann"},
        With(Event("No method", Valentine), {0}, 0x7F),
        oddNotes,
        With(Phase("Long", Date(1940, 1, 1), Date(2060, 1, 1)), EveryDays(400)),
        With(Anniversary("Unknown type", Valentine), {0x22}, 9),
        ActionItem("Neither priority nor status", Valentine, NoDate, 0),
    };
    Open(tasks);
    const std::string before = ReadFile(File);

    // The tasks are read back from the file because the list above lacks the ids that storing gave
    // them.
    for (const AssignedTask& stored : ReadCalendar(File)) {
        Edit(Given(stored.Task.Id, stored.Task.Kind), [&] {
            EXPECT_EQ(TextOf("description"), stored.Task.Description);
            Press(Qt::Key_PageDown, Qt::ControlModifier);
            // No answer is supplied, since closing without a change must ask nothing.
            Click("Close");
        });
    }
    EXPECT_THAT(User.Boxes, IsEmpty());
    EXPECT_THAT(Host.Posted, IsEmpty());
    EXPECT_TRUE(DataBase->IsSaved());
    EXPECT_EQ(ReadFile(File), before);
}

TEST_F(TaskPages, RenamingKeepsWhatThePagesCannotShow)
{
    // Built without With, which would clear the Completed flag. An action item's page has no field
    // for the prior notice, so the 7 can only survive if it is carried over from the stored
    // record.
    TaskRecord action = ActionItem("Old", Valentine, Date(2051, 1, 1), TaskFlag::Completed);
    action.PriorNotice = 7;
    const std::vector<AssignedTask> tasks = {
        With(Anniversary("Old", Date(1940, 5, 5)), {0x22}),
        With(Event("Old", Date(2060, 1, 1), 900), EveryDays(3, Date(2070, 1, 1))),
        With(Phase("Old", Date(2049, 1, 1), Date(2052, 1, 1)), {0x40010, NoDate, 29}),
        action,
    };
    Open(tasks);

    // Storing numbers the tasks from 1 in the order of the list, so the id counts along and its
    // task stands at index id - 1.
    RecordId id = NoRecord;
    for (const AssignedTask& task : tasks) {
        TaskRecord expected = task.Task;
        expected.Id = ++id;
        expected.Description = "New";
        Edit(Given(id, expected.Kind), [&] {
            // The keys land in the description and replace its old text, so the result is New and
            // not OldNew.
            Type("New");
            Click("Close", Answer::Yes);
        });
        EXPECT_EQ(Stored().at(id - 1).Task, expected);
    }
}

TEST_F(TaskPages, NoRecurrenceOptionLingersFromTheRecordBefore)
{
    Open({With(Event("Weekly", Valentine), {0x11824, Valentine + 90}), Event("Once", Valentine)});
    Edit(Given(1), [&] {
        Press(Qt::Key_PageDown, Qt::ControlModifier);
        Click(">");
        // On a clean page this leaves Second 0x2000, Tuesday 0x40 and the method 0x04, together
        // 0x2044. Had the first task's settings stayed, Monday 0x20 and Sunday 0x800 would still
        // be in the rule, and so would its end date.
        ClickAll({"Days of Week", "Tuesday", "First", "Third", "Fourth", "Last"});
        Click("Close", Answer::Yes);
    });
    EXPECT_EQ(Stored().at(1).Task.Recurrence, RecurrenceRule{0x2044});
}

TEST_F(TaskPages, TabVisitsEveryFieldInReadingOrderAndEachHasAName)
{
    const struct {
        TaskKind Kind;
        // A group of radio buttons is a single stop, at the button that is on, so priorityA stands
        // for all the priorities.
        const char* Fields;
    } cases[] = {
        {TaskKind::Event, "date priorNotice alarm keyEvent color startTime startPm endTime endPm assignee notes"},
        {TaskKind::Deadline, "date priorNotice assignee notes"},
        {TaskKind::Phase, "date endDate priorNotice color assignee notes"},
        {TaskKind::Anniversary, "date priorNotice type occurs assignee notes"},
        {TaskKind::ActionItem, "date endDate priorityA status assignee notes"},
    };
    // The focus starts in the description, which therefore comes last and closes the ring.
    const QString rest = " firstButton previousButton nextButton lastButton newButton deleteButton closeButton"
                         " helpButton tabStrip description";
    Open({});
    for (const auto& sample : cases) {
        Edit({.Kind = sample.Kind}, [&] {
            QStringList visited;
            // The loop counts stops instead of waiting for a certain field, so a wrong order ends
            // in a failed comparison and not in an endless loop.
            while (visited.size() < (sample.Fields + rest).split(' ').size()) {
                Press(Qt::Key_Tab);
                QWidget* field = QApplication::focusWidget();
                visited += field->objectName();
                EXPECT_NE(QAccessible::queryAccessibleInterface(field)->text(QAccessible::Name), "");
            }
            EXPECT_EQ(visited.join(' '), sample.Fields + rest);
            Press(Qt::Key_Escape);
        });
    }
}

TEST_F(TaskPages, TheKeyboardEntersAGroupOfRadioButtonsAtTheOneThatIsOn)
{
    Open({With(Event("Weekly", Valentine), {0x48, NoDate, 1})});
    Edit(Given(1), [&] {
        Press(Qt::Key_PageDown, Qt::ControlModifier);
        EXPECT_TRUE(Child(*Editor, "fixedInterval").hasFocus());
        // Tab must land on inWeeks, the unit that is on, and not on inDays above it. Up then moves
        // the choice to days, which turns 0x48 into 0x28.
        PressIn("interval", Qt::Key_Tab);
        EXPECT_TRUE(Child(*Editor, "inWeeks").hasFocus());
        Press(Qt::Key_Up);
        Click("Close", Answer::Yes);
    });
    EXPECT_EQ(Stored().at(0).Task.Recurrence, (RecurrenceRule{0x28, NoDate, 1}));
}

// Every text field of the event editor's two pages: no chord types its character, and a paste that is too long keeps
// as much of its beginning as fits.
TEST_F(TaskPages, NoChordTypesAndALongPasteKeepsWhatFitsInEveryTextField)
{
    // Expects one of the two widget kinds that tryEach lets through; for another kind the last
    // cast would give a null pointer.
    const auto shownText = [](const QWidget& field) {
        if (const auto* line = qobject_cast<const QLineEdit*>(&field))
            return line->text();
        return qobject_cast<const QPlainTextEdit*>(&field)->toPlainText();
    };
    // Puts each visible text field through the same steps, then compares the names of those found,
    // so a field added to a page fails here until it is listed.
    const auto tryEach = [&](const QStringList& expected) {
        QStringList tried;
        for (QWidget* field : Editor->findChildren<QWidget*>()) {
            if (!field->isVisible() || (!qobject_cast<QLineEdit*>(field) && !qobject_cast<QPlainTextEdit*>(field)))
                continue;
            // A line edit inside a combo box goes by the name of the box.
            tried += field->parentWidget()->inherits("QComboBox") ? field->parentWidget()->objectName()
                                                                  : field->objectName();
            field->setFocus(Qt::TabFocusReason);
            // The first change to a field that the editor has just filled is weighed as any other.
            const QString opened = shownText(*field);
            const int refused = User.Beeps;
            // This letter has no place in Windows-1252, so the field must refuse it with one beep
            // and keep its text.
            Type("\u0141");
            EXPECT_EQ(shownText(*field), opened) << tried.last().toStdString();
            EXPECT_EQ(User.Beeps, refused + 1) << tried.last().toStdString();
            // Digits suit the number fields as well as the text fields. Once all is selected, a
            // character typed by a chord would replace the 12, which the check on the ending would
            // catch.
            Type("12");
            Press(Qt::Key_A, Qt::ControlModifier);
            for (const Qt::Key key : {Qt::Key_Q, Qt::Key_Z, Qt::Key_3})
                Press(key, Qt::AltModifier);
            Press(Qt::Key_J, Qt::ControlModifier | Qt::AltModifier);
            EXPECT_TRUE(field->hasFocus() || field->parentWidget()->hasFocus()) << tried.last().toStdString();
            EXPECT_TRUE(shownText(*field).endsWith("12")) << tried.last().toStdString();
            const int beeps = User.Beeps;
            // The paste is longer than these fields take, so it is cut with one beep. It also
            // replaces the selected 12, which leaves nothing but sevens.
            QApplication::clipboard()->setText(QString(400, u'7'));
            Press(Qt::Key_V, Qt::ControlModifier);
            const QString filled = shownText(*field);
            EXPECT_GT(filled.size(), 1) << tried.last().toStdString();
            EXPECT_EQ(filled, QString(filled.size(), u'7')) << tried.last().toStdString();
            EXPECT_EQ(User.Beeps, beeps + 1) << tried.last().toStdString();
        }
        // findChildren follows the object tree, so the names are sorted to match the alphabetical
        // lists of the callers.
        tried.sort();
        EXPECT_EQ(tried, expected);
    };

    Open({});
    Edit({.Kind = TaskKind::Event}, [&] {
        tryEach({"assignee", "description", "endTime", "notes", "priorNotice", "startTime"});
        Press(Qt::Key_PageDown, Qt::ControlModifier);
        ClickButton(*Editor, "Fixed Interval");
        tryEach({"interval"});
        ClickButton(*Editor, "Day of Month");
        tryEach({"day"});
        Press(Qt::Key_Escape);
    });
}

TEST_F(TaskPages, NoRuleIsStoredThatRecursOnNoDayOrThatThePageWouldShowOtherwise)
{
    // Valentine's day of 2026 is a Saturday. A rule that is stored is shown again with the box named last on.
    using Fields = std::vector<std::pair<const char*, const char*>>;
    const QStringList allMonths = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    // An end on Sunday, February 15 comes before the first Monday, the 16th, so that rule would
    // recur on no day; an end on the 16th is accepted. The next 10th is in March, past February
    // 28. An interval may end on the start day itself, and a non-recurring task keeps even an end
    // before its start.
    const struct {
        QStringList Buttons;
        Fields Typed;
        // Either the message that refuses the entry or the rule that gets stored; ShownAgain is
        // used only with a rule.
        std::variant<TextId, RecurrenceRule> Outcome;
        const char* ShownAgain = "";
    } cases[] = {
        {{"Days of Week"}, {}, TextId::NoWeekdayChosen},
        {{"Days of Week", "Saturday"}, {}, RecurrenceRule{0x1F404}, "lastWeek"},
        {{"Days of Week", "Saturday", "First", "Second", "Third", "Fourth", "Last"}, {}, TextId::NoWeekChosen},
        {{"Fixed Interval"}, {}, TextId::BadInterval},
        {{"Fixed Interval"}, {{"interval", "5"}}, RecurrenceRule{0x28, NoDate, 5}, "inDays"},
        {{"Day of Month"}, {}, TextId::BadDay},
        {{"Day of Month"}, {{"day", "15"}}, RecurrenceRule{0x1FFE0010, NoDate, 15}, "dec"},
        {QStringList{"Day of Month"} + allMonths, {{"day", "15"}}, TextId::NoMonthChosen},
        {{"Days of Week", "Monday"}, {{"recurrenceEnd", "021326"}}, TextId::RecurrenceEndsBeforeStart},
        {{"Fixed Interval", "Months"},
         {{"interval", "1"}, {"recurrenceEnd", "021326"}},
         TextId::RecurrenceEndsBeforeStart},
        {{"Days of Week", "Monday"}, {{"recurrenceEnd", "021526"}}, TextId::NoRecurrenceDay},
        {{"Day of Month"}, {{"day", "10"}, {"recurrenceEnd", "022826"}}, TextId::NoRecurrenceDay},
        {{"Days of Week", "Monday"}, {{"recurrenceEnd", "021626"}}, RecurrenceRule{0x1F024, Valentine + 2}, "monday"},
        {{"Fixed Interval"},
         {{"interval", "1"}, {"recurrenceEnd", "021426"}},
         RecurrenceRule{0x28, Valentine, 1},
         "inDays"},
        {{"Non-recurring"}, {{"recurrenceEnd", "021326"}}, RecurrenceRule{0x01, Valentine - 1}, "nonRecurring"},
    };
    for (const auto& sample : cases) {
        SCOPED_TRACE(sample.Buttons.join(' ').toStdString());
        DataBase.reset();
        Open({});
        Edit({.StartDate = Valentine}, [&] {
            Type("Again");
            Press(Qt::Key_PageDown, Qt::ControlModifier);
            ClickAll(sample.Buttons);
            for (const auto& [field, text] : sample.Typed)
                Fill(field, text);
            Click("Close", Answer::Yes);
            // A refused entry leaves the editor open, and Escape closes it so that Edit can
            // return.
            if (Editor->isVisible())
                Press(Qt::Key_Escape);
        });
        const std::vector<std::string> texts = User.TakeTexts();
        if (const TextId* refusal = std::get_if<TextId>(&sample.Outcome)) {
            EXPECT_EQ(texts.back(), LoadText(*refusal));
            EXPECT_THAT(Stored(), IsEmpty());
            continue;
        }
        EXPECT_EQ(texts.size(), 1U) << "Only the question whether to save";
        ASSERT_EQ(Stored().size(), 1U);
        EXPECT_EQ(Stored().at(0).Task.Recurrence, std::get<RecurrenceRule>(sample.Outcome));
        Edit(Given(1), [&] {
            Press(Qt::Key_PageDown, Qt::ControlModifier);
            EXPECT_TRUE(Child<QAbstractButton>(*Editor, sample.ShownAgain).isChecked());
            Click("Close");
        });
    }
}

TEST_F(TaskPages, AStoredIntervalWithoutAUnitShowsTheMonthsThatItCounts)
{
    // 0x08 is the interval method alone; days would add 0x20 and weeks 0x40. Showing months for it
    // must not count as a change, so closing asks nothing.
    Open({With(Event("Monthly", Valentine), {0x08, NoDate, 5})});
    Edit(Given(1), [&] {
        Press(Qt::Key_PageDown, Qt::ControlModifier);
        EXPECT_TRUE(Child<QAbstractButton>(*Editor, "inMonths").isChecked());
        Click("Close");
    });
    EXPECT_THAT(User.Boxes, IsEmpty());
}
