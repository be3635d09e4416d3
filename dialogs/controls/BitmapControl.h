#pragma once

#include "resources/Pictures.h"

#include <QPixmap>
#include <QWidget>

#include <optional>

// A picture at its own size, in the top left corner, with or without a border.
class TBitmapControl : public QWidget {
    Q_OBJECT

public:
    enum class Border { None, Frame, Sunken };

    explicit TBitmapControl(QWidget* parent = nullptr);

    // A Picture stays sharp when the window moves to a denser display.
    void SetPicture(Picture picture);
    void SetPixmap(const QPixmap& pixmap);
    void SetBorder(Border border);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int BorderWidth() const;

    std::optional<Picture> Source;
    QPixmap Bitmap;
    Border BorderStyle = Border::None;
};
