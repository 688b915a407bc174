#pragma once

#include "traveler/analytics/statistics/KOZStatisticsManager.h"
#include "traveler/auth/KOZLoginState.h"
#include "traveler/config/settings/KOZGlobals.h"
#include "traveler/extensions/ui/KOZScreen.h"
#include "tests/support/FeatureScreens.h"

// The application's process-wide state put back as a fresh process has it:
// the sign-in records, the shared globals, the last screen's name, the
// analytics senders and every slot the wiring, a feature or a test fills
// (resetFeatureScreensForTesting()).
// Fixtures call it in SetUp and TearDown so no test sees another's state.
inline void resetApplicationStateForTesting() {
    setApiClient(nullptr);
    setLoginUser(nullptr);
    setGuideUser(nullptr);
    resetGlobalsForTesting();
    setLastScreenName("");
    KOZStatisticsManager::resetForTesting();
    resetFeatureScreensForTesting();
}
