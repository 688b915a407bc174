#include "platform/ui/controllers/UINavigationBar.h"

#include "platform/ui/controllers/UIBarButtonItem.h"
#include "platform/ui/controllers/UINavigationItem.h"
#include "platform/ui/controllers/UISearchController.h"
#include "platform/ui/images/UIImage.h"
#include "platform/ui/views/UILabel.h"

#include <algorithm>

namespace {

using Items = std::vector<std::shared_ptr<UIBarButtonItem>>;

// A custom view's own size: its frame's, else the size it fits in.
CGSize ownSize(const UIView& view, CGSize room) {
    if (view.frame().size.width > 0 && view.frame().size.height > 0) return view.frame().size;
    CGSize size = view.sizeThatFits(room);
    if (size.width <= 0 || size.height <= 0) size = view.systemLayoutSizeFitting(UIView::layoutFittingCompressedSize);
    return {std::max<CGFloat>(0, size.width), std::max<CGFloat>(0, size.height)};
}

CGFloat textWidth(const std::string& text) {
    if (text.empty()) return 0;
    UILabel label;
    label.setText(text);
    return label.intrinsicContentSize().width;
}

// The width an item takes in the bar, its view's or its title's or image's.
CGFloat itemWidth(const UIBarButtonItem& item, CGSize room) {
    if (item.customView) return ownSize(*item.customView, room).width;
    if (item.width > 0) return item.width;
    if (item.image) return item.image->size().width;
    return textWidth(item.title.value_or(""));
}

// The back button's chevron and the title of the screen it goes back to.
CGFloat backButtonWidth(const UINavigationItem& back, const UIImage* indicator) {
    constexpr CGFloat chevron = 13, gap = 6;
    const CGFloat mark = indicator ? indicator->size().width : chevron;
    const auto& title = back.backBarButtonItem ? back.backBarButtonItem->title : back.title;
    const CGFloat text = textWidth(title.value_or(""));
    return text > 0 ? mark + gap + text : mark;
}

CGRect centredInHeight(CGFloat x, CGSize size, CGFloat height) {
    return {x, (height - size.height) / 2, size.width, size.height};
}

}  // namespace

void UINavigationBar::setItems(std::vector<std::shared_ptr<UINavigationItem>> items) {
    items_ = std::move(items);
    for (const auto& item : items_) {
        if (!item) continue;
        std::weak_ptr<UIView> weakSelf = sharedView();
        item->setChangeObserver([weakSelf] {
            if (auto self = std::static_pointer_cast<UINavigationBar>(weakSelf.lock())) self->hostTopItemViews();
        });
    }
    hostTopItemViews();
}

void UINavigationBar::hostTopItemViews() {
    std::vector<std::shared_ptr<UIView>> shown;
    if (auto top = topItem()) {
        for (const auto* list : {&top->leftBarButtonItems(), &top->rightBarButtonItems()})
            for (const auto& item : *list)
                if (item && item->customView) shown.push_back(item->customView);
        if (top->titleView()) shown.push_back(top->titleView());
    }
    for (const auto& weak : hosted_)
        if (auto view = weak.lock(); view && view->superview().get() == this &&
                                     std::find(shown.begin(), shown.end(), view) == shown.end())
            view->removeFromSuperview();
    hosted_.clear();
    for (const auto& view : shown) {
        if (view->superview().get() != this) addSubview(view);
        hosted_.push_back(view);
    }
    setNeedsLayout();
}

void UINavigationBar::layoutSubviews() {
    UIView::layoutSubviews();
    auto top = topItem();
    if (!top) return;
    const CGSize bar = bounds().size;
    const CGSize room{bar.width, bar.height};
    // Left to right from the leading margin, then right to left from the trailing one.
    CGFloat leading = margin;
    auto back = backItem();
    const bool showsBack = back && !top->hidesBackButton &&
                           (top->leftBarButtonItems().empty() || top->leftItemsSupplementBackButton);
    if (showsBack) leading += backButtonWidth(*back, backIndicatorImage.get()) + itemSpacing;
    for (const auto& item : top->leftBarButtonItems()) {
        if (!item) continue;
        const CGFloat width = itemWidth(*item, room);
        if (item->customView)
            item->customView->setFrame(centredInHeight(leading, ownSize(*item->customView, room), bar.height));
        leading += width + itemSpacing;
    }
    CGFloat trailing = bar.width - margin;
    for (const auto& item : top->rightBarButtonItems()) {
        if (!item) continue;
        const CGFloat width = itemWidth(*item, room);
        trailing -= width;
        if (item->customView)
            item->customView->setFrame(centredInHeight(trailing, ownSize(*item->customView, room), bar.height));
        trailing -= itemSpacing;
    }
    auto title = top->titleView();
    if (!title) return;
    const CGFloat left = leading;
    const CGFloat between = std::max<CGFloat>(0, trailing - left);
    CGSize size = ownSize(*title, {between, bar.height});
    size.height = std::min(size.height > 0 ? size.height : bar.height, bar.height);
    if (dynamic_cast<UISearchBar*>(title.get())) {
        size.width = between;
        title->setFrame(centredInHeight(left, size, bar.height));
        return;
    }
    size.width = std::min(size.width, between);
    title->setFrame(centredInHeight(left + (between - size.width) / 2, size, bar.height));
}
