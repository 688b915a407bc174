#pragma once

#include <cstdint>
#include <functional>
#include <memory>

class UIViewController;

// What the guide's page open that belongs to other features: the application
// fills these at start-up (a feature never includes another). One left empty
// opens nothing, so the screens run on their own in tests. Main thread only.
struct KOZGuideScreens {
    // The full review list of a guide (its id and review count).
    std::function<std::shared_ptr<UIViewController>(std::int64_t guideID, std::int64_t reviewsCount)> makeReviewList;

    static KOZGuideScreens& shared();
};
