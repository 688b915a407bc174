#pragma once

#include "traveler/analytics/statistics/KOZStatisticsManager.h"
#include "traveler/auth/KOZLoginState.h"
#include "traveler/auth/KOZWriteSettlement.h"
#include "traveler/config/settings/KOZGlobals.h"
#include "traveler/extensions/foundation/KOZRetryPolicy.h"
#include "traveler/extensions/ui/KOZPresenter.h"
#include "traveler/extensions/ui/KOZScreen.h"
#include "traveler/models/common/KOZUser.h"
#include "traveler/models/wishlist/KOZWishedOfferIDs.h"
#include "traveler/request/core/KOZNetManager.h"
#include "traveler/request/core/KOZSession.h"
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
// yet to be settled, the presenter's queues and closing marks, and every slot the wiring, a feature or
// a test fills
// (resetFeatureScreensForTesting()).
// Fixtures call it in SetUp and TearDown so no test sees another's state.
inline void resetApplicationStateForTesting() {
    setApiClient(nullptr);
    setLoginUser(nullptr);
    setGuideUser(nullptr);
    KOZSession::setMember(std::nullopt);
    resetGlobalsForTesting();
    setLastScreenName("");
    KOZStatisticsManager::resetForTesting();
    searchPathState() = KOZSearchPaths(API_DOMAIN_PURE_STRING());
    KOZShareManager::instance().setItem(nullptr);
    HTTPCookieStorage::shared().removeAllCookies();
    netManager().outbox().forgetForTesting();
    netManager().setDeviceToken(std::nullopt);
    KOZNetManager::forgetLostAnswerForTesting();
    KOZWriteSettlement::endAllForTesting();
    letGoOfEveryWish();
    KOZRetryPolicy::pinDrawForTesting(nullptr);
    KOZPresenter::forgetForTesting();
    resetFeatureScreensForTesting();
}

// `user` signed in (none: nobody) the way the account service signs one in:
// the sign-in state and the session of that member together, so whatever
// names who acts (the outbox, the screens' waits, the chat's kept words)
// names that member.
inline void signInForTesting(const std::shared_ptr<KOZUserProtocol>& user) {
    setLoginUser(user);
    KOZSession::setMember(user ? std::optional<std::string>(std::to_string(user->ID())) : std::nullopt);
}
