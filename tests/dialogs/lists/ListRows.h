/*
 * Reads row texts from a list's model and turns row numbers into clicks at the places where the
 * rows are drawn.
 */
#pragma once

#include "tests/support/ui/Widgets.h"

#include <QListView>
#include <QTest>

#include <gmock/gmock.h>

// Reading and clicking the one list of a dialog.

inline QListView& ListOf(const QWidget& dialog)
{
    return *dialog.findChild<QListView*>();
}

inline std::vector<QString> Rows(const QWidget& dialog)
{
    // Taken from the model, so rows scrolled out of sight count too.
    const QAbstractItemModel& model = *ListOf(dialog).model();
    std::vector<QString> texts;
    for (int row = 0; row < model.rowCount(); ++row)
        texts.push_back(model.index(row, 0).data().toString());
    return texts;
}

inline QPoint MiddleOfRow(const QWidget& dialog, int row)
{
    const QListView& list = ListOf(dialog);
    return list.visualRect(list.model()->index(row, 0)).center();
}

inline void ClickRow(const QWidget& dialog, int row)
{
    // The row's place is in viewport coordinates, hence the click on the viewport. The row must be
    // scrolled into view.
    QTest::mouseClick(ListOf(dialog).viewport(), Qt::LeftButton, {}, MiddleOfRow(dialog, row));
}
