#pragma once

#include <QPointer>
#include <QWidget>

class PickerPopup;
class QStyleOptionComboBox;

// A field with a drop button at its right, which opens a picker, as does Alt+Down. It looks like an editable combo box.
class DropField : public QWidget {
    Q_OBJECT

public:
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

Q_SIGNALS:
    // Whenever the value is set, by the user or by the program.
    void Changed();
    void FocusLost();

protected:
    explicit DropField(QWidget* parent);

    virtual int ValueWidth() const = 0;
    virtual void PaintValue(QPainter& painter, const QRect& area) = 0;
    // A new child of this field, which hands over every move of its mark.
    virtual PickerPopup* CreatePicker() = 0;

    bool IsOpen() const;

    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    QStyleOptionComboBox StyleOption() const;
    QRect ButtonRect() const;
    void OpenPicker();

    QPointer<QWidget> Picker; // Its last events come when it is no longer a PickerPopup.
};
