/*
 * Builds the same row of buttons twice over one content view, once in the item colour and once,
 * above it and masked by the indicator's mask view, in the selected colour. The lower row alone is
 * registered in the shared button list and given tap actions. Setting changes therefore run
 * through the parent class first and are then applied here to the layers directly, since the upper
 * row is unknown to code that walks that list.
 */
#include "traveler/ui/tab_paging/lintra/buttons/LintraBlockTabBar.h"

#include "platform/ui/controls/UIButton.h"
#include "platform/ui/drawing/CALayer.h"
#include "platform/ui/views/UILabel.h"
#include "traveler/ui/tab_paging/lintra/bar/LintraViewUtilities.h"
#include "traveler/ui/tab_paging/lintra/indicators/LintraBlockIndicator.h"

LintraIndicatorStyle LintraBlockTabBar::defaultIndicatorStyle() const {
    return LintraIndicatorStyle::custom(LintraClass<LintraIndicator>::of<LintraBlockIndicator>());
}

void LintraBlockTabBar::construct(UIView& contentView, const std::vector<Item>& items) {
    // Runs first because it empties the button and constraint lists; done later, it would drop
    // what the two rows add.
    LintraButtonBar::construct(contentView, items);

    auto buttonLayer = std::make_shared<UIView>();
    buttonLayer->setTranslatesAutoresizingMaskIntoConstraints(false);
    auto maskLayer = std::make_shared<UIView>();
    maskLayer->setTranslatesAutoresizingMaskIntoConstraints(false);
    maskLayer->setUserInteractionEnabled(false);

    contentView.addSubview(buttonLayer);
    (void)ext::pinToEdges(*buttonLayer, contentView);
    // Added after the button layer so that it lies on top. Both are pinned to the same edges,
    // which keeps the two copies of a title on the same spot.
    contentView.addSubview(maskLayer);
    (void)ext::pinToEdges(*maskLayer, contentView);
    // A view's mask view is the view whose layer masks it.
    maskLayer->layer().mask = indicatorMaskView()->layerPointer();

    addAndLayoutBarButtons(*buttonLayer, items,
                           [this](const std::shared_ptr<UIButton>& button, const std::shared_ptr<UIButton>&) {
                               // Pushed in item order, so a button's place in the list is its
                               // item's index.
                               buttons.push_back(button);
                               addTabButtonAction(*button);
                           });
    addAndLayoutBarButtons(*maskLayer, items,
                           [this](const std::shared_ptr<UIButton>& button, const std::shared_ptr<UIButton>&) {
                               // These copies stay out of the button list, so they get the
                               // selected colour here and keep it whichever item is current.
                               button->setTintColor(selectedColor());
                               button->setTitleColor(selectedColor(), UIControlState::normal);
                           });

    buttonContentView_ = std::move(buttonLayer);
    maskContentView_ = std::move(maskLayer);
}

void LintraBlockTabBar::didSetColor(const UIColor& oldValue) {
    LintraStaticButtonBar::didSetColor(oldValue);
    if (color() == oldValue) return;
    updateButtonsInView(buttonContentView_, [&](UIButton& button) {
        button.setTintColor(color());
        button.setTitleColor(color(), UIControlState::normal);
    });
}

void LintraBlockTabBar::didSetSelectedColor(const UIColor& oldValue) {
    LintraStaticButtonBar::didSetSelectedColor(oldValue);
    // The setter calls this hook even for an equal colour, so the comparison with the old value
    // spares the repaint.
    if (selectedColor() == oldValue) return;
    updateButtonsInView(maskContentView_, [&](UIButton& button) {
        button.setTintColor(selectedColor());
        button.setTitleColor(selectedColor(), UIControlState::normal);
    });
}

void LintraBlockTabBar::didSetTextFont(const UIFont& oldValue) {
    LintraStaticButtonBar::didSetTextFont(oldValue);
    if (textFont() == oldValue) return;
    const auto setFont = [&](UIButton& button) { button.titleLabel()->setFont(textFont()); };
    // Both layers need the font: if one kept the old one, the glyphs would no longer line up at
    // the block's edge.
    updateButtonsInView(buttonContentView_, setFont);
    updateButtonsInView(maskContentView_, setFont);
}

void LintraBlockTabBar::didSetInterItemSpacing(CGFloat oldValue) {
    LintraStaticButtonBar::didSetInterItemSpacing(oldValue);
    // The spacing is split between the two sides of each item, so 20 gives 10 on the left and 10
    // on the right. Both layers take the same insets to stay aligned.
    const UIEdgeInsets insets = itemInsets(interItemSpacing());
    const auto inset = [&](UIButton& button) {
        button.setTitleEdgeInsets(insets);
        button.setImageEdgeInsets(insets);
    };
    updateButtonsInView(buttonContentView_, inset);
    updateButtonsInView(maskContentView_, inset);
}

void LintraBlockTabBar::updateButtonsInView(const std::shared_ptr<UIView>& view,
                                            const std::function<void(UIButton&)>& update) {
    if (!view) return;
    // A copy: an update must not change the list it walks.
    const auto subviews = view->subviews();
    for (const auto& subview : subviews) {
        // Subviews that are not buttons are passed over.
        if (auto* button = dynamic_cast<UIButton*>(subview.get())) update(*button);
    }
}
