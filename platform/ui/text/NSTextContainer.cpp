/*
 * Stores each new setting and then tells the layout manager, if one is still alive, to drop its
 * layout, even when the value is the same as before.
 */
#include "platform/ui/text/NSTextContainer.h"

#include "platform/ui/text/NSLayoutManager.h"

void NSTextContainer::changed() {
    if (auto m = manager_.lock()) m->invalidateAll();
}

void NSTextContainer::setSize(CGSize size) {
    size_ = size;
    changed();
}

void NSTextContainer::setMaximumNumberOfLines(int lines) {
    // A negative limit is kept as 0, which means no limit.
    maximumLines_ = lines < 0 ? 0 : lines;
    changed();
}

void NSTextContainer::setLineFragmentPadding(CGFloat padding) {
    padding_ = padding;
    changed();
}

void NSTextContainer::setExclusionPaths(std::vector<UIBezierPath> paths) {
    exclusions_ = std::move(paths);
    changed();
}

void NSTextContainer::setLineBreakMode(NSLineBreakMode mode) {
    lineBreakMode_ = mode;
    changed();
}
