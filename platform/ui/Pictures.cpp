/*
 * Renders the SVG resource of a picture into pixmaps. An icon does so on demand, at whatever size
 * is asked for, and keeps the result in Qt's shared pixmap cache; LoadPixmap renders afresh on
 * each call, at the picture's default size.
 */
#include "platform/ui/Pictures.h"

#include <QIconEngine>
#include <QPainter>
#include <QPixmapCache>
#include <QSvgRenderer>

namespace {

constexpr qreal DisabledOpacity = 0.3;

QString ResourceName(Picture picture)
{
    return QString(":/pictures/%1.svg").arg(PictureName(picture));
}

QPixmap Render(QSvgRenderer& renderer, QSize size)
{
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    // An empty size gives a null pixmap, on which no painter can work.
    if (!pixmap.isNull()) {
        QPainter painter(&pixmap);
        renderer.setAspectRatioMode(Qt::KeepAspectRatio);
        renderer.render(&painter);
    }
    return pixmap;
}

QPixmap Faded(const QPixmap& pixmap)
{
    QPixmap faded(pixmap.size());
    faded.fill(Qt::transparent);
    if (!faded.isNull()) {
        QPainter painter(&faded);
        painter.setOpacity(DisabledOpacity);
        painter.drawPixmap(0, 0, pixmap);
    }
    return faded;
}

// Renders the SVG itself, so that the program needs none of Qt's image plug-ins.
class SvgIconEngine : public QIconEngine {
public:
    explicit SvgIconEngine(Picture picture)
        : Source(picture)
    {
    }

    QIconEngine* clone() const override { return new SvgIconEngine(Source); }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override
    {
        // The mode is not in the key: a disabled icon is faded from the cached pixmap each time.
        const QString key = QString("%1 %2x%3").arg(ResourceName(Source)).arg(size.width()).arg(size.height());
        QPixmap pixmap;
        if (!QPixmapCache::find(key, &pixmap)) {
            QSvgRenderer renderer(ResourceName(Source));
            pixmap = Render(renderer, size);
            QPixmapCache::insert(key, pixmap);
        }
        return mode == QIcon::Disabled ? Faded(pixmap) : pixmap;
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        // At a ratio of 2, a rectangle of 16 by 16 is rendered as 32 by 32 pixels and drawn into
        // the same 16 by 16.
        painter->drawPixmap(rect, pixmap(rect.size() * painter->device()->devicePixelRatio(), mode, state));
    }

private:
    Picture Source;
};

} // namespace

QIcon LoadIcon(Picture picture)
{
    // The icon takes ownership of the engine.
    return QIcon(new SvgIconEngine(picture));
}

QPixmap LoadPixmap(Picture picture, qreal devicePixelRatio)
{
    QSvgRenderer renderer(ResourceName(picture));
    QPixmap pixmap = Render(renderer, renderer.defaultSize() * devicePixelRatio);
    // Set after rendering, so that the painter works in plain pixels.
    pixmap.setDevicePixelRatio(devicePixelRatio);
    return pixmap;
}
