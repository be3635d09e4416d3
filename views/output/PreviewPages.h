#pragma once

#include "platform/ui/Printout.h"

#include <QWidget>

// The workspace of the print preview: one sheet, or two side by side, as large as they can be shown whole.
class PreviewPages : public QWidget {
public:
    PreviewPages(const TPrintout& printout, TSize pageSize);

    void ShowPages(int first, int count);
    // Where the first (0) or the second (1) sheet lies.
    QRect PaneRect(int pane) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void PaintPane(QPainter& painter, int pane) const;

    const TPrintout& Printout;
    QSize PageSize;
    int FirstPage = 1;
    int PaneCount = 1;
};
