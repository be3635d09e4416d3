/*
 * Prints through the real dialogs on two queues made for the test, and reads paper, orientation
 * and page count back from the PDF that comes out. ChoosePaper sets the paper, PreviewPages counts
 * what the preview shows, PrintOn sends the job, and Printed turns it into a Sheet to hold against
 * the preview and the setup. The queues must stand before the program starts; where they cannot be
 * had, the tests are skipped.
 */
#include "platform/os/Strings.h"
#include "platform/ui/TextConversion.h"
#include "tests/app/AppTest.h"
#include "tests/support/ui/PrintQueues.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPrintDialog>
#include <QProcess>
#include <QRadioButton>
#include <QTimer>
#include <QToolButton>

namespace {

struct Sheet {
    QString Size; // As pdfinfo names it: "letter" or "A4".
    bool Landscape = false;
    int Pages = 0;

    bool operator==(const Sheet&) const = default;
};

// GoogleTest finds this through the type of its argument, so it has to stay in the namespace of
// Sheet. A failed comparison then reads like "A4 landscape, 3 pages" and not like a dump of bytes.
void PrintTo(const Sheet& sheet, std::ostream* out)
{
    *out << sheet.Size.toStdString() << (sheet.Landscape ? " landscape, " : ", ") << sheet.Pages << " pages";
}

// Two queues of the test's own, one for each default paper, and the program on them with the real print dialogs.
class PaperOnQueues : public AppTest {
protected:
    void SetUp() override
    {
        // The skip returns from SetUp, so no program is started and the body of the test does not
        // run.
        if (const std::optional<std::string> why = PrintQueues::WhyUnavailable())
            GTEST_SKIP() << "No print queue of the test's own can be had: " << *why;
        Queues.emplace(std::vector<PrintQueues::Queue>{{"LetterQueue", "Letter"}, {"A4Queue", "A4"}});
        ASSERT_FALSE(Queues->Failure()) << *Queues->Failure();
        User.RealPrintDialogs = true;

        // The tasks run from Job0000 to Job0149. The page counts compared below depend on how many
        // of these rows fit on a sheet.
        std::vector<AssignedTask> jobs;
        for (int job = 0; job < 150; ++job)
            jobs.emplace_back(ActionItem(Printf("Job%04d", job), Today(), Today() + 9), "Ann");
        StartWith(jobs);
        Run(Command::ViewActions);
    }

    // An orientation is clicked on every call, so a landscape left by an earlier choice does not
    // carry over into a portrait one.
    void ChoosePaper(const QString& size, const char* orientation = "portrait")
    {
        Run(Command::FilePrintSetup, [&](QWidget& dialog) {
            auto& sizes = Child<QComboBox>(dialog, "pageSizeCombo");
            // A size that is not listed gives the index -1, which leaves the box without a text,
            // and the next check fails.
            sizes.setCurrentIndex(sizes.findText(size));
            ASSERT_EQ(sizes.currentText(), size);
            Child<QRadioButton>(dialog, orientation).click();
            ClickButton(dialog, "OK");
        });
    }

    // What Print Setup shows.
    std::pair<QString, bool> PaperOfTheSetup()
    {
        std::pair<QString, bool> shown;
        Run(Command::FilePrintSetup, [&](QWidget& dialog) {
            shown = {Child<QComboBox>(dialog, "pageSizeCombo").currentText(),
                     Child<QRadioButton>(dialog, "landscape").isChecked()};
            // Leaving by Cancel keeps the question from changing the setup it asks about.
            ClickButton(dialog, "Cancel");
        });
        return shown;
    }

    // The pages of the preview, which is then closed or printed from.
    int PreviewPages(QWidget& preview)
    {
        auto& next = Child<QToolButton>(preview, "nextButton");
        // Counting starts at the page already shown: three pages allow two clicks, which makes 3.
        // The limit of 100 ends the loop even if the button never becomes disabled.
        int pages = 1;
        for (; next.isEnabled() && pages < 100; ++pages)
            next.click();
        // The orientation is read from the button for two pages, which is taken to be disabled for
        // landscape. It is left in a member because the return value is the page count.
        LastPreviewWasLandscape = !Child<QToolButton>(preview, "twoPagesButton").isEnabled();
        return pages;
    }

    // In the print dialog: the queue, and then what `properties` does in its Properties.
    void PrintOn(QWidget& dialog, const QString& queue, const std::function<void(QWidget&)>& properties = {})
    {
        // The queue has to be chosen before its Properties are opened, since a paper chosen there
        // is dropped when another queue is picked afterwards.
        auto& queues = Child<QComboBox>(dialog, "printers");
        queues.setCurrentIndex(queues.findText(queue));
        ASSERT_EQ(queues.currentText(), queue);
        if (properties)
            WithModal([&] { ClickButton(dialog, "Properties"); }, properties);
        ClickButton(dialog, "Print");
    }

    // Without a job this records a failure and returns an empty Sheet of 0 pages, so the caller
    // goes on.
    Sheet Printed(const std::string& queue)
    {
        const Path job = Queues->TakeJob(queue);
        if (job.empty()) {
            ADD_FAILURE() << "Nothing came out of " << queue;
            return {};
        }
        return SheetOf(job);
    }

    // Reads the text of pdfinfo by the position of its words. In "Page size: 595 x 842 pts (A4)"
    // words 2 and 4 are width and height and word 6 is the name: 595 is not more than 842, so the
    // sheet is portrait, and without its brackets the name is "A4". A missing word counts as empty
    // or 0, so a page without a name leaves Size empty.
    static Sheet SheetOf(const Path& pdf)
    {
        QProcess reader;
        reader.start("pdfinfo", {QString::fromStdString(pdf)});
        EXPECT_TRUE(reader.waitForFinished());
        Sheet sheet;
        for (const QString& line : QString(reader.readAllStandardOutput()).split('\n')) {
            const QStringList words = line.split(' ', Qt::SkipEmptyParts);
            if (line.startsWith("Pages:"))
                sheet.Pages = words.value(1).toInt();
            if (line.startsWith("Page size:")) {
                sheet.Landscape = words.value(2).toDouble() > words.value(4).toDouble();
                sheet.Size = words.value(6).remove('(').remove(')');
            }
        }
        return sheet;
    }

    // Filled in SetUp, once it is known that queues can be had at all.
    std::optional<PrintQueues> Queues;
    bool LastPreviewWasLandscape = false;
};

} // namespace

TEST_F(PaperOnQueues, EveryPrintIsOnThePaperOfTheSetupThatThePreviewShows)
{
    // Each paper goes to the queue whose default is the other one, so a print that took the
    // queue's own paper would fail. The dialogs and pdfinfo name the same paper differently, hence
    // two names for it.
    const struct {
        QString Chosen;
        QString Printed;
        std::string Queue;
    } cases[] = {
        {"A4", "A4", "LetterQueue"},
        {"US Letter", "letter", "A4Queue"},
    };
    for (const auto& [chosen, printed, queue] : cases) {
        SCOPED_TRACE(queue);
        ChoosePaper(chosen);
        int previewed = 0;
        Run(Command::FilePrintPreview, [&](QWidget& preview) {
            previewed = PreviewPages(preview);
            Press(Qt::Key_Escape);
        });
        Run(Command::FilePrint, [&](QWidget& dialog) { PrintOn(dialog, QString::fromStdString(queue)); });
        EXPECT_EQ(Printed(queue), (Sheet{printed, false, previewed}));
        EXPECT_EQ(PaperOfTheSetup(), std::pair(chosen, false));

        // The preview's Print goes the same way.
        bool asked = false;
        // The handler given to Run deals with the preview, so the print dialog that Ctrl+P opens
        // on top of it needs a watcher of its own.
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, [&] {
            if (auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget())) {
                // Stopped before the dialog is worked, since a tick during PrintOn would find the
                // same dialog and start over.
                watch.stop();
                asked = true;
                PrintOn(*dialog, QString::fromStdString(queue));
            }
        });
        watch.start(10);
        Run(Command::FilePrintPreview, [&](QWidget& preview) {
            previewed = PreviewPages(preview);
            Press(Qt::Key_P, Qt::ControlModifier);
        });
        EXPECT_TRUE(asked);
        EXPECT_EQ(Printed(queue), (Sheet{printed, false, previewed}));
    }
}

TEST_F(PaperOnQueues, APaperChosenInThePrintDialogBecomesTheSetup)
{
    ChoosePaper("A4");
    Run(Command::FilePrint, [&](QWidget& dialog) {
        PrintOn(dialog, "LetterQueue", [](QWidget& properties) {
            // The Properties show the setup, not the queue's own paper.
            EXPECT_EQ(Child<QComboBox>(properties, "pageSizeCombo").currentText(), "A4");
            Child<QRadioButton>(properties, "landscape").click();
            ClickButton(properties, "OK");
        });
    });
    // Kept in a variable because the page count is not known beforehand: the preview and the next
    // print are held against it.
    const Sheet printed = Printed("LetterQueue");
    EXPECT_EQ(printed.Size, "A4");
    EXPECT_TRUE(printed.Landscape);
    EXPECT_EQ(PaperOfTheSetup(), std::pair(QString("A4"), true));
    Run(Command::FilePrintPreview, [&](QWidget& preview) {
        EXPECT_EQ(PreviewPages(preview), printed.Pages);
        Press(Qt::Key_Escape);
    });
    EXPECT_TRUE(LastPreviewWasLandscape);

    // A paper chosen there and then dropped for another queue leaves the setup as it was.
    Run(Command::FilePrint, [&](QWidget& dialog) {
        auto& queues = Child<QComboBox>(dialog, "printers");
        WithModal([&] { ClickButton(dialog, "Properties"); },
                  [](QWidget& properties) {
                      auto& sizes = Child<QComboBox>(properties, "pageSizeCombo");
                      sizes.setCurrentIndex(sizes.findText("US Letter"));
                      ClickButton(properties, "OK");
                  });
        queues.setCurrentIndex(queues.findText("A4Queue"));
        ClickButton(dialog, "Print");
    });
    // The paper of this queue is A4 as well, so the size alone would prove little; landscape and
    // the page count show that the setup was used.
    EXPECT_EQ(Printed("A4Queue"), (Sheet{"A4", true, printed.Pages}));
    EXPECT_EQ(PaperOfTheSetup(), std::pair(QString("A4"), true));
}

TEST_F(PaperOnQueues, APaperKeepsItsNameWhereAnotherOfTheSameSizeIsListedToo)
{
    // The first is chosen on a queue, the second on the file printer, which lists "A4 Small" beside "A4" and
    // "Letter Small" beside "Letter / ANSI A".
    const struct {
        QString Paper;
        QString Printed;
    } cases[] = {{"A4", "A4"}, {"Letter / ANSI A", "letter"}};
    for (const auto& [paper, printed] : cases) {
        SCOPED_TRACE(paper.toStdString());
        // Named after what pdfinfo says, since the slash in "Letter / ANSI A" would make a folder
        // of the first part.
        const Path file = Directory / (printed.toStdString() + ".pdf");
        // The order of the cases matters: the first round ends on the file printer, and the second
        // paper bears the name by which that printer lists it.
        ChoosePaper(paper);
        Run(Command::FilePrint, [&](QWidget& dialog) {
            auto& printers = Child<QComboBox>(dialog, "printers");
            printers.setCurrentIndex(printers.findText("Print to File (PDF)"));
            Child<QLineEdit>(dialog, "filename").setText(FromPath(file));
            WithModal([&] { ClickButton(dialog, "Properties"); },
                      [&](QWidget& properties) {
                          EXPECT_EQ(Child<QComboBox>(properties, "pageSizeCombo").currentText(), paper);
                          ClickButton(properties, "OK");
                      });
            ClickButton(dialog, "Print");
        });
        // A print to a file passes no queue, so the file is read directly.
        EXPECT_EQ(SheetOf(file).Size, printed);
        EXPECT_EQ(PaperOfTheSetup(), std::pair(paper, false));
    }
}
