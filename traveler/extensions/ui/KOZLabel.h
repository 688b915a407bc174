#pragma once

#include "platform/ui/views/UILabel.h"

// The label of the code-built insetable cells. It draws its text inside a
// zero inset, so it lays out and draws exactly as a plain label; cells
// declare it so that an inset can be given in one place. Made with
// std::make_shared like every view; main thread only.
class KOZLabel : public UILabel {
public:
    using UILabel::UILabel;

    void drawText(const CGRect& rect) override;
};
