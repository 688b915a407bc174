#include "traveler/extensions/ui/UIViewControllerExtensions.h"

#include "platform/foundation/system/Device.h"
#include "platform/ui/views/UIScrollView.h"
#include "platform/ui/controllers/UIViewController.h"
#include "traveler/extensions/ui/KOZScreen.h"

namespace ext {

void setCurrentScreenName(UIViewController&, std::string name) { setLastScreenName(std::move(name)); }

namespace {

CGFloat statusBarOffset() { return UIDevice::current().modelName() == "iPhone X" ? statusBarHeight() : 0; }

bool scrollFirstToTop(UIView& view) {
    if (auto* scrollView = dynamic_cast<UIScrollView*>(&view); scrollView && scrollView->scrollsToTop) {
        scrollView->setContentOffset(CGPoint{0, -scrollView->contentInset().top - statusBarOffset()}, true);
        return true;
    }
    // A copy: nothing here changes the tree, but the walk must not depend on it.
    auto subviews = view.subviews();
    for (const auto& subview : subviews)
        if (subview && scrollFirstToTop(*subview)) return true;
    return false;
}

}  // namespace

void scrollToTop(UIViewController& viewController) {
    if (auto view = viewController.view()) scrollFirstToTop(*view);
}

}  // namespace ext
