/*
 * Shows help pages in a window with a history. Links, buttons and outside requests change the
 * history through GoTo or GoBack, and ShowLatestVisit then renders its last entry. Meanwhile an
 * application-wide event filter ties the window to whichever modal window is current, so that it
 * stays usable.
 */
#include "platform/ui/HelpViewer.h"

#include "platform/ui/Placement.h"
#include "platform/ui/ScrollFrame.h"
#include "resources/forms/ui_HelpViewer.h"

#include <QScrollBar>
#include <QShortcut>
#include <QTextBlock>
#include <QTextTable>
#include <QTimer>
#include <QWindow>

namespace {

constexpr int PageMargin = 16;
constexpr int ListIndent = 22;
constexpr int HeadingGap = 16;
constexpr int ParagraphGap = 8;
constexpr int ListItemGap = 4;
constexpr int CellPadding = 4;
constexpr float RuleOpacity = 0.25F;

// Qt sets Markdown with hardly any room between its parts.
void SpaceOutBlocks(QTextDocument& document)
{
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        QTextCursor cursor(block);
        if (cursor.currentTable())
            continue;
        QTextBlockFormat format = block.blockFormat();
        const int gap = block.textList() ? ListItemGap : ParagraphGap;
        // A heading below the first level gets 16 above and 8 beneath, which sets it nearer to its
        // own text than to the section before. A list item gets 4 on both sides.
        format.setTopMargin(format.headingLevel() > 1 ? HeadingGap : gap);
        format.setBottomMargin(gap);
        cursor.setBlockFormat(format);
    }
}

QColor RuleColor(const QPalette& palette)
{
    QColor color = palette.color(QPalette::Text);
    color.setAlphaF(RuleOpacity);
    return color;
}

void RuleTables(QTextDocument& document, const QColor& color)
{
    // Reaches the tables that stand directly in the page, not one nested inside another table's
    // cell.
    for (QTextFrame* frame : document.rootFrame()->childFrames()) {
        if (auto* table = qobject_cast<QTextTable*>(frame)) {
            QTextTableFormat format = table->format();
            format.setBorder(1);
            format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
            format.setBorderBrush(color);
            format.setBorderCollapse(true);
            format.setCellPadding(CellPadding);
            format.setTopMargin(ParagraphGap);
            table->setFormat(format);
        }
    }
}

} // namespace

HelpViewer::HelpViewer(HelpFile file)
    : Form(std::make_unique<Ui::HelpViewer>())
    , Pages(std::move(file))
{
    Form->setupUi(this);
    Form->page->document()->setDocumentMargin(PageMargin);
    Form->page->document()->setIndentWidth(ListIndent);
    // Only ever shrinks the size that the form has set, so it must follow setupUi.
    resize(size().boundedTo(ScreenAreaAt(pos()).size().shrunkBy(FrameMargins(*this))));
    // Otherwise an open help window would keep the program running after its last other window had
    // closed.
    setAttribute(Qt::WA_QuitOnClose, false);

    connect(Form->contentsButton, &QPushButton::clicked, this, [this] { GoTo(HelpTopic::Contents); });
    connect(Form->backButton, &QPushButton::clicked, this, &HelpViewer::GoBack);
    connect(Form->closeButton, &QPushButton::clicked, this, &QWidget::close);
    KeepFrameWhole(*Form->page);
    connect(Form->page, &QTextBrowser::anchorClicked, this, &HelpViewer::FollowLink);
    // Goes through the button rather than to GoBack, since a click on a disabled button does
    // nothing. GoBack would empty the history if only one visit were left.
    connect(new QShortcut(Qt::ALT | Qt::Key_Left, this), &QShortcut::activated, Form->backButton, &QPushButton::click);
    connect(new QShortcut(Qt::Key_Escape, this), &QShortcut::activated, this, &QWidget::close);
    qApp->installEventFilter(this);
}

// Defined here, where Ui::HelpViewer is a complete type, as the unique_ptr needs in order to
// delete it.
HelpViewer::~HelpViewer() = default;

void HelpViewer::ShowTopic(HelpTopic topic)
{
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    // Must come after show, because a widget may have no window handle until then.
    JoinModalWindow();
    GoTo(topic);
    raise();
    activateWindow();
}

bool HelpViewer::eventFilter(QObject* watched, QEvent* event)
{
    const bool comesOrGoes = event->type() == QEvent::Show || event->type() == QEvent::Hide;
    // Qt updates its list of modal windows only after these events.
    if (comesOrGoes && watched->isWindowType())
        QTimer::singleShot(0, this, &HelpViewer::JoinModalWindow);
    // The filter only watches: false lets the event go on to its receiver.
    return false;
}

void HelpViewer::GoTo(HelpTopic topic)
{
    // Asking for the page already shown replaces its visit, so Back never leads to the same page
    // and the text returns to the top. From Contents and A, going to A leaves two visits; going to
    // B stores A's scroll position and makes three.
    if (!History.empty() && History.back().Topic == topic)
        History.pop_back();
    else if (!History.empty())
        History.back().ScrollPosition = Form->page->verticalScrollBar()->value();
    History.push_back({topic});
    ShowLatestVisit();
}

void HelpViewer::GoBack()
{
    // Needs at least two visits, which the enabled state of the Back button ensures.
    History.pop_back();
    ShowLatestVisit();
}

void HelpViewer::FollowLink(const QUrl& link)
{
    if (const std::optional<HelpTopic> topic = Pages.TargetOf(link.toString()))
        GoTo(*topic);
}

void HelpViewer::ShowLatestVisit()
{
    QTextBrowser& page = *Form->page;
    // This replaces the whole document, so the spacing and the table rules have to be applied
    // again for each visit. The scroll position comes after them, as they change the height of the
    // page and with it the range of the scroll bar.
    page.setMarkdown(Pages.Page(History.back().Topic));
    SpaceOutBlocks(*page.document());
    RuleTables(*page.document(), RuleColor(palette()));
    page.verticalScrollBar()->setValue(History.back().ScrollPosition);
    page.setFocus();
    Form->backButton->setEnabled(History.size() > 1);
}

// A modal window locks all windows but those that are transient for it. Unlike a parent widget, a transient parent
// does not take this window with it when it goes.
void HelpViewer::JoinModalWindow()
{
    // With no modal window open, modalWindow is null, which releases the help window from its
    // former transient parent.
    if (QWindow* window = windowHandle())
        window->setTransientParent(QGuiApplication::modalWindow());
}
