#include "traveler/ui/kit/splash/SplashRevealView.h"

#include "platform/ui/app/UIApplication.h"
#include "platform/ui/views/UIWindow.h"

namespace {

std::shared_ptr<SplashRevealView>& sharedSplashRevealView() {
    static std::shared_ptr<SplashRevealView> view;
    return view;
}

}  // namespace

std::shared_ptr<SplashRevealView> SplashRevealView::visibleSplash() {
    auto& view = sharedSplashRevealView();
    return view && view->window() ? view : nullptr;
}

void SplashRevealView::splashViewWithBackgroundColor(const std::optional<UIColor>& backgroundColor,
                                                     const std::optional<UIColor>& circleColor,
                                                     std::optional<CGFloat> circleSize) {
    if (visibleSplash()) return;
    auto window = UIApplication::shared().keyWindow();
    if (!window) return;
    auto& view = sharedSplashRevealView();
    view = std::make_shared<SplashRevealView>(window->bounds());
    view->setBackgroundColor(backgroundColor ? *backgroundColor : UIColor::white());
    if (circleColor) view->circleColor = *circleColor;
    if (circleSize) view->circleSize = *circleSize;
    view->setAlpha(1);
    window->addSubview(view);
}

void SplashRevealView::finishWithCompletion(std::function<void()> completion) {
    auto view = visibleSplash();
    if (!view) return;
    UIView::animate(
        fadeDuration, [view] { view->setAlpha(0); },
        [view, completion = std::move(completion)](bool) {
            view->removeFromSuperview();
            if (completion) completion();
        });
}
