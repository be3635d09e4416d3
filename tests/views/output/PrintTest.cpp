/*
 * Prints views to a PDF file and checks what pdftotext reads back from it, as plain text per page
 * or as words with their boxes. A test opens tasks, shows a view and chooses paper, and the
 * helpers of Printing do the printing and reading in one call, writing to the same file each time.
 * One test skips the file and gives Paginate hand-made rects, which shows the rules of the page
 * breaks in exact numbers.
 */
#include "tests/views/output/OutputTest.h"
#include "views/core/RectBuilder.h"
#include "views/output/Pagination.h"

#include <QRegularExpression>

#include <set>

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

class Printing : public OutputTest {
protected:
    Printing() { ChoosePaper(QPageLayout::Portrait); }

    // A range of 0 to 0 prints the whole view. The file is read whether or not this call wrote it,
    // so after a print that gives nothing the pages of the last one come back.
    std::vector<std::string> PrintedPages(int from = 0, int to = 0, int copies = 1)
    {
        Print({Pdf, from, to, copies});
        const std::string text = RunReader("pdftotext", {"-raw", Pdf.c_str(), "-"});
        std::vector<std::string> pages;
        for (const QByteArray& page : QByteArray::fromStdString(text).split('\f'))
            pages.push_back(page.toStdString());
        // pdftotext ends each page with a form feed, so two pages split into three pieces, the
        // last one empty.
        pages.pop_back();
        return pages;
    }

    struct PrintedWord {
        std::string Text;
        QRectF Box; // In points.
    };
    struct PrintedSheet {
        double Height = 0; // In points.
        std::vector<PrintedWord> Words;
    };

    std::vector<PrintedSheet> PrintedSheets()
    {
        Print({Pdf});
        const QString boxes = QString::fromStdString(RunReader("pdftotext", {"-bbox", Pdf.c_str(), "-"}));
        const QRegularExpression page(R"re(<page width="[^"]+" height="([^"]+)">)re");
        // A dot does not match a line break, and pdftotext writes one word to a line, so the
        // greedy groups stay within one word.
        const QRegularExpression word(R"re(xMin="(.+)" yMin="(.+)" xMax="(.+)" yMax="(.+)">(.*)</word>)re");
        std::vector<PrintedSheet> sheets;
        for (const QString& text : boxes.split("</page>")) {
            const QRegularExpressionMatch sheet = page.match(text);
            if (!sheet.hasMatch())
                continue;
            sheets.push_back({sheet.captured(1).toDouble(), {}});
            for (const QRegularExpressionMatch& found : word.globalMatch(text)) {
                const auto number = [&](int index) { return found.captured(index).toDouble(); };
                sheets.back().Words.push_back({found.captured(5).toStdString(),
                                               QRectF(QPointF(number(1), number(2)), QPointF(number(3), number(4)))});
            }
        }
        return sheets;
    }

    // The box around all printed words, in points.
    QRectF PrintedArea()
    {
        Print({Pdf});
        const QString words = QString::fromStdString(RunReader("pdftotext", {"-bbox", Pdf.c_str(), "-"}));
        const QRegularExpression box(R"re(xMin="(.+)" yMin="(.+)" xMax="(.+)" yMax="(.+)">)re");
        QRectF area;
        for (const QRegularExpressionMatch& word : box.globalMatch(words)) {
            const auto number = [&](int index) { return word.captured(index).toDouble(); };
            // The first union replaces the null rect instead of stretching it to the corner at 0,
            // 0.
            area |= QRectF(QPointF(number(1), number(2)), QPointF(number(3), number(4)));
        }
        return area;
    }

    const Path Pdf = Output / "view.pdf";
};

// A rect that Paginate deals out over the pages. The plain TCalRectBase rects of the test below
// count as fixed.
class Row : public TCalRectBase {
public:
    using TCalRectBase::TCalRectBase;
    bool IsScrollRow() const override { return true; }
};

// A row that goes on to the next page with the row after it, and that is shown again where its
// rows continue over the page.
class Heading : public Row {
public:
    using Row::Row;
    bool HeadsRows() const override { return true; }
};

} // namespace

TEST_F(Printing, EveryRowComesOnceAndTheHeadingsOnEveryPage)
{
    constexpr int jobs = 150;
    Open(Jobs(jobs));
    const struct {
        ViewKind Kind;
        const char* Heading;
    } cases[] = {
        {ViewKind::ActionList, "Description"},        {ViewKind::Timeline, "1997"},
        {ViewKind::TimelineByAssignee, "1997"},       {ViewKind::Itinerary, "Unassigned"},
        {ViewKind::Itinerary, "Action Item Summary"}, // The caption of the rows that a page goes on with
    };
    for (const auto& [kind, heading] : cases) {
        SCOPED_TRACE(static_cast<int>(kind));
        Show(kind);
        const std::vector<std::string> pages = PrintedPages();
        EXPECT_GE(pages.size(), 3U);
        std::string all;
        for (const std::string& page : pages) {
            EXPECT_THAT(page, HasSubstr(heading));
            all += page;
        }
        // In the joined pages a job that was dropped counts 0, and one repeated at a page break
        // counts 2.
        for (int job = 0; job < jobs; ++job)
            EXPECT_EQ(CountOf(all, JobName(job)), 1) << job;
    }
}

TEST_F(Printing, NoPageEndsWithAHeadingThatBelongsToTheNextPage)
{
    const auto lastLine = [](const std::string& page) {
        const QStringList lines = QString::fromStdString(page).split('\n', Qt::SkipEmptyParts);
        return lines.isEmpty() ? std::string() : lines.back().trimmed().toStdString();
    };
    // Groups of one row to five, so that pages break after headings and rows of every kind. A job names its group.
    for (int groups = 30; groups <= 40; ++groups) {
        std::vector<AssignedTask> tasks;
        for (int group = 0; group < groups; ++group) {
            // Group sizes run in a cycle: with 32 groups the divisor is 32 % 5 + 1 = 3, so groups
            // 0 to 5 have 1, 2, 3, 1, 2 and 3 jobs. With 30 groups each has one.
            for (int job = 0; job <= group % (groups % 5 + 1); ++job)
                tasks.emplace_back(ActionItem(Printf("Job%02d.%d", group, job), Today(), Today() + 9),
                                   Printf("Member%02d", group));
        }
        Open(tasks);
        Show(ViewKind::TimelineByAssignee);
        const std::vector<std::string> pages = PrintedPages();
        ASSERT_GE(pages.size(), 2U) << groups;
        for (const std::string& page : pages) {
            EXPECT_THAT(lastLine(page), testing::StartsWith("Job")) << groups << " assignees:\n" << page;
            // A page that goes on with a group names it again above its rows.
            std::string group = "none";
            // Starting from "none" on each page makes a row fail when no Member line stands above
            // it there. Member07 and Job07.1 both give 07.
            for (const QString& line : QString::fromStdString(page).split('\n')) {
                if (line.startsWith("Member")) {
                    group = line.mid(6, 2).toStdString();
                } else if (line.startsWith("Job")) {
                    EXPECT_EQ(line.mid(3, 2).toStdString(), group) << groups << " assignees:\n" << page;
                }
            }
        }
    }

    // The itinerary's lists have captions among their rows.
    for (int actions = 20; actions <= 80; actions += 3) {
        // Steps of three give 21 different row counts, so that the captions fall at different
        // heights on the pages.
        std::vector<AssignedTask> tasks;
        for (int event = 0; event < 40; ++event)
            tasks.emplace_back(Event(Printf("Talk%02d", event), Today(), 96 + event), "Ann");
        for (int job = 0; job < actions; ++job)
            tasks.emplace_back(ActionItem(JobName(job), Today(), Today() + 9), "Bob");
        Open(tasks);
        Show(ViewKind::Itinerary);
        for (const std::string& page : PrintedPages())
            EXPECT_THAT(lastLine(page), testing::Not(testing::EndsWith("Summary"))) << actions << " actions";
    }
}

// The legend of a page gets under a third of its height, and names without room go on to the next
// page. When the rows run out first, more pages follow for the rest of the legend; when the legend
// runs out first, it starts again.
TEST_F(Printing, ThePagesTogetherNameEveryAssigneeAndEachKeepsRoomForRows)
{
    const auto isLegendWord = [](const std::string& word) {
        return word.starts_with("Member") || word == "Unassigned";
    };
    // The planner's rows are days, labelled with their weekdays; the itinerary's here are deadlines.
    const auto isRowWord = [](const std::string& word) {
        static const std::set<std::string> weekdays = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
        return word.starts_with("Job") || weekdays.contains(word);
    };
    const struct {
        ViewKind Kind;
        int Assignees;
        int Jobs; // Deadlines today, which are rows of the itinerary.
        QPageLayout::Orientation Orientation;
        // Rows expected on the pages taken together: 31 days for the planner, one for each
        // deadline in the itinerary.
        int Rows;
        // True where the names outlast the rows, so that at least one page has a legend but no
        // row.
        bool LegendNeedsMorePages;
    } cases[] = {
        {ViewKind::Planner, 150, 0, QPageLayout::Portrait, 31, false},
        {ViewKind::Itinerary, 150, 150, QPageLayout::Portrait, 150, false},
        {ViewKind::Itinerary, 150, 0, QPageLayout::Landscape, 0, true},
        {ViewKind::Planner, 400, 0, QPageLayout::Portrait, 31, true},
    };
    for (const auto& [kind, assignees, jobs, orientation, rowCount, legendNeedsMorePages] : cases) {
        SCOPED_TRACE(Printf("view %d, %d assignees, %d jobs", static_cast<int>(kind), assignees, jobs));
        // Tomorrow's events give the legend its names and leave the itinerary of today without them.
        std::vector<AssignedTask> tasks;
        for (int member = 0; member < assignees; ++member)
            tasks.emplace_back(Event(Printf("Talk%03d", member), Today() + 1, 96 + member % 100, 108 + member % 100),
                               Printf("Member%03d", member));
        for (int job = 0; job < jobs; ++job)
            tasks.emplace_back(Deadline(JobName(job), Today()));
        Open(tasks);
        Prefs.PlanningGrid = true;
        Show(kind);
        ChoosePaper(orientation);

        const std::vector<PrintedSheet> sheets = PrintedSheets();
        ASSERT_GE(sheets.size(), 2U);
        std::map<std::string, int> named;
        int rowsPrinted = 0;
        bool aPageWithoutRows = false;
        for (const PrintedSheet& sheet : sheets) {
            QRectF legend;
            int rows = 0;
            for (const auto& [word, box] : sheet.Words) {
                if (isLegendWord(word)) {
                    ++named[word];
                    legend |= box;
                }
                rows += isRowWord(word) ? 1 : 0;
            }
            rowsPrinted += rows;
            aPageWithoutRows |= rows == 0;
            EXPECT_FALSE(legend.isEmpty()) << "Every page has a legend";
            EXPECT_LT(legend.height(), sheet.Height / 3) << "and keeps the room for rows";
        }
        EXPECT_EQ(named.size(), static_cast<size_t>(assignees + 1));
        EXPECT_EQ(rowsPrinted, rowCount) << "Each row comes once";
        EXPECT_EQ(aPageWithoutRows, legendNeedsMorePages);
        if (!legendNeedsMorePages) {
            EXPECT_GE(named["Unassigned"], 2) << "Once every line has been shown, the legend starts over";
        }
    }
}

TEST_F(Printing, RowsAreDealtOutClearOfTheFixedRects)
{
    const TRect band = {100, 100, 2000, 1100};
    const TRect heading = band.WithHeight(200);
    const TRect beside = {100, 300, 500, 1100};
    // The band is 1000 high and the heading leaves 800 of it. So 400 + 400 just fits, while 400 +
    // 401 does not, and the 401 starts a page that 399 fills up. A row of 5000 fits nowhere and
    // gets a page alone. Fixed rects that cover the band leave no row on page one; later pages
    // drop them and use the full 1000. The heading of 100 after 300 moves on because its row of
    // 401 would make 801.
    const struct {
        std::vector<TRect> Fixed;
        std::vector<int> RowHeights;
        // A heading counts where it is dealt out, not where it is shown again. In the last case it
        // takes 100 of the second page, so 100 + 401 + 300 makes 801 and the 300 goes to a third.
        std::vector<size_t> RowsPerPage;
        TRect RowArea;
    } cases[] = {
        {{heading, beside}, {400, 400}, {2}, {100, 300, 2000, 1100}},
        {{heading}, {400, 401, 399}, {1, 2}, {100, 300, 2000, 1100}},
        {{heading, {100, 800, 2000, 1100}}, {200, 200, 200, 200}, {2, 2}, {100, 300, 2000, 800}},
        {{heading}, {100, 5000, 100}, {1, 1, 1}, {100, 300, 2000, 1100}},
        {{heading, {100, 250, 2000, 9000}}, {500, 500, 500}, {0, 2, 1}, band},
        // A heading at the foot of a page goes on with its row; one that fills a page alone stays.
        {{heading}, {300, -100, 401}, {1, 2}, {100, 300, 2000, 1100}},
        {{heading}, {-800, 400}, {1, 1}, {100, 300, 2000, 1100}},
        // A heading shown again above the rows that a page goes on with takes its room there.
        {{heading}, {-100, 400, 401, 300}, {2, 1, 1}, {100, 300, 2000, 1100}},
    };
    for (const auto& [fixed, rowHeights, rowsPerPage, rowArea] : cases) {
        Canvas canvas;
        RectArray rects;
        RectBuilder page(Show(ViewKind::Monthly), canvas, Container.Fonts(), band, rects);
        for (const TRect& area : fixed)
            page.Add<TCalRectBase>(area);
        // Rows are laid out in one column without page breaks, each at the bottom of the one
        // before, however far below the band that leads.
        int top = heading.Bottom;
        // A negative height stands for a heading of that height.
        for (const int height : rowHeights) {
            const TRect area = {beside.Right, top, band.Right, top + std::abs(height)};
            top = height < 0 ? page.Add<Heading>(area).Bottom : page.Add<Row>(area).Bottom;
        }

        const std::vector<PrintedPage> pages = Paginate(rects, band);
        std::vector<size_t> counts;
        counts.reserve(pages.size());
        for (const PrintedPage& printed : pages)
            counts.push_back(printed.Rows.size());
        EXPECT_EQ(counts, rowsPerPage);
        EXPECT_EQ(pages.back().RowArea, rowArea);
        EXPECT_TRUE(pages.front().HasFixedRects);
        EXPECT_EQ(pages.back().HasFixedRects, rowArea != band);
    }
}

TEST_F(Printing, KeepsToTheMarginsOfTheSettingsAndEndsWhateverTheyAre)
{
    Open(Jobs(60));
    Show(ViewKind::ActionList);
    Host.Settings.LeftMargin = Host.Settings.BottomMargin = "2";
    Host.Settings.TopMargin = Host.Settings.RightMargin = "1";
    ChoosePaper(QPageLayout::Landscape);
    // Letter paper lying on its side is 11 by 8.5 inches. Margins of 2 left, 1 right, 1 top and 2
    // bottom leave 2 to 10 inches across and 1 to 6.5 down, at 72 points to the inch.
    const QRectF band(QPointF(2 * 72, 72), QPointF(10 * 72, 6.5 * 72));
    const QRectF printed = PrintedArea();
    EXPECT_TRUE(band.adjusted(-1, -1, 1, 1).contains(printed));
    EXPECT_NEAR(printed.top(), band.top(), 5);
    // The last row that fits may leave a gap shorter than a row, hence the wider tolerance.
    EXPECT_NEAR(printed.bottom(), band.bottom(), 20);

    // Twice 4.24 leaves 0.02 inch of the 8.5, twice 5.5 uses up the 11 inches, and the others are
    // no sensible margins. Each view still has to finish, without a message box.
    for (const char* margin : {"-3", "4.24", "5.5", "1e99"}) {
        TSysPrefs& settings = Host.Settings;
        settings.LeftMargin = settings.TopMargin = settings.RightMargin = settings.BottomMargin = margin;
        for (const ViewKind kind : AllViews) {
            Show(kind);
            Print({Pdf});
        }
    }
    EXPECT_THAT(User.Boxes, IsEmpty());
}

TEST_F(Printing, PrintsTheChosenPagesAndCopies)
{
    Open(Jobs(150));
    Show(ViewKind::ActionList);
    const std::vector<std::string> all = PrintedPages();
    ASSERT_GE(all.size(), 3U);
    // Copies come as whole sets, 2, 3, 2, 3, rather than 2, 2, 3, 3.
    EXPECT_THAT(PrintedPages(2, 3, 2), ElementsAre(all[1], all[2], all[1], all[2]));
    EXPECT_EQ(PrintedPages(), all);

    // Pages 90 to 99 do not exist, so the file of the print before stays and is read again.
    EXPECT_EQ(PrintedPages(90, 99), all);
    EXPECT_THAT(User.TakeTexts(), ElementsAre(HasSubstr("Nothing was printed")));

    Show(ViewKind::Monthly);
    EXPECT_THAT(PrintedPages(), SizeIs(1));
    Container.SetView(ViewKind::None);
    EXPECT_FALSE(Container.GetPrintout());
}
