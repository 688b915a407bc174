#pragma once

// Frames as short texts, so a test compares a whole layout at once and a
// failure names the views that moved.

#include "platform/foundation/values/Geometry.h"
#include "platform/ui/views/UIView.h"

#include <string>

namespace frame_reading {

// "x,y wxh", in points, without trailing zeros: "16,10 343x113.5".
inline std::string frameText(const CGRect& rect) {
    const auto number = [](CGFloat value) {
        std::string text = std::to_string(value);
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.') text.pop_back();
        return text == "-0" ? std::string("0") : text;
    };
    return number(rect.origin.x) + "," + number(rect.origin.y) + " " + number(rect.size.width) + "x" +
           number(rect.size.height);
}

// A view's bounds in its window's coordinates, the screen's.
inline CGRect onScreen(const UIView& view) { return view.convert(view.bounds(), static_cast<const UIView*>(nullptr)); }

// Whether `inner` lies inside `outer`, within half a point of round-off.
inline bool within(const CGRect& inner, const CGRect& outer) {
    return inner.minX() >= outer.minX() - 0.5 && inner.maxX() <= outer.maxX() + 0.5 &&
           inner.minY() >= outer.minY() - 0.5 && inner.maxY() <= outer.maxY() + 0.5;
}

// Every view under `root`, depth first in subview order, by its frame in
// `root`'s coordinates, one "[depth] frame" a view; hidden views are marked
// and their subviews left out.
inline std::string framesUnder(const UIView& root) {
    std::string out;
    const auto walk = [&](const auto& self, const UIView& view, int depth) -> void {
        for (const auto& child : view.subviews()) {
            if (!child) continue;
            out += (out.empty() ? "" : " ") + std::string("[") + std::to_string(depth) + "]" +
                   frameText(child->convert(child->bounds(), &root));
            if (child->isHidden()) {
                out += "(hidden)";
                continue;
            }
            self(self, *child, depth + 1);
        }
    };
    walk(walk, root, 0);
    return out;
}

}  // namespace frame_reading
