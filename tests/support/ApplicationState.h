#pragma once

#include "traveler/analytics/statistics/KOZStatisticsManager.h"
#include "traveler/auth/KOZLoginState.h"
#include "traveler/auth/KOZWriteSettlement.h"
#include "traveler/config/settings/KOZGlobals.h"
#include "traveler/extensions/foundation/KOZRetryPolicy.h"
#include "traveler/extensions/ui/KOZScreen.h"
#include "traveler/models/wishlist/KOZWishedOfferIDs.h"
#include "traveler/request/core/KOZNetManager.h"
#include "traveler/request/endpoints/KOZSearchPaths.h"
#include "traveler/ui/kit/KOZShare.h"
#include "platform/net/HTTPCookie.h"
#include "tests/support/FeatureScreens.h"

// The application's process-wide state put back as a fresh process has it:
// the sign-in records, the shared globals, the last screen's name, the
// analytics senders, the search's templates and keywords as an answer left
// them, the item last handed to the share manager, the cookies a web answer
// set, the keys of writes whose answer was lost, the request layer's mark of
// an answer lost for want of network, the screens' waits for writes not known
// yet to be settled, and every slot the wiring, a feature or
// a test fills
// (resetFeatureScreensForTesting()).
// Fixtures call it in SetUp and TearDown so no test sees another's state.
inline void resetApplicationStateForTesting() {
    setApiClient(nullptr);
    setLoginUser(nullptr);
    setGuideUser(nullptr);
    resetGlobalsForTesting();
    setLastScreenName("");
    KOZStatisticsManager::resetForTesting();
    searchPathState() = KOZSearchPaths(API_DOMAIN_PURE_STRING());
    KOZShareManager::instance().setItem(nullptr);
    HTTPCookieStorage::shared().removeAllCookies();
    netManager().outbox().forgetForTesting();
    KOZNetManager::forgetLostAnswerForTesting();
    KOZWriteSettlement::endAllForTesting();
    letGoOfEveryWish();
    KOZRetryPolicy::pinDrawForTesting(nullptr);
    resetFeatureScreensForTesting();
}
