/*
 * Runs the preview of one printout: it has the pages laid out for the printer's paper, shows them
 * in a PreviewPages widget, and turns the buttons of the bar into page changes or a result. Paging
 * goes through ShowPages, which keeps the page number in range and brings the sheets, the buttons
 * and the page text into step. An event filter on the parent and its menu bar keeps the cover in
 * place while the preview is open.
 */
#include "views/output/PreviewWindow.h"

#include "platform/ui/Pictures.h"
#include "platform/ui/Printer.h"
#include "platform/ui/WaitCursor.h"
#include "resources/forms/ui_PreviewWindow.h"
#include "views/output/PreviewPages.h"

#include <QMainWindow>
#include <QShortcut>

PreviewWindow::PreviewWindow(QWidget* parent, TPrinter& printer, TPrintout& printout)
    : ModalCover(*parent->window())
    , Form(std::make_unique<Ui::PreviewWindow>())
    , Printout(printout)
{
    const WaitCursor wait;
    const Paper paper = printer.GetPaper();
    // Must come before SetupBar and ShowPages, which both ask the printout for its page count.
    Printout.BeginPrinting(paper);

    Form->setupUi(this);
    SetupBar();
    // Two sheets side by side are offered for upright or square paper, not for landscape.
    Form->twoPagesButton->setEnabled(paper.Size.Height >= paper.Size.Width);
    Pages = new PreviewPages(Printout, paper.Size);
    Form->column->addWidget(Pages);
    // Needs the form and Pages, so it comes after both have been made.
    ShowPages(1);

    CoverParent();
    parentWidget()->installEventFilter(this);
    if (QWidget* menuBar = MenuBar())
        menuBar->installEventFilter(this);
}

// Defined here, where the form's type is complete; the header only declares it, and unique_ptr
// could not delete it there.
PreviewWindow::~PreviewWindow() = default;

void PreviewWindow::SetupBar()
{
    const auto setup = [this](QToolButton* button, Picture picture, auto handler) {
        button->setIcon(LoadIcon(picture));
        connect(button, &QToolButton::clicked, this, handler);
    };
    setup(Form->previousButton, Picture::PreviousPage, [this] { ShowPages(FromPage - 1); });
    setup(Form->nextButton, Picture::NextPage, [this] { ShowPages(FromPage + 1); });
    // The one page and two pages buttons run the same code, since ShowPages reads the number of
    // panes from the checked state. The call also pulls FromPage back where a second pane would
    // otherwise be empty.
    setup(Form->onePageButton, Picture::OnePage, [this] { ShowPages(FromPage); });
    setup(Form->twoPagesButton, Picture::TwoPages, [this] { ShowPages(FromPage); });
    setup(Form->doneButton, Picture::Done, [this] { done(Done); });
    new QShortcut(Qt::CTRL | Qt::Key_P, this, [this] { done(PrintRequested); });

    // Wide enough for any page, so that the Done button stays where it is.
    Form->pageText->setText(QString("Page %1 - %1").arg(Printout.PageCount() * 10));
    Form->pageText->setMinimumWidth(Form->pageText->sizeHint().width());
}

QWidget* PreviewWindow::MenuBar() const
{
    const auto* frame = qobject_cast<const QMainWindow*>(parentWidget());
    return frame ? frame->menuWidget() : nullptr;
}

// The window below its menu bar, whose last line it hides. The menu bar has its height only once the window's layout
// has run, and takes another when its menus need two lines, so the cover follows it.
void PreviewWindow::CoverParent()
{
    QRect area = parentWidget()->rect();
    // Asks for isHidden and not isVisible, because a menu bar is not yet visible while its window
    // has not been shown, though it will take up room.
    if (const QWidget* menuBar = MenuBar(); menuBar && !menuBar->isHidden())
        area.setTop(menuBar->geometry().bottom());
    setGeometry(area);
}

bool PreviewWindow::eventFilter(QObject* watched, QEvent* event)
{
    const bool isOurs = watched == parentWidget() || watched == MenuBar();
    if (isOurs && (event->type() == QEvent::Move || event->type() == QEvent::Resize || event->type() == QEvent::Show))
        CoverParent();
    // The event is passed on in either case, so following the parent's geometry never swallows it
    // here.
    return ModalCover::eventFilter(watched, event);
}

void PreviewWindow::ShowPages(int fromPage)
{
    const int panes = Form->twoPagesButton->isChecked() ? 2 : 1;
    const int maxPage = Printout.PageCount();
    // With 5 pages and two panes, a wish for page 5 becomes min(5, 4) = 4, so pages 4 and 5 show.
    // With a single page the upper limit is 0, and the outer max brings it back to 1.
    FromPage = std::max(std::min(fromPage, maxPage - panes + 1), 1);
    const int toPage = std::min(FromPage + panes - 1, maxPage);

    Pages->ShowPages(FromPage, panes);
    Form->previousButton->setEnabled(FromPage > 1);
    Form->nextButton->setEnabled(toPage < maxPage);
    UpdatePageText(toPage);
}

void PreviewWindow::UpdatePageText(int toPage)
{
    const QString text = QString("Page %1").arg(FromPage);
    Form->pageText->setText(toPage > FromPage ? QString("%1 - %2").arg(text).arg(toPage) : text);
}

void PreviewWindow::done(int result)
{
    ModalCover::done(result);
    // A ViewPrintout drops its pages here, so it needs another BeginPrinting before it can draw
    // again.
    Printout.EndPrinting();
}
