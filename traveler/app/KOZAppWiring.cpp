#include "traveler/app/KOZAppWiring.h"

#include "traveler/app/KOZAuthScreensWiring.h"
#include "traveler/app/KOZFeatureScreensWiring.h"
#include "traveler/app/KOZSceneWiring.h"
#include "traveler/app/KOZSettledWritesTeller.h"
#include "traveler/auth/KOZAuthManager.h"
#include "traveler/auth/KOZWishManager.h"
#include "traveler/config/KOZServiceToast.h"
#include "traveler/extensions/ui/Util.h"
#include "traveler/request/core/KOZNetManager.h"
#include "traveler/ui/kit/KOZKeyboardFrameSource.h"
#include "traveler/ui/kit/KOZToast.h"
#include "traveler/ui/tab_paging/sorvik/SorvikViewController.h"
#include "platform/ui/app/UIApplication.h"

#include <memory>
#include <optional>
#include <string>

void wireLowerAreas() {
    // The top-screen lookup looks into the tab paging kit's page containers.
    Util::pagingContainerPage() =
        [](const std::shared_ptr<UIViewController>& screen) -> std::optional<std::shared_ptr<UIViewController>> {
        auto pager = std::dynamic_pointer_cast<SorvikViewController>(screen);
        if (!pager) return std::nullopt;
        return pager->currentViewController();
    };
    KOZNetManager::setSessionEndHandlers([] { KOZAuthManager::endRefusedSession(); },
                                         [] { KOZAuthManager::updateLocalAuth(nullptr); });
    setServiceToastPresenter([](std::optional<std::string> text) { std::make_shared<KOZToast>(std::move(text))->show(); });
    // A write the outbox settled that no screen told is told once.
    tellSettledWritesNobodyTold();
    // Every heart shows the wishes the server holds once a wish change settles.
    KOZWishManager::followSettledWishes();
    // The keyboard height the application's delegate keeps; none while the
    // delegate is another object.
    KOZToast::keyboardHeight() = []() -> std::optional<CGFloat> {
        auto delegate = std::dynamic_pointer_cast<KOZKeyboardFrameSource>(UIApplication::shared().delegate());
        if (!delegate) return std::nullopt;
        return delegate->keyboardFrameHeight;
    };
}

void wireApplication() {
    wireAuthScreens();
    wireScenes();
    wireFeatureScreens();
    wireLowerAreas();
}
