/*
 * Keeps the half of the day in one flag. A press and a caller both go through SetPm, so flag,
 * letter and accessible description cannot drift apart.
 */
#include "dialogs/controls/AmPmBox.h"

#include <QLineEdit>

TAmPmBox::TAmPmBox(QWidget* parent)
    : QToolButton(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    SetPm(false);
    connect(this, &QToolButton::clicked, this, [this] { SetPm(!IsPm_); });
}

void TAmPmBox::SetPm(bool isPm)
{
    IsPm_ = isPm;
    setText(isPm ? "p" : "a");
    setAccessibleDescription(isPm ? "PM" : "AM");
}

QSize TAmPmBox::sizeHint() const
{
    // A field that is never shown gives the height for this font and the current style.
    QLineEdit field;
    field.setFont(font());
    const int side = field.sizeHint().height();
    return {side, side};
}
