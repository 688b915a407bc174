/*
 * Shrinks a button's title step by step, measuring the whole button after each step so that its
 * insets count.
 */
#include "traveler/features/search/rows/internal/KOZSearchRowTitleFit.h"

#include "platform/ui/controls/UIButton.h"
#include "platform/ui/text/UIFont.h"
#include "platform/ui/views/UILabel.h"

CGFloat fitTitleFont(UIButton& button, CGFloat width, CGFloat largest, CGFloat smallest) {
    auto label = button.titleLabel();
    if (!label) return largest;
    const UIFont face = label->font();
    CGFloat size = largest;
    label->setFont(face.withSize(size));
    // Half a point at a time, as far down as allowed.
    while (size - 0.5 >= smallest && button.sizeThatFits(CGSize{}).width > width + 0.5) {
        // From 12 down to 9 at most seven sizes are tried; an overrun of up to half a point counts
        // as fitting.
        size -= 0.5;
        label->setFont(face.withSize(size));
    }
    button.setNeedsLayout();
    return size;
}
