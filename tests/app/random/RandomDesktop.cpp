/*
 * Answers a program's requests for files, printing and page setup at random, and counts what
 * happens in a tally. Message boxes are counted and then passed on to the base class. The file
 * also writes calendars with random tasks, both for a caller and whenever a file to be opened does
 * not exist yet.
 */
#include "tests/app/random/RandomDesktop.h"

#include "dialogs/tasks/TableEditorBase.h"
#include "platform/ui/ModalCover.h"
#include "platform/ui/TextConversion.h"
#include "tests/support/plain/Tasks.h"
#include "views/itinerary/PopupView.h"
#include "views/output/PreviewWindow.h"

#include <QApplication>
#include <QMenu>
#include <QMessageBox>
#include <QPrinter>

namespace {

constexpr int CancelsOneIn = 6;

TaskRecord RandomTask(Dice& dice)
{
    const std::string name = dice.OneOf(std::array{"Call", "Review & sign", "A name that fills up the field"});
    const DayNumber day = Today() + dice.Between(-10, 20);
    const DayNumber end = day + dice.Between(0, 40);
    // Times are written as hours times 100 plus minutes, so 9 gives 900 to 1130. The latest start,
    // 2000, ends at 2230 and stays within the day.
    const int hour = dice.Between(0, 20);
    return dice.OneOf(std::array{Event(name, day), Event(name, day, hour * 100, hour * 100 + 230), Deadline(name, day),
                                 Anniversary(name, day), Phase(name, day, end), ActionItem(name, day, end)});
}

// What the user is in the middle of.
std::string Situation()
{
    if (const QWidget* popup = QApplication::activePopupWidget())
        return qobject_cast<const QMenu*>(popup) ? "a menu" : "a drop-down";
    // Comes before the question for a modal widget, so that the preview gets its own name. A popup
    // comes before both, since it can be open above them.
    if (dynamic_cast<const PreviewWindow*>(ModalCover::Running()))
        return "the preview";
    if (const QWidget* modal = QApplication::activeModalWidget()) {
        if (qobject_cast<const QMessageBox*>(modal))
            return "a message box";
        if (dynamic_cast<const TableEditorBase*>(modal))
            return "an editor";
        return "another dialog";
    }
    if (QApplication::mouseButtons() != Qt::NoButton)
        return "a drag";
    return dynamic_cast<const TPopupView*>(QApplication::activeWindow()) ? "the zoomed day" : "the main window";
}

} // namespace

void WriteRandomCalendar(const Path& path, Dice& dice)
{
    std::vector<AssignedTask> tasks;
    for (int count = dice.Between(5, 40); count > 0; --count) {
        const TaskRecord task = RandomTask(dice);
        tasks.emplace_back(task, dice.OneOf(std::array{"", "Ann", "Bob", "Zo\xEB"}));
    }
    // Spread from five past midnight to a quarter to twelve at night, so that a run meets alarms
    // at different hours. The last one ends at 2355, still on the same day.
    for (const int time : {5, 930, 1400, 2345}) {
        TaskRecord pills = Event("Pills", Today(), time, time + 10);
        pills.Flags = TaskFlag::Alarm;
        pills.Recurrence = EveryDays(1);
        tasks.emplace_back(pills);
    }
    WriteCalendar(path, tasks);
}

// The dice and the tally are held by reference and must outlive the desktop. Installed is the last
// member, so the desktop takes its place once the others are ready.
RandomDesktop::RandomDesktop(Path folder, Dice& dice, Tally& tally)
    : Folder(std::move(folder))
    , Random(dice)
    , Reached(tally)
{
}

Answer RandomDesktop::ShowMessage(QWidget* owner, const MessageBox& box)
{
    constexpr int enoughToTellApart = 50;
    if (box.Text.startsWith("Event alarm")) {
        ++Reached["alarms"];
        // The situation is read before the box opens, since afterwards it would be "a message
        // box".
        ++Reached["alarms in " + Situation()];
    } else {
        // Boxes whose texts agree in their first 50 characters are counted as one.
        ++Reached["box: " + box.Text.left(enoughToTellApart).toStdString()];
    }
    return Desktop::ShowMessage(owner, box);
}

std::optional<Path> RandomDesktop::AskForFile(QWidget*, const FileRequest& request)
{
    if (Random.OneIn(CancelsOneIn))
        return std::nullopt;
    ++Reached["chosen: " + request.TypeName.toStdString()];

    // Few names, so that the open calendar is also shared, opened again and overwritten.
    const Path path = Folder / ToPath(QString("%1.%2").arg(Random.Between(1, 6)).arg(request.Extension));
    // A file to be opened is written first if it is missing. For other purposes the path is
    // returned as it is, whether or not the file exists.
    if (request.For == FileRequest::Purpose::Open && !PathExists(path))
        WriteRandomCalendar(path, Random);
    return path;
}

bool RandomDesktop::AskToPrint(QWidget*, QPrinter& printer)
{
    if (Random.OneIn(CancelsOneIn))
        return false;
    ++Reached["printouts"];
    // With a file name set, QPrinter writes to that file instead of a printer, and each printout
    // replaces the last.
    printer.setOutputFileName(FromPath(Folder / "printed.pdf"));
    return true;
}

bool RandomDesktop::AskForPageSetup(QWidget*, QPrinter& printer)
{
    // A8 is far smaller than the other two, so layouts also have to cope with very little room.
    printer.setPageSize(QPageSize(Random.OneOf(std::array{QPageSize::A4, QPageSize::Letter, QPageSize::A8})));
    printer.setPageOrientation(Random.OneIn(2) ? QPageLayout::Portrait : QPageLayout::Landscape);
    return true;
}
