#pragma once

#include "views/core/CalRectBase.h"

// What a layout that is not the screen's is for: paper, which deals it out over pages, or one picture as tall as it
// needs, which shows it whole.
enum class LayoutFor { Pages, Picture };

// The rects of one layout, in the order in which they are painted and hit: by kind, then as they were added.
class RectArray {
public:
    explicit RectArray(LayoutFor use = LayoutFor::Pages)
        : For(use)
    {
    }

    void Add(std::unique_ptr<TCalRectBase> rect)
    {
        const auto place = std::ranges::upper_bound(Rects, rect->Kind(), {}, &TCalRectBase::Kind);
        Rects.insert(place, std::move(rect));
    }

    void Clear() { Rects.clear(); }

    int Count() const { return static_cast<int>(Rects.size()); }
    TCalRectBase& operator[](int index) const { return *Rects[index]; }
    auto begin() const { return Rects.begin(); }
    auto end() const { return Rects.end(); }

    const LayoutFor For;

private:
    std::vector<std::unique_ptr<TCalRectBase>> Rects;
};
