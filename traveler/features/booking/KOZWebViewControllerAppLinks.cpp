#include "traveler/features/booking/KOZWebViewController.h"

#include "platform/foundation/runtime/NotificationCenter.h"
#include "platform/foundation/url/URL.h"
#include "platform/ui/app/UIApplication.h"
#include "platform/ui/controllers/UINavigationController.h"
#include "platform/ui/views/UIWindow.h"
#include "traveler/auth/KOZAuthScreens.h"
#include "traveler/config/vocabulary/NotificationName.h"
#include "traveler/extensions/foundation/KOZLog.h"
#include "traveler/extensions/foundation/KOZLogRedaction.h"
#include "traveler/extensions/ui/KOZPresenter.h"
#include "traveler/features/booking/KOZWebReturnLink.h"
#include "traveler/features/booking/KOZWebViewScreens.h"
#include "traveler/features/booking/internal/KOZWebAddresses.h"
#include "traveler/navigator/Navigator.h"
#include "traveler/navigator/routes/KOZNavigatorVerification.h"
#include "traveler/navigator/routes/KOZWebLink.h"
#include "traveler/ui/base/KOZTabBarController.h"

#include <string>

namespace {

// The insurance and promotion pages a booking page names open only over
// https; anything else is refused and logged (redacted: outside data).
std::optional<std::string> appLinkTarget(const KOZWebReturnLink& link) {
    if (!link.address) return std::nullopt;
    if (!koz_web::httpsAddress(*link.address)) {
        KOZLog("### KOZWebViewController: not an https page: " + koz_log::redactedLink(*link.address));
        return std::nullopt;
    }
    return link.address;
}

}  // namespace

void KOZWebViewController::openAppLink(const URL& url) {
    using Kind = KOZWebReturnLink::Kind;
    const auto link = KOZWebReturnLink::classify(url);
    switch (link.kind) {
        case Kind::complete: completeReservation(); return;
        case Kind::cancel:
            isPurchasing = false;
            removeHandler();
            superBack();
            return;
        case Kind::insurance: {
            auto target = appLinkTarget(link);
            if (!target) return;
            auto page = std::make_shared<KOZWebViewController>();
            page->type = WebViewType::customUrl{*target, std::nullopt};
            KOZPresenter::present(std::make_shared<UINavigationController>(page), sharedController(), true);
            return;
        }
        case Kind::promotion: {
            auto target = appLinkTarget(link);
            if (!target) return;
            ::present(KOZWebLink(WebViewType::customUrl{*target, std::nullopt}));
            return;
        }
        case Kind::signup: {
            needReload = true;
            const auto& make = KOZWebViewScreens::shared().makeEmailSignUp;
            if (!make) return;
            std::weak_ptr<UIViewController> weak = sharedController();
            auto screen = make([weak] {
                // A new account still has to verify its phone before it books.
                if (weak.lock()) showPhoneVerification();
            });
            if (screen) KOZPresenter::present(std::make_shared<UINavigationController>(screen), sharedController(), true);
            return;
        }
        case Kind::signin:
            needReload = true;
            if (const auto& presentSignin = KOZAuthScreens::shared().presentSignin) presentSignin();
            return;
        case Kind::verification:
            needReload = true;
            navigator().present(KOZNavigatorVerification());
            return;
        case Kind::other: (void)navigator().openURL(url); return;  // a link no route knows opens nothing
    }
}

void KOZWebViewController::completeReservation() {
    isPurchasing = false;
    bankPayUrlString.reset();
    UIApplication::shared().isNetworkActivityIndicatorVisible = false;
    stopIndicator();
    NotificationCenter::defaultCenter().post(ext::NotificationName::reservationsFinishedPurchase);
    std::weak_ptr<UIViewController> weak = sharedController();
    dismiss(true, [weak] {
        if (auto self = std::dynamic_pointer_cast<KOZWebViewController>(weak.lock())) {
            self->removeHandler();
            if (auto delegate = self->delegate.lock()) delegate->completeReserve();
        }
        auto window = UIApplication::shared().keyWindow();
        if (auto tabs = std::dynamic_pointer_cast<KOZTabBarController>(window ? window->rootViewController() : nullptr))
            tabs->moveRootViewControllers(false);
        (void)navigator().openURL(std::string("koz://reservations"));  // signed out: the login prompt
    });
}
