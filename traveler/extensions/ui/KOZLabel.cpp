/*
 * Shifts the text rectangle by the left and top insets, shrinks it by both sides' sums, then lets
 * UILabel draw.
 */
#include "traveler/extensions/ui/KOZLabel.h"

namespace {
constexpr UIEdgeInsets kTextInsets{0, 0, 0, 0};
}  // namespace

void KOZLabel::drawText(const CGRect& rect) {
    CGRect inset = rect;
    inset.origin.x += kTextInsets.left;
    inset.origin.y += kTextInsets.top;
    inset.size.width -= kTextInsets.left + kTextInsets.right;
    inset.size.height -= kTextInsets.top + kTextInsets.bottom;
    UILabel::drawText(inset);
}
