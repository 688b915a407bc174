#pragma once

#include "traveler/ui/tab_paging/lintra/buttons/LintraStaticButtonBar.h"

// The `blockTabBar` style: a static bar whose current item sits on a solid
// block (always the block indicator, whatever the appearance prefers) that
// slides between the items while paging.
//
// Every item is drawn twice, in two identical layers laid over each other:
// the button layer in the item colour, which takes the taps and whose
// buttons are `buttons`, and above it the mask layer in the selected
// colour, which takes no touches and shows only through the bar's
// indicator mask view. The block's item transition keeps that mask on the
// block, so titles read in the selected colour exactly inside the block,
// also half-way between two items.
//
// Both layers are made anew by each construction; before the first one the
// change hooks here have nothing to change.
class LintraBlockTabBar : public LintraStaticButtonBar {
public:
    using LintraStaticButtonBar::LintraStaticButtonBar;

    LintraIndicatorStyle defaultIndicatorStyle() const override;
    bool usePreferredIndicatorStyle() const override { return false; }
    void construct(UIView& contentView, const std::vector<Item>& items) override;

    const std::shared_ptr<UIView>& buttonContentView() const { return buttonContentView_; }
    const std::shared_ptr<UIView>& maskContentView() const { return maskContentView_; }

protected:
    void didSetColor(const UIColor& oldValue) override;
    void didSetSelectedColor(const UIColor& oldValue) override;
    void didSetTextFont(const UIFont& oldValue) override;
    void didSetInterItemSpacing(CGFloat oldValue) override;

private:
    // Runs `update` on each button directly inside `view`, in subview
    // order; nothing without a view.
    static void updateButtonsInView(const std::shared_ptr<UIView>& view, const std::function<void(UIButton&)>& update);

    std::shared_ptr<UIView> buttonContentView_;
    std::shared_ptr<UIView> maskContentView_;
};
