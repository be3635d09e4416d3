#pragma once

#include "platform/ui/Canvas.h"
#include "platform/ui/Drawing.h"
#include "platform/ui/MetafileRecords.h"

// Whether a reader takes the units for pixels, or stretches the picture to its frame.
enum class MapMode { Text = 1, Anisotropic = 8 };

// Writes a drawing as a plain Windows metafile, with text as text. One that is too large for coordinates of 16 bits is
// scaled down.
class MetafileCanvas : public Canvas {
public:
    static std::string RenderMetafile(const Drawing& drawing, MapMode mode);

    bool IsVisible(const TRect& area) const override { return area.Overlaps(Frame); }
    void FillRect(const TRect& area, Color fill) override;
    void DrawRectangle(const TRect& area, const Pen& outline, Color fill) override;
    void DrawPolyline(const std::vector<TPoint>& points, const Pen& pen) override;
    void DrawPolygon(const std::vector<TPoint>& points, const Pen& outline, Color fill) override;

protected:
    void DrawTextLine(const TextLine& line, const Font& font, Color ink) override;

private:
    MetafileCanvas(const Drawing& drawing, MapMode mode);

    void SelectPen(const std::optional<Pen>& pen);
    void SelectBrush(Color fill);
    void SelectFont(const Font& font);
    void AddPoints(MetafileFunction function, const std::vector<TPoint>& points);

    int Scaled(double coordinate) const;
    // Of a width or height, where 0 would ask the reader for its default.
    int ScaledSize(int size) const { return std::max(Scaled(size), 1); }

    TRect Frame;
    double Scale;
    MetafileRecords Records;
};
