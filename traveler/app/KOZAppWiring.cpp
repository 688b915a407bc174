#include "traveler/app/KOZAppWiring.h"

#include "traveler/auth/KOZAuthManager.h"
#include "traveler/request/core/KOZNetManager.h"
#include "traveler/config/KOZServiceToast.h"
#include "traveler/ui/kit/KOZToast.h"

#include <memory>
#include <string>

void wireApplication() {
    KOZNetManager::setSessionEndHandlers([] { KOZAuthManager::logout(); },
                                         [] { KOZAuthManager::updateLocalAuth(nullptr); });
    setServiceToastPresenter([](std::optional<std::string> text) { std::make_shared<KOZToast>(std::move(text))->show(); });
}
