/*
 * Renders a drawing twice, as a placeable metafile and as an image, and offers both at once, so
 * that the program that pastes can take the form it knows.
 */
#include "platform/ui/Clipboard.h"

#include "platform/ui/MetafileCanvas.h"
#include "platform/ui/PainterCanvas.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QPainter>

namespace {

// In hundredths of a millimetre.
constexpr TSize PictureSize = {14000, 10000};
// A list of thousands of rows would otherwise take gigabytes.
constexpr int LongestImageSide = 16384;

QImage RenderImage(const Drawing& drawing)
{
    const TSize size = drawing.Size();
    const double scale = drawing.ScaleToFit(LongestImageSide);
    // A side that scales down to nothing still gets one pixel, since a painter cannot work on an
    // empty image.
    QImage image((QSize(size.Width, size.Height) * scale).expandedTo({1, 1}), QImage::Format_RGB32);
    // The pixels of a new QImage are uninitialised.
    image.fill(Qt::white);

    QPainter painter(&image);
    // The painter does the scaling, so the drawing and its canvas keep to unscaled coordinates.
    painter.scale(scale, scale);
    PainterCanvas canvas(painter, {0, 0, size.Width, size.Height});
    drawing.Paint(canvas);
    return image;
}

} // namespace

void PutOnClipboard(const Drawing& drawing)
{
    const std::string metafile =
        PlaceableHeader(PictureSize) + MetafileCanvas::RenderMetafile(drawing, MapMode::Anisotropic);

    auto offer = std::make_unique<QMimeData>();
    offer->setData("image/x-wmf", QByteArray::fromStdString(metafile));
    offer->setImageData(RenderImage(drawing));
    // The clipboard takes ownership of the data, hence the release.
    QGuiApplication::clipboard()->setMimeData(offer.release());
}
