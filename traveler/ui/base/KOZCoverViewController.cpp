/*
 * Turns a table's scroll position into the look of the bars over a cover. followCoverScroll
 * decides whether the navigation view is hidden, and setShouldNavigationViewHidden carries a
 * change on to the status bar and the fade. The status bar can also be set on its own through
 * setDefaultStatusBar, which leaves the hidden flag alone.
 */
#include "traveler/ui/base/KOZCoverViewController.h"

#include "platform/ui/app/UIApplication.h"
#include "platform/ui/controllers/UINavigationBar.h"
#include "platform/ui/controllers/UINavigationController.h"
#include "platform/ui/views/UIView.h"
#include "traveler/extensions/foundation/CoreExtensions.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/ui/base/KOZNavigationController.h"

namespace {

constexpr double kCoverNavigationFade = 0.35;

}  // namespace

void KOZCoverViewController::setShouldNavigationViewHidden(bool hidden) {
    // followCoverScroll comes here for each position it is given; without this return every one
    // would start the fade again.
    if (hidden == shouldNavigationViewHidden_) return;
    shouldNavigationViewHidden_ = hidden;
    if (hidden) setStatusBarStyleLight();
    else setStatusBarStyleDefault();
    std::weak_ptr<UIView> fading = fadingNavigationView();
    UIView::animate(kCoverNavigationFade, [fading, hidden] {
        if (auto view = fading.lock()) view->setAlpha(hidden ? 0 : 1);
    });
}

void KOZCoverViewController::setDefaultStatusBar(bool value) {
    defaultStatusBar_ = value;
    if (value) setStatusBarStyleDefault();
    else setStatusBarStyleLight();
    if (auto bar = ext::statusBarView(UIApplication::shared()))
        bar->setBackgroundColor(isStatusBarStyleDefault ? std::optional<UIColor>(ColorName::white.color()) : std::nullopt);
}

// Follows the hidden flag, not the value last given to setDefaultStatusBar.
UIStatusBarStyle KOZCoverViewController::preferredStatusBarStyle() const {
    return shouldNavigationViewHidden_ ? UIStatusBarStyle::lightContent : UIStatusBarStyle::default_;
}

void KOZCoverViewController::hideNavigationBarOverCover() {
    auto navigation = navigationController();
    if (!navigation) return;
    navigation->setNavigationBarHidden(true, true);
    if (auto bar = navigation->navigationBar()) {
        ext::setBottomBorderLine(*bar, true);
        bar->setBackgroundColor(ColorName::clear.color());
    }
}

void KOZCoverViewController::showLoadingBars() {
    setDefaultStatusBar(true);
    // Has to come after setDefaultStatusBar, which paints this background itself.
    if (auto bar = ext::statusBarView(UIApplication::shared())) bar->setBackgroundColor(ColorName::clear.color());
    if (auto navigation = navigationController())
        if (auto bar = navigation->navigationBar()) bar->isTranslucent = true;
}

void KOZCoverViewController::showCover(CGFloat height) {
    setCoverHeight(height);
    if (auto cover = coverView()) cover->setHidden(false);
}

void KOZCoverViewController::collapseCover() {
    setCoverHeight(0);
    if (auto cover = coverView()) cover->setHidden(true);
    // The flag starts out true, so on a new screen this returns early without a fade.
    setShouldNavigationViewHidden(true);
}

void KOZCoverViewController::followCoverScroll(CGFloat y, CGFloat offset) {
    // With offset 100, a first position of 150 keeps the view hidden because none was seen before;
    // 160 next shows it, and exactly 100 hides it again. The position is stored after the test so
    // that the first one cannot count as its own predecessor.
    setShouldNavigationViewHidden(!(y > offset && lastTableViewPosY.has_value()));
    lastTableViewPosY = y;
}
