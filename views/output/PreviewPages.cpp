/*
 * Shows one or two pages of a printout as scaled sheets with a drop shadow. ShowPages only notes
 * which pages are wanted and asks for a repaint; paintEvent then places each pane with PaneRect
 * and lets the printout paint straight into it. No picture of a page is kept, so each repaint
 * draws the pages again.
 */
#include "views/output/PreviewPages.h"

#include <QPainter>

namespace {

constexpr int Margin = 15;
constexpr QPoint ShadowOffset = {3, 3};

} // namespace

PreviewPages::PreviewPages(const TPrintout& printout, TSize pageSize)
    : Printout(printout)
    , PageSize(pageSize.Width, pageSize.Height)
{
    setObjectName("pages");
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setBackgroundRole(QPalette::Dark);
    setAutoFillBackground(true);
}

void PreviewPages::ShowPages(int first, int count)
{
    FirstPage = first;
    PaneCount = count;
    update();
}

QRect PreviewPages::PaneRect(int pane) const
{
    // Each pane gives up a margin on both sides: 830 pixels for two panes leave 415 - 30 = 385 for
    // a sheet. A widget smaller than its margins would give a negative room, hence the floor of 1
    // by 1.
    const QSize room = QSize(width() / PaneCount - 2 * Margin, height() - 2 * Margin).expandedTo({1, 1});
    const QSize size = PageSize.scaled(room, Qt::KeepAspectRatio);
    return {QPoint(Margin + pane * (size.width() + 2 * Margin), Margin), size};
}

void PreviewPages::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    for (int pane = 0; pane < PaneCount; ++pane)
        PaintPane(painter, pane);
}

void PreviewPages::PaintPane(QPainter& painter, int pane) const
{
    const QRect sheet = PaneRect(pane);
    painter.fillRect(sheet.translated(ShadowOffset), palette().shadow());
    painter.fillRect(sheet, Qt::white);

    painter.save();
    // Without this, most lines would be too thin to hit a pixel.
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(sheet.topLeft());
    // The printout draws in the paper's own pixels. A sheet 600 wide for a paper 2400 wide gives
    // 0.25; without the 1.0, integer division would give 0.
    const double scale = 1.0 * sheet.width() / PageSize.width();
    painter.scale(scale, scale);
    Printout.PrintPage(painter, FirstPage + pane);
    painter.restore();
}
