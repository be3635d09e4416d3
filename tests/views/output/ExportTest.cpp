/*
 * Checks the ways a calendar leaves the program: comma-separated text, Windows metafile, clipboard
 * and print. The fixture helpers save to one target file and hand back its bytes, which are
 * compared directly, split into records by RecordsOf, or passed through wmf2svg so that a separate
 * reader confirms the contents. The last two tests cover all outputs alike: a failed write keeps
 * the old file or leaves a complete new one, and no output changes what the screen shows.
 */
#include "platform/ui/MetafileCanvas.h"
#include "tests/support/plain/FailingSystem.h"
#include "tests/views/output/OutputTest.h"
#include "views/core/ScrollView.h"
#include "views/output/PreviewWindow.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QRegularExpression>
#include <QScrollBar>
#include <QtEndian>

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

namespace {

class Export : public OutputTest {
protected:
    // The path placed in User.Files answers the request for a file name, so it is set again before
    // each export.
    std::string SavedText()
    {
        User.Files = {Target};
        Container.CopyToTextFile();
        return ReadFile(Target);
    }

    std::string SavedMetafile()
    {
        User.Files = {Target};
        Container.CopyToMetafile();
        return ReadFile(Target);
    }

    // The converter reads from disk, so the bytes are first written to a file beside the target.
    std::string AsSvg(const std::string& metafile) const
    {
        WriteFile(Output / "read.wmf", metafile);
        return RunReader("wmf2svg", {(Output / "read.wmf").c_str()});
    }

    const Path Target = Output / "saved";
};

// The words of each record with that function.
std::vector<std::vector<int>> RecordsOf(const std::string& metafile, MetafileFunction function)
{
    // The standard metafile header is 18 bytes long. A record starts with its length as a 32-bit
    // count of 16-bit words, its own three leading words included, and then the function number. A
    // record of 5 words is therefore 10 bytes long, with parameters at bytes 6 and 8.
    constexpr size_t headerSize = 18;
    std::vector<std::vector<int>> records;
    for (size_t at = headerSize; at < metafile.size();) {
        const size_t end = at + size_t{2} * qFromLittleEndian<uint32_t>(&metafile[at]);
        if (qFromLittleEndian<uint16_t>(&metafile[at + 4]) == static_cast<uint16_t>(function)) {
            records.emplace_back();
            // Parameters are read as signed words, because coordinates can be negative.
            for (size_t word = at + 6; word < end; word += 2)
                records.back().push_back(qFromLittleEndian<int16_t>(&metafile[word]));
        }
        at = end;
    }
    return records;
}

} // namespace

TEST_F(Export, TextHasALineForEachOwnTaskThatTheFiltersShow)
{
    Show(ViewKind::Monthly);
    EXPECT_EQ(SavedText(), "");

    const DayNumber day = Date(1996, 3, 5);
    // The single byte for the accented letter must come out unchanged, and a recurring task still
    // makes only one line.
    TaskRecord weekly = Deadline("Caf\xE9", day);
    weekly.Recurrence = EveryDays(7);
    Open({Event("name", day, 930, 1300),
          {weekly, "Ann"},
          {Phase("Plan, \"B\"", day, Date(2001, 1, 2)), "Lee, Bob"},
          ActionItem("Two\nlines", day, day + 1),
          Anniversary("Hidden", day)});
    Share("team.dlm", {Event("Shared", day)});
    Prefs.ShowAnniversaries = false;
    Host.Settings.MilitaryTime = true;

    // Fields with a comma, a quote or a line break are quoted, and inner quotes are doubled. Times
    // keep the a and p even under the 24-hour setting. The shared event and the filtered
    // anniversary have no line.
    EXPECT_EQ(SavedText(), "1,name,,03/05/96,09:30a,03/05/96,01:00p\r\n"
                           "2,Caf\xE9,Ann,03/05/96,,03/05/96,\r\n"
                           "3,\"Plan, \"\"B\"\"\",\"Lee, Bob\",03/05/96,,01/02/01,\r\n"
                           "4,\"Two\nlines\",,03/05/96,,03/06/96,\r\n");
}

TEST_F(Export, AnotherReaderFindsTheTextsOfEveryViewInItsMetafile)
{
    std::vector<AssignedTask> tasks = Jobs(2);
    tasks.emplace_back(Event("Lunch", Today(), 1200, 1500), "Ann");
    tasks.emplace_back(Phase("Build", Today() - 3, Today() + 40));
    Open(tasks);
    for (const ViewKind kind : AllViews) {
        SCOPED_TRACE(static_cast<int>(kind));
        Show(kind, {1000, 700});
        const std::string svg = AsSvg(SavedMetafile());
        EXPECT_THAT(svg, Not(HasSubstr("fill-opacity:0.5")));
        // libwmf sets a text with given advances one character at a time.
        const QString letters = QString::fromStdString(svg).remove(QRegularExpression("<[^>]*>|\\s"));
        const RecordingCanvas screen = Painted();
        EXPECT_THAT(screen.Texts, Not(IsEmpty()));
        for (const auto& text : screen.Texts) {
            // Clipped texts are cut at their cell, so the file need not hold all their letters.
            if (text.Clip)
                continue;
            EXPECT_TRUE(letters.contains(QString::fromStdString(text.Text).remove(' '))) << text.Text;
        }
    }
}

TEST_F(Export, APictureOfAPlanningGridNamesEveryAssigneeOfItsLegend)
{
    // A picture is one sheet as tall as it needs: unlike the screen and a page, it shows the legend whole.
    constexpr int assignees = 150;
    std::vector<AssignedTask> tasks;
    for (int member = 0; member < assignees; ++member)
        tasks.emplace_back(Event("Talk", Today(), 96 + member % 100), Printf("Member%03d", member));
    Open(tasks);
    Prefs.PlanningGrid = true;
    for (const ViewKind kind : {ViewKind::Planner, ViewKind::Itinerary}) {
        SCOPED_TRACE(static_cast<int>(kind));
        Show(kind, {1000, 700});
        const QString letters =
            QString::fromStdString(AsSvg(SavedMetafile())).remove(QRegularExpression("<[^>]*>|\\s"));
        // The three digits make each name unique as a search text: without them, Member1 would
        // also be found inside Member10.
        for (int member = 0; member < assignees; ++member)
            EXPECT_TRUE(letters.contains(QString::fromStdString(Printf("Member%03d", member)))) << member;
    }
}

TEST_F(Export, AWordWiderThanItsCellIsCutAndTheTextGoesOn)
{
    Prefs.WordWrap = true;
    Open({Deadline("WWWWWWWWWWWWWWWWWWWW R&D", Today())});
    Show(ViewKind::Monthly);
    const std::string metafile = SavedMetafile();
    // The metafile holds its texts as plain bytes and can be searched directly. The word of 20
    // letters is cut to somewhere between 5 and 11, and the ampersand after it survives.
    EXPECT_THAT(metafile, HasSubstr("WWWWW"));
    EXPECT_THAT(metafile, Not(HasSubstr("WWWWWWWWWWWW")));
    EXPECT_THAT(metafile, HasSubstr("R&D"));
}

TEST_F(Export, AListTooTallForSixteenBitsIsScaledDown)
{
    constexpr int jobs = 2000;
    Open(Jobs(jobs));
    Show(ViewKind::Timeline);
    // The picture ends ten pixels below the last row, and the image on the clipboard uses the same
    // height.
    const double height = RectsOf(RectKind::TaskRow).back().Bottom + 10;
    const std::string metafile = SavedMetafile();
    // Metafile coordinates are 16-bit, so the height becomes 32767 and the width shrinks by the
    // same factor: a height of 65534 would turn 640 into 320. Metafile parameters are stored in
    // reverse, which puts the height first.
    EXPECT_THAT(RecordsOf(metafile, MetafileFunction::SetWindowExtent),
                ElementsAre(ElementsAre(INT16_MAX, std::lround(640 * INT16_MAX / height))));

    std::set<int> baselines;
    // The vertical position comes first in a text record, again because of the reversed order.
    // More different positions than jobs means that scaling has not pushed two rows onto one line.
    for (const auto& text : RecordsOf(metafile, MetafileFunction::ExtendedText))
        baselines.insert(text.front());
    EXPECT_GT(*baselines.begin(), 0);
    EXPECT_GT(baselines.size(), size_t{jobs});
    EXPECT_LT(*baselines.rbegin(), INT16_MAX);
}

TEST_F(Export, TheClipboardOffersAMetafileOfFixedSizeAndAnImage)
{
    Open(Jobs(40));
    Show(ViewKind::Timeline);
    Container.CopyToClipboard();

    // The clipboard owns this data, so it is read before the clear at the end.
    const QMimeData& offer = *QGuiApplication::clipboard()->mimeData();
    const std::string picture = offer.data("image/x-wmf").toStdString();
    const auto headerWord = [&](size_t offset) { return qFromLittleEndian<uint16_t>(&picture[offset]); };
    // This picture begins with a placeable header, with the right and bottom edges at bytes 10 and
    // 12 and the units per inch at byte 14. An inch is 25.4 millimetres.
    const double millimetresPerUnit = 25.4 / headerWord(14);
    EXPECT_NEAR(headerWord(10) * millimetresPerUnit, 140, 0.1);
    EXPECT_NEAR(headerWord(12) * millimetresPerUnit, 100, 0.1);
    EXPECT_THAT(AsSvg(picture), HasSubstr(R"(width="716" height="512")")) << "libwmf keeps only the proportions";

    const QImage image = QGuiApplication::clipboard()->image();
    EXPECT_EQ(image.size(), QSize(640, RectsOf(RectKind::TaskRow).back().Bottom + 10));
    EXPECT_EQ(image.pixelColor(600, RectsOf(RectKind::Date).at(0).Top + 3), ToQColor(Prefs.GetColor(ColorRole::Fill)));
    QGuiApplication::clipboard()->clear();
}

TEST_F(Export, AFailedWriteIsReportedAndLeavesTheOldFileWhole)
{
    Open(Jobs(3));
    Show(ViewKind::ActionList);
    const std::function<void()> outputs[] = {
        [&] { Container.CopyToTextFile(); },
        [&] { Container.CopyToMetafile(); },
        [&] { Print({Target}); },
    };
    for (const auto& output : outputs) {
        int kept = 0;
        // Each round lets the system fail one call later than the round before, so that each step
        // of the write is hit in turn. The loop ends with the first run that finishes before its
        // failure comes due.
        for (int call = 0;; ++call) {
            // A disk that has failed for good cannot take the temporary file away either.
            for (const std::string& leftover : Output.Entries())
                std::filesystem::remove(Output / leftover);
            WriteFile(Target, "old");
            User.Files = {Target};
            {
                // The failure lasts only for this block, so that the file can be read again
                // afterwards.
                const FailingSystem system(call, FailingSystem::Failure::ForGood);
                output();
                if (!system.HasFailed())
                    break;
            }
            EXPECT_THAT(User.TakeTexts(), ElementsAre("Unable to create output file."));
            // Only the flush of the directory comes after the new file is in place, and it is whole by then.
            const std::string content = ReadFile(Target);
            EXPECT_TRUE(content == "old" || content.size() > 90);
            kept += content == "old" ? 1 : 0;
        }
        // At least four of the failing rounds must have kept the old file, or the failures came
        // too late to test anything.
        EXPECT_GT(kept, 3);
        EXPECT_NE(ReadFile(Target), "old");
        EXPECT_THAT(User.Boxes, IsEmpty());
    }
}

TEST_F(Export, NoOutputDisturbsTheScreen)
{
    Open(Jobs(80));
    for (const ViewKind kind : AllViews) {
        SCOPED_TRACE(static_cast<int>(kind));
        TCView& view = Show(kind, {1500, 400});
        if (auto* list = dynamic_cast<TScrollView*>(&view))
            list->ScrollBar().setValue(7);
        Click({700, 200});
        // Besides the picture, this takes in the selection and the settings in Container, which
        // could change without showing at once.
        const auto state = [&] {
            return std::tuple(view.grab().toImage(), view.GetSelected(), Container.GetRange(), Container.TimelineZoom,
                              Container.SlotFirst, Container.SlotLast, Container.CurrentDate());
        };
        const auto before = state();

        Print({Target});
        SavedMetafile();
        const std::unique_ptr<TPrintout> printout = Container.GetPrintout();
        // Exec blocks until the preview closes, so the second function presses Escape from within
        // it. The printout is passed by reference and has to outlive the window.
        WithModal([&] { PreviewWindow(&Container, Printer, *printout).Exec(); },
                  [](QWidget&) { Press(Qt::Key_Escape); });
        ShowAndActivate(Container);
        EXPECT_TRUE(state() == before);

        // A new layout would bring out a range that an output had changed without repainting.
        Container.RefreshViews();
        EXPECT_EQ(Container.GetRange(), std::get<2>(before));
    }
}
