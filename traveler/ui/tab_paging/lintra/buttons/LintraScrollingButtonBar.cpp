/*
 * Builds a row of buttons inside a scroll view's content view and puts the indicator there too, so
 * both move together. `construct` empties that strip and refills `buttons`; `add` has to come
 * after it, and `updateForAppearance` then applies the scroll switch, minimum widths, fade and
 * insets. The centring insets depend on the indicator's laid-out width, so layout is forced before
 * they are computed. Layout passes and a changed scroll switch reposition the indicator through
 * the transition found in the weakly held store.
 */
#include "traveler/ui/tab_paging/lintra/buttons/LintraScrollingButtonBar.h"

#include "platform/ui/controls/UIButton.h"
#include "platform/ui/drawing/CAGradientLayer.h"
#include "platform/ui/layout/NSLayoutAnchor.h"
#include "platform/ui/layout/NSLayoutConstraint.h"
#include "traveler/extensions/foundation/KOZLog.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/ui/tab_paging/lintra/bar/LintraViewUtilities.h"
#include "traveler/ui/tab_paging/lintra/indicators/LintraIndicator.h"
#include "traveler/ui/tab_paging/lintra/transitions/LintraBarTransitionStore.h"
#include "traveler/ui/tab_paging/lintra/transitions/LintraScrollingBarIndicatorTransition.h"
#include "traveler/ui/tab_paging/lintra/views/ContentViewScrollView.h"

#include <typeinfo>

LintraScrollingButtonBar::LintraScrollingButtonBar(const CGRect& frame)
    : LintraButtonBar(frame), scrollView_(ContentViewScrollView::make()) {
    scrollView_->showsHorizontalScrollIndicator = false;
}

LintraScrollingButtonBar::~LintraScrollingButtonBar() = default;

std::optional<std::type_index> LintraScrollingButtonBar::indicatorTransitionType() const {
    return std::type_index(typeid(LintraScrollingBarIndicatorTransition));
}

// `appearance()` must be set by now, since it is read here without a null test. The base call
// comes first because it empties `buttons` and the margin lists, which would otherwise still hold
// the previous build's entries when the new ones are added.
void LintraScrollingButtonBar::construct(UIView& contentView, const std::vector<Item>& items) {
    LintraButtonBar::construct(contentView, items);
    contentView.addSubview(scrollView_);
    (void)ext::pinToEdges(*scrollView_, contentView);
    // The strip is exactly as tall as the bar: it scrolls sideways only. It
    // is matched to the scroll view, its own container, which fills the bar:
    // layout reads a constraint within one container, and the bar is two up.
    scrollView_->match(*scrollView_, ContentViewScrollView::Dimension::height);
    UIView& strip = *scrollView_->contentView();
    // The scroll view is reused between builds, so the old buttons have to be taken out by hand.
    // An indicator already in the strip goes with them and must be added again.
    ext::removeAllSubviews(strip);
    // The appearance update that always follows applies the default when
    // the appearance says nothing.
    scrollView_->isScrollEnabled = appearance()->interaction.isScrollEnabled.value_or(false);

    // An appearance without a minimum falls back to the default appearance, whose own value must
    // be set because it is dereferenced unchecked.
    const CGFloat minimumWidth = appearance()->layout.minimumItemWidth.value_or(
        *Appearance::defaultAppearance()->layout.minimumItemWidth);
    std::vector<std::shared_ptr<NSLayoutConstraint>> minimumWidths;
    addBarButtons(strip, items, [&](const std::shared_ptr<UIButton>& button, const std::shared_ptr<UIButton>&) {
        // `addBarButtons` leaves `buttons` alone, so each button is recorded here. Item order
        // matters: a button's place in the list is the index a tap reports to the responder.
        buttons.push_back(button);
        button->setTitleColor(color(), UIControlState::normal);
        button->setTitleColor(faded(color()), UIControlState::highlighted);
        addTabButtonAction(*button);
        // A lower bound only: with a minimum of 50, a title needing 80 keeps its 80, while one
        // needing 30 is widened to 50.
        auto widthConstraint = button->widthAnchor().constraintGreaterThanOrEqualToConstant(minimumWidth);
        minimumWidths.push_back(widthConstraint);
        button->addConstraint(widthConstraint);
    });
    // Replacing the whole list drops the constraints of the previous buttons, so a later minimum
    // width is written only to the current ones.
    itemMinimumWidthConstraints_ = std::move(minimumWidths);
    scrollView_->layoutIfNeeded();
}

void LintraScrollingButtonBar::add(const std::shared_ptr<LintraIndicator>& indicator, UIView& view) {
    (void)view;
    if (!indicator) return;
    UIView& strip = *scrollView_->contentView();
    strip.addSubview(indicator);
    indicator->setTranslatesAutoresizingMaskIntoConstraints(false);
    indicator->bottomAnchor().constraintEqualTo(strip.bottomAnchor())->setActive(true);
    // Both constraints start at 0 and stay in members so that their constants can be changed later
    // without rebuilding the pins.
    indicatorLeftMargin = indicator->leftAnchor().constraintEqualTo(strip.leftAnchor(), 0);
    indicatorLeftMargin->setActive(true);
    indicatorWidth = indicator->widthAnchor().constraintEqualToConstant(0);
    indicatorWidth->setActive(true);
}

// The base runs first because the steps below use what it sets: `edgeInset()` enters the centring
// insets, and new fonts and spacing change the widths that the forced layout settles.
void LintraScrollingButtonBar::updateForAppearance(const Appearance& appearance, const Appearance& defaults) {
    LintraButtonBar::updateForAppearance(appearance, defaults);
    setScrollEnabled(appearance.interaction.isScrollEnabled.value_or(*defaults.interaction.isScrollEnabled));

    const CGFloat minimumWidth = appearance.layout.minimumItemWidth.value_or(*defaults.layout.minimumItemWidth);
    for (const auto& constraint : itemMinimumWidthConstraints_) constraint->setConstant(minimumWidth);
    // `update` reads the indicator's bounds, so the new widths have to be laid out before it runs.
    layoutIfNeeded();

    // No default here: an appearance that says nothing has no fade.
    updateEdgeFade(appearance.style.showEdgeFade.value_or(false));

    const bool progressive = appearance.indicator.isProgressive.value_or(*defaults.indicator.isProgressive);
    ItemDistribution distribution = appearance.layout.itemDistribution.value_or(*defaults.layout.itemDistribution);
    // The fallback changes only the local value; the appearance keeps its setting, so the check
    // and the log repeat each time such an appearance is applied.
    if (distribution == ItemDistribution::centered && progressive) {
        KOZLog("LintraScrollingButtonBar Error - 'centered' item distribution is not supported when using a "
               "progressive indicator.");
        distribution = ItemDistribution::leftAligned;
    }
    update(distribution);
}

void LintraScrollingButtonBar::layoutSubviews() {
    LintraButtonBar::layoutSubviews();
    // A layer mask does not follow its view's size by itself; with a stale frame the fade would
    // sit at the old edges after a resize.
    if (fadeGradientLayer_) fadeGradientLayer_->setFrame(bounds());
    updateIndicatorForCurrentPosition();
}

bool LintraScrollingButtonBar::isScrollEnabled() const { return scrollView_->isScrollEnabled; }

void LintraScrollingButtonBar::setScrollEnabled(bool enabled) {
    // Applying an appearance with the same switch value stops here, so it starts no animation.
    if (scrollView_->isScrollEnabled == enabled) return;
    scrollView_->isScrollEnabled = enabled;
    // The animation block holds the bar weakly, so it neither extends the bar's life nor touches
    // it once it is gone.
    std::weak_ptr<LintraScrollingButtonBar> weakBar = std::static_pointer_cast<LintraScrollingButtonBar>(sharedView());
    UIView::animate(0.3, [weakBar] {
        if (auto bar = weakBar.lock()) bar->updateIndicatorForCurrentPosition();
    });
}

void LintraScrollingButtonBar::didSetColor(const UIColor& oldValue) {
    LintraButtonBar::didSetColor(oldValue);
    // The hook runs on every write, so equal colours are filtered out here. The focussed button is
    // skipped below because it wears the selected colour.
    if (color() == oldValue) return;
    updateButtons(ButtonContext::unselected, [&](UIButton& button) {
        button.setTitleColor(color(), UIControlState::normal);
        button.setTitleColor(faded(color()), UIControlState::highlighted);
        button.setTintColor(color());
    });
}

void LintraScrollingButtonBar::didSetSelectedColor(const UIColor& oldValue) {
    LintraButtonBar::didSetSelectedColor(oldValue);
    if (selectedColor() == oldValue || !focussedButton()) return;
    focussedButton()->setTitleColor(selectedColor(), UIControlState::normal);
    focussedButton()->setTintColor(selectedColor());
}

void LintraScrollingButtonBar::updateEdgeFade(bool visible) {
    if (!visible) {
        // The mask and the member go together; clearing the member also stops `layoutSubviews`
        // from resizing a gradient that is no longer shown.
        contentView()->layer().mask = nullptr;
        fadeGradientLayer_ = nullptr;
        return;
    }
    // Invisible in the outer 2 % on each side, fading in up to 5 % and out
    // from 95 %, fully visible in between.
    auto gradient = std::make_shared<CAGradientLayer>();
    gradient->setFrame(bounds());
    gradient->colors = {ColorName::clear.color(), ColorName::white.color(), ColorName::white.color(),
                        ColorName::clear.color()};
    // Equal y values make the gradient run sideways. As a mask only its alpha counts: on a bar 400
    // wide the content is hidden up to 8, full from 20 to 380 and hidden again from 392.
    gradient->startPoint = {0.0, 0.5};
    gradient->endPoint = {1.0, 0.5};
    gradient->locations = {0.02, 0.05, 0.95, 0.98};
    contentView()->layer().mask = gradient;
    fadeGradientLayer_ = std::move(gradient);
}

void LintraScrollingButtonBar::update(ItemDistribution distribution) {
    // Starting from the current insets keeps top and bottom as they are; only left and right are
    // rewritten.
    UIEdgeInsets insets = scrollView_->contentInset();
    if (distribution == ItemDistribution::centered) {
        // With the indicator sized to the current item, that item comes to
        // the middle of the bar.
        const CGFloat indicatorWidth = indicator() ? indicator()->bounds().size.width : 0;
        // The edge inset is subtracted because the strip already holds it as a margin before the
        // first button. With width 320, edge inset 16 and indicator 80 the inset is (320 - 32 -
        // 80) / 2 = 104; the first button then starts at 104 + 16 = 120 and its middle is at 160,
        // half the bar.
        insets.left = insets.right = (bounds().size.width - 2 * edgeInset() - indicatorWidth) / 2;
    } else {
        // Written explicitly so that leaving the centred distribution clears its insets.
        insets.left = insets.right = 0;
    }
    scrollView_->setContentInset(insets);
    // The insets shift where the strip rests, so the position is applied again afterwards.
    updateForCurrentPosition();
}

void LintraScrollingButtonBar::updateIndicatorForCurrentPosition() {
    // Does nothing when the store is gone or has no transition for this bar, so layout may call it
    // at any time.
    auto store = transitionStore.lock();
    if (!store) return;
    if (auto transition = store->indicatorTransition(*this)) transition->updateForCurrentPosition();
}
