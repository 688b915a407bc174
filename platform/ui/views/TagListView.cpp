/*
 * Measures titled buttons and flows them into rows. tagFrames() does the row arithmetic without
 * changing anything; arrangeTags() gives its rectangles to the tags and intrinsicContentSize()
 * takes its total, so frames and reported size agree. Adding, clearing, restyling, a layout pass
 * and a new width each lead to arrangeTags(). A press travels from the button's target through the
 * list to the delegate.
 */
#include "platform/ui/views/TagListView.h"

#include "platform/ui/drawing/CALayer.h"
#include "platform/ui/text/TextMeasurer.h"
#include "platform/ui/views/UILabel.h"

#include <algorithm>
#include <cmath>

// The title is stored beside the button's own because tagSize() measures title_, not the button's
// label.
void TagView::setTagTitle(const std::string& title) {
    title_ = title;
    setTitle(title, UIControlState::normal);
}

void TagView::apply(const TagListStyle& style) {
    style_ = style;
    titleLabel()->setFont(style_.textFont);
    setTitleColor(style_.textColor, UIControlState::normal);
    setTitleColor(style_.selectedTextColor, UIControlState::selected);
    setContentEdgeInsets({style_.paddingY, style_.paddingX, style_.paddingY, style_.paddingX});
    layer().cornerRadius = style_.cornerRadius;
    layer().borderWidth = style_.borderWidth;
    // The new colours depend on the current state, so a tag restyled while selected keeps its
    // selected look.
    applyStateLook();
}

CGSize TagView::tagSize() const {
    const TextMeasurer::Defaults defaults{style_.textFont, NSLineBreakMode::byClipping};
    const auto layout = TextMeasurer::layout(NSAttributedString(title_), 0, 1, defaults);
    // The font's line height is the minimum, so a tag with an empty title is still one line high.
    const CGFloat height = std::max(layout.size.height, style_.textFont.lineHeight());
    // Text 30.2 wide and 14.3 high with paddings 5 and 2 gives 31 + 10 = 41 by 15 + 4 = 19.
    return {std::ceil(layout.size.width) + 2 * style_.paddingX, std::ceil(height) + 2 * style_.paddingY};
}

void TagView::stateDidChange() {
    UIButton::stateDidChange();
    applyStateLook();
}

void TagView::applyStateLook() {
    UIColor background = style_.tagBackgroundColor;
    if (isSelected() && style_.tagSelectedBackgroundColor) background = *style_.tagSelectedBackgroundColor;
    // Tested after the selected colour, so it wins on a tag that is both selected and pressed.
    if (isHighlighted() && style_.tagHighlightedBackgroundColor) background = *style_.tagHighlightedBackgroundColor;
    setBackgroundColor(background);
    auto border = style_.borderColor;
    if (isSelected() && style_.selectedBorderColor) border = style_.selectedBorderColor;
    layer().borderColor = border;
}

std::shared_ptr<TagListView> TagListView::make(const CGRect& frame) { return std::make_shared<TagListView>(frame); }

void TagListView::setStyle(const TagListStyle& style) {
    style_ = style;
    for (const auto& tag : tagViews_) tag->apply(style_);
    arrangeTags();
}

std::shared_ptr<TagView> TagListView::addTag(const std::string& title) {
    auto tag = std::make_shared<TagView>();
    tag->setTagTitle(title);
    tag->apply(style_);
    // The list owns its tags, so a strong pointer captured by a tag's handler would form a cycle
    // and keep both alive.
    std::weak_ptr<TagListView> weak = std::static_pointer_cast<TagListView>(sharedView());
    tag->addTarget(
        [weak](UIControl& sender) {
            auto list = weak.lock();
            auto* pressed = dynamic_cast<TagView*>(&sender);
            if (list && pressed) list->tagPressed(*pressed);
        },
        UIControlEvents::touchUpInside);
    // The style is applied before this point because arrangeTags() measures each tag in tagViews_
    // with the tag's own style.
    tagViews_.push_back(tag);
    addSubview(tag);
    arrangeTags();
    return tag;
}

void TagListView::removeAllTags() {
    for (const auto& tag : tagViews_) tag->removeFromSuperview();
    tagViews_.clear();
    arrangeTags();
}

std::vector<CGRect> TagListView::tagFrames(CGSize* total) const {
    const CGFloat width = bounds().size.width;
    std::vector<CGRect> frames;
    CGFloat x = 0, y = 0, rowHeight = 0, widest = 0;
    for (const auto& tag : tagViews_) {
        CGSize size = tag->tagSize();
        if (width > 0) size.width = std::min(size.width, width);
        // The first tag never wraps, which avoids an empty row on top; a width of 0 puts
        // everything in one row. At width 100 with marginX 5, tags of 40, 40 and 30 start at 0 and
        // 45, then 90 + 30 exceeds 100 and the third wraps.
        if (!frames.empty() && width > 0 && x + size.width > width) {
            y += rowHeight + style_.marginY;
            x = 0;
            rowHeight = 0;
        }
        frames.push_back({x, y, size.width, size.height});
        widest = std::max(widest, x + size.width);
        x += size.width + style_.marginX;
        rowHeight = std::max(rowHeight, size.height);
    }
    // y is the top of the last row, so no margin follows it: two rows 19 high with marginY 2 give
    // 21 + 19 = 40.
    if (total) *total = {width > 0 ? width : widest, frames.empty() ? 0 : y + rowHeight};
    return frames;
}

void TagListView::arrangeTags() {
    const auto frames = tagFrames(nullptr);
    // tagFrames() walks tagViews_ in order, so both vectors share their indexes.
    for (std::size_t i = 0; i < frames.size(); ++i) tagViews_[i]->setFrame(frames[i]);
    invalidateIntrinsicContentSize();
}

CGSize TagListView::intrinsicContentSize() const {
    CGSize total;
    tagFrames(&total);
    return total;
}

void TagListView::layoutSubviews() {
    UIView::layoutSubviews();
    arrangeTags();
}

void TagListView::boundsDidChange(const CGRect& old) {
    UIView::boundsDidChange(old);
    // Rows depend on the width alone, so a change of height needs no new arrangement here.
    if (old.size.width != bounds().size.width) arrangeTags();
}

void TagListView::tagPressed(TagView& tag) {
    if (auto listener = delegate.lock()) listener->tagPressed(tag.title(), tag, *this);
}
