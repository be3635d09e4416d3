#pragma once

#include "views/core/CalRectBase.h"

// The rects of one layout, in the order in which they are painted and hit: by kind, then as they were added.
class RectArray {
public:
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

private:
    std::vector<std::unique_ptr<TCalRectBase>> Rects;
};
