#pragma once

#include "platform/foundation/values/Geometry.h"

#include <optional>

class UIImageView;
class UILabel;
enum class UITableViewCellStyle;

// Where a standard cell style puts the cell's built-in views in a content
// view of `size`, as the phone's styles lay them out: the image (when it
// shows one) at the leading margin, centred; the labels after it, each as
// tall as its text at its width (the platform's measurement), an empty or
// hidden one zero high.
// - default_: the text label takes the rest of the row.
// - value1: the text label leads, the detail label trails at the trailing
//   margin; when both do not fit, the detail keeps up to half the row.
// - value2: the text label in a fixed leading column, the detail after it.
// - subtitle: the text label above the detail label, both the row's width.
// Side by side, the labels are centred in the row's height; stacked, the
// pair is. Main thread only.
struct StandardCellFrames {
    CGRect image;
    CGRect text;
    CGRect detail;
    // The height the labels need, without the margins above and below.
    CGFloat labelsHeight = 0;
};

StandardCellFrames standardCellFrames(UITableViewCellStyle style, CGSize size, const UIImageView* image,
                                      const UILabel* text, const UILabel* detail);

// The height a standard cell's built-in views ask for at `width`: the
// labels' height with the standard margins above and below, never below the
// standard row height; none when no label shows a text.
struct StandardCellFit {
    UITableViewCellStyle style{};
    const UIImageView* image = nullptr;
    const UILabel* text = nullptr;
    const UILabel* detail = nullptr;

    std::optional<CGFloat> height(CGFloat width) const;
};
