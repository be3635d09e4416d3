#pragma once

#include "tests/support/ui/Widgets.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

// An open dialog with the focus on one field, which stands between two others and above a default button.
template<class Control>
class FieldDialog : public QDialog {
public:
    FieldDialog()
    {
        auto* column = new QVBoxLayout(this);
        for (QWidget* widget : std::initializer_list<QWidget*>{&Before, &Field, &After, &Ok})
            column->addWidget(widget);
        connect(&Ok, &QPushButton::clicked, this, &QDialog::accept);
        Ok.setDefault(true);
        ShowAndActivate(*this);
        Field.setFocus();
    }

    void ClickDropButton() { QTest::mouseClick(&Field, Qt::LeftButton, {}, {Field.width() - 9, Field.height() / 2}); }

    QLineEdit Before;
    Control Field;
    QLineEdit After;
    QPushButton Ok;
};

inline QWidget* OpenPopup()
{
    return QApplication::activePopupWidget();
}

// Clicks in the open pop-up, and waits for the pause after which it closes.
inline void PickInPopup(QPoint point)
{
    ASSERT_TRUE(OpenPopup());
    QTest::mouseClick(OpenPopup(), Qt::LeftButton, {}, point);
    EXPECT_TRUE(QTest::qWaitFor([] { return !OpenPopup(); }));
}

inline void PressAll(const std::vector<Qt::Key>& keys)
{
    for (const Qt::Key key : keys)
        Press(key);
}

// The middle of a day's box in the month face; column 0 is Sunday.
inline QPoint DayCell(int column, int row)
{
    return {column * 190 / 8 + 20, row * 20 + 52};
}
