/*
 * Paints a pixmap with an optional border and asks the layout for exactly the room that both take.
 * Source remembers a Picture so that it can be loaded again for another pixel ratio, while a plain
 * pixmap is drawn as it was given.
 */
#include "dialogs/controls/BitmapControl.h"

#include "platform/ui/Pictures.h"

#include <QPainter>

#include <qdrawutil.h>

TBitmapControl::TBitmapControl(QWidget* parent)
    : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void TBitmapControl::SetPicture(Picture picture)
{
    SetPixmap(LoadPixmap(picture, devicePixelRatio()));
    // Has to follow SetPixmap, which clears Source.
    Source = picture;
}

void TBitmapControl::SetPixmap(const QPixmap& pixmap)
{
    Source.reset();
    Bitmap = pixmap;
    updateGeometry();
    update();
}

void TBitmapControl::SetBorder(Border border)
{
    BorderStyle = border;
    updateGeometry();
    update();
}

QSize TBitmapControl::sizeHint() const
{
    // In logical pixels: a pixmap of 200 x 100 at ratio 2 counts as 100 x 50, and with a sunken
    // border the hint is 104 x 54.
    return Bitmap.deviceIndependentSize().toSize() + 2 * QSize(BorderWidth(), BorderWidth());
}

void TBitmapControl::paintEvent(QPaintEvent*)
{
    if (Source && !qFuzzyCompare(Bitmap.devicePixelRatio(), devicePixelRatio()))
        Bitmap = LoadPixmap(*Source, devicePixelRatio());

    QPainter painter(this);
    // Taken from the hint, not from the widget's size, so the border hugs the picture even in a
    // larger widget.
    const QRect outline(QPoint(0, 0), sizeHint());
    if (BorderStyle == Border::Frame)
        qDrawPlainRect(&painter, outline, palette().color(QPalette::Shadow));
    else if (BorderStyle == Border::Sunken)
        qDrawWinPanel(&painter, outline, palette(), true);
    painter.drawPixmap(BorderWidth(), BorderWidth(), Bitmap);
}

int TBitmapControl::BorderWidth() const
{
    if (BorderStyle == Border::Sunken)
        return 2;
    return BorderStyle == Border::Frame ? 1 : 0;
}
