/*
 * Keeps one button per title, a selected index and an indicator view in step. Changes of titles or
 * selection end in layoutSubviews(), which places the buttons, restyles them and moves the
 * indicator, so the views are current when the call returns. Only a tap that changes the index
 * notifies listeners.
 */
#include "platform/ui/views/SegmentedControl.h"

#include "platform/ui/controls/UIButton.h"
#include "platform/ui/views/UILabel.h"

#include <algorithm>

void SegmentedControl::setSectionTitles(std::vector<std::string> titles) {
    for (auto& button : buttons_) button->removeFromSuperview();
    buttons_.clear();
    sectionTitles_ = std::move(titles);
    for (std::size_t i = 0; i < sectionTitles_.size(); ++i) {
        auto button = std::make_shared<UIButton>();
        button->setTitle(sectionTitles_[i], UIControlState::normal);
        const int index = static_cast<int>(i);
        // The control owns the button and the button owns this closure, so a strong capture would
        // keep the control alive for good. sharedView() also means the control must already be
        // held by a shared_ptr.
        std::weak_ptr<SegmentedControl> weak = std::static_pointer_cast<SegmentedControl>(sharedView());
        button->addTarget(
            [weak, index](UIControl&) {
                if (auto self = weak.lock()) self->segmentTapped(index);
            },
            UIControlEvents::touchUpInside);
        addSubview(button);
        buttons_.push_back(std::move(button));
    }
    const int count = static_cast<int>(sectionTitles_.size());
    if (count == 0) {
        selectedSegmentIndex_ = -1;
    } else {
        // The first titles turn -1 into 0, selecting the first segment; index 5 with three titles
        // becomes 2. No listener is told of either.
        selectedSegmentIndex_ = std::clamp(selectedSegmentIndex_, 0, count - 1);
    }
    setNeedsLayout();
    layoutSubviews();
}

void SegmentedControl::setSelectedSegmentIndex(int index, bool animated) {
    (void)animated;
    if (index < 0 || index >= static_cast<int>(sectionTitles_.size())) return;
    selectedSegmentIndex_ = index;
    layoutSubviews();
}

void SegmentedControl::segmentTapped(int index) {
    if (index < 0 || index >= static_cast<int>(sectionTitles_.size())) return;
    const bool changed = index != selectedSegmentIndex_;
    // Stored before the notifications, so a listener that reads the index, or sets the same one
    // again, sees the new state.
    selectedSegmentIndex_ = index;
    layoutSubviews();
    if (!changed) return;
    sendActions(UIControlEvents::valueChanged);
    if (indexChangeBlock) indexChangeBlock(index);
}

void SegmentedControl::restyle() {
    for (std::size_t i = 0; i < buttons_.size(); ++i) {
        const auto& attributes =
            static_cast<int>(i) == selectedSegmentIndex_ ? selectedTitleTextAttributes : titleTextAttributes;
        auto& button = *buttons_[i];
        // An attribute missing from the chosen set leaves the button's present colour or font in
        // place.
        if (const auto* color = attributeValue<UIColor>(attributes, NSAttributedStringKey::foregroundColor))
            button.setTitleColor(*color, UIControlState::normal);
        if (const auto* font = attributeValue<UIFont>(attributes, NSAttributedStringKey::font))
            button.titleLabel()->setFont(*font);
        button.setSelected(static_cast<int>(i) == selectedSegmentIndex_);
    }
}

void SegmentedControl::layoutSubviews() {
    if (!indicator_) {
        indicator_ = std::make_shared<UIView>();
        addSubview(indicator_);
    }
    const auto size = bounds().size;
    const auto count = static_cast<CGFloat>(buttons_.size());
    const CGFloat width = count > 0 ? size.width / count : 0;
    for (std::size_t i = 0; i < buttons_.size(); ++i)
        buttons_[i]->setFrame({width * static_cast<CGFloat>(i), 0, width, size.height});
    restyle();
    indicator_->setBackgroundColor(selectionIndicatorColor);
    const bool shown = selectedSegmentIndex_ >= 0 &&
                       selectionIndicatorLocation != SegmentedControlSelectionIndicatorLocation::none;
    indicator_->setHidden(!shown);
    if (!shown) return;
    // With a height of 44 and an indicator height of 5, the lower position starts at y 39.
    const CGFloat y = selectionIndicatorLocation == SegmentedControlSelectionIndicatorLocation::down
                          ? size.height - selectionIndicatorHeight
                          : 0;
    indicator_->setFrame({width * static_cast<CGFloat>(selectedSegmentIndex_), y, width, selectionIndicatorHeight});
    // Buttons added by a later setSectionTitles() would otherwise lie over the indicator, which is
    // created only once.
    bringSubviewToFront(indicator_);
}
