// Where a bar sits over the pages and which indicator it shows.
#include "traveler/ui/tab_paging/lintra/bar/LintraBar.h"

#include "platform/ui/app/UIApplication.h"
#include "platform/ui/controllers/UIViewController.h"
#include "platform/ui/layout/NSLayoutConstraint.h"
#include "platform/ui/layout/UILayoutSupport.h"
#include "traveler/ui/tab_paging/lintra/bar/LintraBarAppearance.h"
#include "traveler/ui/tab_paging/lintra/bar/LintraBarBackgroundView.h"
#include "traveler/ui/tab_paging/lintra/bar/LintraViewUtilities.h"

#include <string>

namespace {

// The bar lies directly against its guide: no gap, and no reach into the
// guide's area by the bar's own margins.
constexpr int kBarGuideSpacing = 0;

// Builds the bar's constraints from two visual format strings: the full width of the superview,
// and one vertical edge against the guide. The bar's height is not set here. The returned list
// lets the caller remove the same constraints later; none comes back when the bar has no superview
// or no shared owner, and then nothing has been changed.
std::optional<std::vector<std::shared_ptr<NSLayoutConstraint>>> pinBar(LintraBar& bar, const char* guideName,
                                                                        const std::shared_ptr<UILayoutSupport>& guide,
                                                                        bool top) {
    auto superview = bar.superview();
    auto self = bar.sharedView();
    if (!superview || !self) return std::nullopt;
    bar.setTranslatesAutoresizingMaskIntoConstraints(false);
    // The guide's key must be the same name that the vertical format puts in brackets, or the
    // format could not be resolved.
    const std::map<std::string, AnyObject, std::less<>> views{{"view", self}, {guideName, guide}};
    const std::string spacing = "-" + std::to_string(kBarGuideSpacing) + "-";
    // With the spacing of 0 the top case reads V:[topLayoutGuide]-0-[view] and the bottom case
    // V:[view]-0-[bottomLayoutGuide].
    const std::string vertical = top ? "V:[" + std::string(guideName) + "]" + spacing + "[view]"
                                     : "V:[view]" + spacing + "[" + std::string(guideName) + "]";
    auto result = NSLayoutConstraint::constraints("H:|-0-[view]-0-|", 0, {}, views);
    auto verticals = NSLayoutConstraint::constraints(vertical, 0, {}, views);
    result.insert(result.end(), verticals.begin(), verticals.end());
    superview->addConstraints(result);
    return result;
}

}  // namespace

std::optional<std::vector<std::shared_ptr<NSLayoutConstraint>>> LintraBar::barAutoPinToTop(
    const std::shared_ptr<UILayoutSupport>& topLayoutGuide) {
    return pinBar(*this, "topLayoutGuide", topLayoutGuide, true);
}

std::optional<std::vector<std::shared_ptr<NSLayoutConstraint>>> LintraBar::barAutoPinToBotton(
    const std::shared_ptr<UILayoutSupport>& bottomLayoutGuide) {
    return pinBar(*this, "bottomLayoutGuide", bottomLayoutGuide, false);
}

void LintraBar::extendBackgroundForSystemAreasIfNeeded(Location location, UIViewController& viewController,
                                                       const Appearance& appearance) {
    // Every system this runs on has safe areas, so the insets are the
    // screen's view's and the bottom step always runs.
    const UIEdgeInsets insets = viewController.view()->safeAreaInsets();
    extendBackgroundForStatusBarIfNeeded(location, insets, appearance);
    extendBackgroundForBottomSafeAreaIfNeeded(location, viewController, insets, appearance);
}

void LintraBar::extendBackgroundForStatusBarIfNeeded(Location location, const UIEdgeInsets& safeAreaInsets,
                                                     const Appearance& appearance) {
    // These are the pins between the background view and its container, in the order top, leading,
    // bottom, trailing, so the front is the top edge. The pins of the painted content belong to
    // the container and do not show up here.
    const auto& edges = backgroundView_->constraints();
    if (edges.empty()) return;
    const auto& top = edges.front();
    const bool extend = appearance.layout.extendBackgroundEdgeInsets.value_or(false);
    if (location == Location::top && extend) {
        // A negative constant lifts the container's top above the bar: with a status bar of 20 and
        // a top inset of 20 it becomes -20. With an inset of 64 the two differ and the constant is
        // not touched.
        const CGFloat statusBar = UIApplication::shared().statusBarFrame().size.height;
        // Only when nothing (a navigation bar) lies between the status bar
        // and the bar; otherwise the background stays where it was.
        if (statusBar == safeAreaInsets.top) top->setConstant(-statusBar);
        return;
    }
    // Undoes an earlier extension when the bar has moved away from the top or the appearance no
    // longer asks for one.
    top->setConstant(0);
}

void LintraBar::extendBackgroundForBottomSafeAreaIfNeeded(Location location, UIViewController& viewController,
                                                          const UIEdgeInsets& safeAreaInsets,
                                                          const Appearance& appearance) {
    const auto& edges = backgroundView_->constraints();
    // The bottom pin is the third entry, so a shorter list has nothing to adjust.
    if (edges.size() < 3) return;
    const auto& bottom = edges[2];
    const bool extend = appearance.layout.extendBackgroundEdgeInsets.value_or(false);
    // Inside a tab bar controller the background ends at the bar's own edge. Otherwise a positive
    // constant pushes the bottom down, so an inset of 34 paints 34 points below the bar.
    if (location == Location::bottom && extend && !viewController.tabBarController())
        bottom->setConstant(safeAreaInsets.bottom);
    else
        bottom->setConstant(0);
}

// --- the indicator

void LintraBar::clearIndicator(const std::shared_ptr<LintraIndicator>& indicator) {
    // The mask is emptied even without an indicator, so no area of a former one stays revealed.
    indicatorMaskView_->setFrame(CGRect::zero());
    if (!indicator) return;
    ext::removeFromSuperviewWithConstraints(*indicator);
    // The call above leaves the constraints the indicator holds itself, so they go here. The copy
    // keeps the removal from walking a list that it is changing.
    indicator->removeConstraints(std::vector(indicator->constraints()));
}

std::shared_ptr<LintraIndicator> LintraBar::createIndicator(const LintraIndicatorStyle& style) const {
    return style.rawType().make();
}

// Without a preferred style the default indicator is made anew on each call. With one, the bar may
// refuse it, as the block tab bar does, and an indicator of exactly the same class is kept; in
// both cases the method ends without adding or moving anything.
void LintraBar::updateIndicator(const std::optional<LintraIndicatorStyle>& preferredStyle) {
    if (!preferredStyle) {
        setIndicator(createIndicator(defaultIndicatorStyle()));
    } else {
        if (!usePreferredIndicatorStyle()) return;
        const auto type = preferredStyle->rawType();
        if (indicator_ && type.isClassOf(*indicator_)) return;
        setIndicator(createIndicator(*preferredStyle));
        // The progressive setting outlives the indicator it was made for, so it is switched off
        // when the new one cannot grow.
        if (indicator_ && !indicator_->isProgressiveCapable() && indicatorIsProgressive_)
            setIndicatorIsProgressive(false);
    }
    // An empty indicator class makes null, which leaves nothing to add or place.
    if (!indicator_) return;
    add(indicator_, *contentView_);
    updateForCurrentPosition();
}
