/*
 * Common base for bars made of buttons: it keeps the text, colour and spacing settings, lays out a
 * chained row of buttons and turns taps into item selections. Subclasses build the row through
 * addBarButtons and fill the button list themselves, in item order, because taps are matched to
 * items by position in it. The constraints made for the row are kept in two lists, inner gaps and
 * outer edges, so that later spacing changes only rewrite constants. Several setters store the new
 * value first and then call a hook with the old one, which subclasses extend.
 */
#include "traveler/ui/tab_paging/lintra/buttons/LintraButtonBar.h"

#include "platform/ui/controls/UIButton.h"
#include "platform/ui/layout/NSLayoutAnchor.h"
#include "platform/ui/layout/NSLayoutConstraint.h"
#include "platform/ui/views/UILabel.h"
#include "platform/ui/views/UIStackView.h"
#include "traveler/ui/tab_paging/lintra/bar/LintraBarAppearance.h"
#include "traveler/ui/tab_paging/lintra/bar/LintraViewUtilities.h"

#include <algorithm>
#include <utility>

namespace {

constexpr CGFloat kMinimumItemHeight = 40.0;
constexpr CGSize kItemImageSize{25, 25};
// Only the widths of these sizes take effect, as the resize keeps the image's aspect ratio.
constexpr CGSize kTitleWithImageSize{20, 20};
constexpr UILayoutPriority kButtonLayoutPriority{500};
// Below the chain's 500: a long title gives way before the row breaks.
constexpr UILayoutPriority kButtonCompressionResistance{400};

std::shared_ptr<NSLayoutConstraint> buttonBarConstraint(std::shared_ptr<NSLayoutConstraint> constraint,
                                                        UILayoutPriority priority = UILayoutPriority::required) {
    // Set before activation, so that an optional constraint never enters the layout as a required
    // one.
    constraint->setPriority(priority);
    constraint->setActive(true);
    return constraint;
}

}  // namespace

LintraButtonBar::LintraButtonBar(const CGRect& frame) : LintraBar(frame) {
    // Values are written straight to the fields, since there are no buttons to update yet and a
    // hook called from a constructor would not reach a subclass. Settings missing from the default
    // appearance fall back to the literals here.
    const auto defaults = Appearance::defaultAppearance();
    textFont_ = defaults->text.font.value_or(UIFont::systemFont(16));
    color_ = defaults->state.color.value_or(UIColor::black().withAlphaComponent(0.5));
    selectedColor_ = defaults->state.selectedColor.value_or(UIColor::black());
    imageRenderingMode_ = defaults->style.imageRenderingMode.value_or(UIImage::RenderingMode::alwaysTemplate);
    itemVerticalPadding_ = defaults->layout.itemVerticalPadding.value_or(12);
    interItemSpacing_ = defaults->layout.interItemSpacing.value_or(20);
    edgeInset_ = defaults->layout.edgeInset.value_or(16);
}

LintraButtonBar::~LintraButtonBar() = default;

// --- settings

void LintraButtonBar::setFocussedButton(std::shared_ptr<UIButton> button) {
    // Without this check, setting the same button again would paint it selected and then, as the
    // old one, unselected.
    if (button == focussedButton_) return;
    auto old = std::exchange(focussedButton_, std::move(button));
    // A null button is allowed and just clears the focus: the former button returns to the item
    // colour and none takes the selected one.
    if (focussedButton_) {
        focussedButton_->setTitleColor(selectedColor_, UIControlState::normal);
        focussedButton_->setTintColor(selectedColor_);
    }
    if (old) {
        old->setTitleColor(color_, UIControlState::normal);
        old->setTintColor(color_);
    }
}

void LintraButtonBar::setTextFont(UIFont font) {
    // The field already holds the new font when the hook runs, so hooks read the current value
    // from the bar and use the argument just to see whether it changed.
    const UIFont old = std::exchange(textFont_, std::move(font));
    didSetTextFont(old);
}

void LintraButtonBar::didSetTextFont(const UIFont& oldValue) {
    if (textFont_ == oldValue) return;
    for (const auto& button : buttons) button->titleLabel()->setFont(textFont_);
}

void LintraButtonBar::setColor(const UIColor& color) {
    const UIColor old = std::exchange(color_, color);
    didSetColor(old);
}

void LintraButtonBar::setSelectedColor(const UIColor& color) {
    const UIColor old = std::exchange(selectedColor_, color);
    didSetSelectedColor(old);
}

void LintraButtonBar::setImageRenderingMode(UIImage::RenderingMode mode) {
    // The exchange gives back the former mode, so an unchanged mode ends here with no image
    // rebuilt.
    if (std::exchange(imageRenderingMode_, mode) == mode) return;
    for (const auto& button : buttons) {
        if (auto image = button->image(UIControlState::normal)) {
            button->setImage(image->withRenderingMode(mode), UIControlState::normal);
        }
    }
}

void LintraButtonBar::setItemVerticalPadding(CGFloat padding) {
    if (std::exchange(itemVerticalPadding_, padding) == padding) return;
    for (const auto& button : buttons) {
        button->setContentEdgeInsets({padding, 0, padding, 0});
        layoutIfNeeded();
    }
}

void LintraButtonBar::setInterItemSpacing(CGFloat spacing) {
    const CGFloat old = std::exchange(interItemSpacing_, spacing);
    didSetInterItemSpacing(old);
}

void LintraButtonBar::didSetInterItemSpacing(CGFloat oldValue) {
    (void)oldValue;
    // There is no check for an equal value: addBarButtons makes its constraints with a constant of
    // 0, and this way even an unchanged spacing reaches a newly built row.
    updateConstraints(horizontalMarginConstraints, interItemSpacing_);
    // Moving the items also moves the place where the indicator belongs, so the position is
    // applied again after the layout pass.
    updateForCurrentPosition();
}

void LintraButtonBar::setEdgeInset(CGFloat inset) {
    edgeInset_ = inset;
    updateConstraints(edgeMarginConstraints, edgeInset_);
    updateForCurrentPosition();
}

// --- construction and appearance

void LintraButtonBar::construct(UIView& contentView, const std::vector<Item>& items) {
    LintraBar::construct(contentView, items);
    // Drops the previous row's buttons and constraints; otherwise indexes would still count the
    // old buttons and spacing changes would go to constraints no longer in use.
    buttons.clear();
    horizontalMarginConstraints.clear();
    edgeMarginConstraints.clear();
}

// Each setting comes from the appearance or else from the defaults. The defaults must hold a value
// for each setting read here, even one the appearance gives, because the argument of value_or is
// evaluated either way.
void LintraButtonBar::updateForAppearance(const Appearance& appearance, const Appearance& defaults) {
    LintraBar::updateForAppearance(appearance, defaults);
    setColor(appearance.state.color.value_or(*defaults.state.color));
    setSelectedColor(appearance.state.selectedColor.value_or(*defaults.state.selectedColor));
    setInterItemSpacing(appearance.layout.interItemSpacing.value_or(*defaults.layout.interItemSpacing));
    setTextFont(appearance.text.font.value_or(*defaults.text.font));
    setItemVerticalPadding(appearance.layout.itemVerticalPadding.value_or(*defaults.layout.itemVerticalPadding));
    // Must come before the indicator margin below, which is worked out from the new inset.
    setEdgeInset(appearance.layout.edgeInset.value_or(*defaults.layout.edgeInset));
    setImageRenderingMode(appearance.style.imageRenderingMode.value_or(*defaults.style.imageRenderingMode));

    // A progressive indicator grows from the bar's very edge; a sliding one
    // starts inside the edge inset.
    if (!indicator() || !indicator()->isProgressiveCapable() || !indicatorLeftMargin) return;
    const bool progressive = appearance.indicator.isProgressive.value_or(*defaults.indicator.isProgressive);
    const CGFloat margin = indicatorLeftMargin->constant();
    // With an edge inset of 16, a margin of 0 becomes -16 for a sliding indicator, and a later
    // switch to a progressive one sets it back to 0.
    if (margin == 0 && !progressive) {
        indicatorLeftMargin->setConstant(margin - edgeInset_);
    } else if (margin != 0 && progressive) {
        indicatorLeftMargin->setConstant(0);
    }
}

// --- buttons

void LintraButtonBar::addBarButtons(UIView& view, const std::vector<Item>& items, const Customize& customize) {
    std::shared_ptr<UIButton> previous;
    for (std::size_t index = 0; index < items.size(); ++index) {
        const Item& item = items[index];
        auto button = std::make_shared<UIButton>();
        button->setTranslatesAutoresizingMaskIntoConstraints(false);
        // Added before any constraint is activated, since a constraint between two views needs
        // them in one hierarchy.
        view.addSubview(button);

        if (item.title && item.image) {
            auto image = ext::resize(item.image, kTitleWithImageSize);
            // The resize returns an image it cannot scale unchanged, so an empty one can still
            // arrive here and is left off the button.
            if (image->size() != CGSize{0, 0}) {
                button->setImage(image->withRenderingMode(imageRenderingMode_), UIControlState::normal);
            }
            button->setTitle(item.title, UIControlState::normal);
            // Leaves 5 points between the image and the title.
            button->setTitleEdgeInsets({0, 5, 0, 0});
        } else if (item.title) {
            button->setTitle(item.title, UIControlState::normal);
        } else if (item.image) {
            auto image = ext::resize(item.image, kItemImageSize);
            if (image->size() != CGSize{0, 0}) {
                button->setImage(image->withRenderingMode(imageRenderingMode_), UIControlState::normal);
            }
        }
        button->titleLabel()->adjustsFontSizeToFitWidth = true;
        button->titleLabel()->setFont(textFont_);

        (void)buttonBarConstraint(button->heightAnchor().constraintEqualToConstant(kMinimumItemHeight),
                                  kButtonLayoutPriority);
        (void)buttonBarConstraint(button->topAnchor().constraintEqualTo(view.topAnchor()));
        (void)buttonBarConstraint(button->bottomAnchor().constraintEqualTo(view.bottomAnchor()));
        // The padding goes above and below the content alone; horizontal room comes from the gap
        // and edge constraints.
        button->setContentEdgeInsets({itemVerticalPadding_, 0, itemVerticalPadding_, 0});

        if (!previous) {
            edgeMarginConstraints.push_back(buttonBarConstraint(
                button->leadingAnchor().constraintEqualTo(view.leadingAnchor()), kButtonLayoutPriority));
        } else {
            horizontalMarginConstraints.push_back(buttonBarConstraint(
                button->leadingAnchor().constraintEqualTo(previous->trailingAnchor()), kButtonLayoutPriority));
        }
        if (index + 1 == items.size()) {
            edgeMarginConstraints.push_back(buttonBarConstraint(
                button->trailingAnchor().constraintEqualTo(view.trailingAnchor()), kButtonLayoutPriority));
        }
        button->setContentCompressionResistancePriority(kButtonCompressionResistance,
                                                        UILayoutConstraintAxis::horizontal);

        // Runs once the button is fully set up, so the callback can override what was set above.
        // The previous button is null for the first item.
        if (customize) customize(button, previous);
        previous = std::move(button);
    }
}

void LintraButtonBar::updateButtons(ButtonContext context, const std::function<void(UIButton&)>& update) {
    for (const auto& button : buttons) {
        const bool focussed = button == focussedButton_;
        // For the target context the comparison holds for the focussed button alone; for a context
        // that is neither all nor target it holds for the others. With no focussed button, target
        // updates nothing.
        if (context == ButtonContext::all || (context == ButtonContext::target) == focussed) update(*button);
    }
}

void LintraButtonBar::tabButtonPressed(const UIControl& sender) {
    const auto index = buttonIndex(&sender);
    // A sender outside the button list is ignored, as is an item the responder refuses. The
    // responder is asked here as well as in hitTest, so one tap can bring it more than one
    // question.
    if (!index || refusesItemAt(*index)) return;
    itemSelected(*index);
}

std::shared_ptr<UIView> LintraButtonBar::hitTest(CGPoint point) {
    auto hit = LintraBar::hitTest(point);
    // A touch may land on a button's title or image rather than the button.
    for (const UIView* view = hit.get(); view && view != this; view = view->superview().get()) {
        const auto index = buttonIndex(view);
        if (!index) continue;
        // Returning null makes the touch miss the bar altogether, so a refused button does not
        // even highlight.
        if (refusesItemAt(*index)) return nullptr;
        break;
    }
    return hit;
}

std::optional<int> LintraButtonBar::buttonIndex(const UIView* view) const {
    // Matches by identity, not by title or content, so items that look alike keep separate
    // indexes.
    const auto found = std::find_if(buttons.begin(), buttons.end(),
                                    [&](const std::shared_ptr<UIButton>& button) { return button.get() == view; });
    if (found == buttons.end()) return std::nullopt;
    return static_cast<int>(found - buttons.begin());
}

bool LintraButtonBar::refusesItemAt(int index) {
    auto listener = responder();
    // Without a responder nothing is refused.
    return listener && !listener->barShouldSelectItemAt(*this, index);
}

void LintraButtonBar::updateConstraints(const std::vector<std::shared_ptr<NSLayoutConstraint>>& constraints,
                                        CGFloat value) {
    for (const auto& constraint : constraints) {
        // A trailing edge moves inwards with a negative constant: an inset of 16 sets 16 on the
        // leading edge and -16 on the trailing one. The attribute has to be checked too, because a
        // new constraint starts at 0 and its sign tells nothing.
        const bool negated = constraint->constant() < 0 || constraint->firstAttribute() == NSLayoutAttribute::trailing;
        constraint->setConstant(negated ? -value : value);
    }
    // Lays out at once, so callers that then update the indicator's position work with the new
    // frames.
    layoutIfNeeded();
}

void LintraButtonBar::addTabButtonAction(UIButton& button) {
    // Held weakly, because the bar owns its buttons and the buttons own this action; a strong
    // pointer would keep the bar alive through itself. Once the bar is gone, a press does nothing.
    std::weak_ptr<LintraButtonBar> weakBar = std::static_pointer_cast<LintraButtonBar>(sharedView());
    button.addTarget(
        [weakBar](UIControl& sender) {
            if (auto bar = weakBar.lock()) bar->tabButtonPressed(sender);
        },
        UIControlEvents::touchUpInside);
}

// Sets the alpha to 0.3 rather than scaling it, so fading a colour twice gives the same result.
UIColor LintraButtonBar::faded(const UIColor& color) { return color.withAlphaComponent(0.3); }

// Half the spacing goes on each side, so a spacing of 5 gives 2.5 left and right, and two
// neighbours together make up the full gap.
UIEdgeInsets LintraButtonBar::itemInsets(CGFloat spacing) { return {0, spacing / 2, 0, spacing / 2}; }
