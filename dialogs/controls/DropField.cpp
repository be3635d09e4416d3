#include "dialogs/controls/DropField.h"

#include "dialogs/controls/PickerPopup.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QStyleOptionComboBox>
#include <QStylePainter>

namespace {

// What QComboBox allows for its text, so that the two are equally high.
constexpr int LeastTextHeight = 14;
constexpr int TextPadding = 2;

bool IsTab(const QKeyEvent& event)
{
    return event.key() == Qt::Key_Tab || event.key() == Qt::Key_Backtab;
}

} // namespace

DropField::DropField(QWidget* parent)
    : QWidget(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy({QSizePolicy::Preferred, QSizePolicy::Fixed, QSizePolicy::ComboBox});
}

QSize DropField::sizeHint() const
{
    ensurePolished();
    const QStyleOptionComboBox option = StyleOption();
    const QSize value(ValueWidth(), std::max(fontMetrics().height(), LeastTextHeight) + TextPadding);
    return style()->sizeFromContents(QStyle::CT_ComboBox, &option, value, this);
}

bool DropField::IsOpen() const
{
    return Picker && Picker->isVisible();
}

bool DropField::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != Picker)
        return false;
    if (event->type() == QEvent::KeyPress && IsTab(*static_cast<QKeyEvent*>(event))) {
        Picker->close();
        QCoreApplication::sendEvent(this, event);
        return true;
    }
    if (event->type() == QEvent::Hide)
        update();
    return false;
}

void DropField::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    const QStyleOptionComboBox option = StyleOption();
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    PaintValue(painter, style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this));
}

void DropField::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && ButtonRect().contains(event->pos()))
        OpenPicker();
}

void DropField::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Down && event->modifiers().testFlag(Qt::AltModifier))
        OpenPicker();
    else
        event->ignore();
}

void DropField::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    Q_EMIT FocusLost();
}

QStyleOptionComboBox DropField::StyleOption() const
{
    QStyleOptionComboBox option;
    option.initFrom(this);
    option.editable = true;
    if (IsOpen()) {
        option.state |= QStyle::State_On | QStyle::State_Sunken;
        option.activeSubControls = QStyle::SC_ComboBoxArrow;
    }
    return option;
}

QRect DropField::ButtonRect() const
{
    const QStyleOptionComboBox option = StyleOption();
    return style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, this);
}

void DropField::OpenPicker()
{
    if (IsOpen())
        return;
    PickerPopup* picker = CreatePicker();
    picker->PlaceUnder({mapToGlobal(QPoint(0, 0)), size()});
    picker->KeepClicksIn({mapToGlobal(ButtonRect().topLeft()), ButtonRect().size()});
    Picker = picker;
    Picker->setAttribute(Qt::WA_DeleteOnClose);
    Picker->installEventFilter(this);
    Picker->show();
    update();
}
