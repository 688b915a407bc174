#pragma once

#include <functional>
#include <memory>
#include <vector>

class KOZIstanbulReviewProtocol;
class KOZReviewMenuViewController;
class UIViewController;

// What the review screens open through the application: it fills these at
// start-up. One left empty opens nothing, so the screens run on their own
// in tests. Main thread only.
struct KOZReviewsScreens {
    // The review menu's partner page of the given reviews, holding `menu`
    // weakly; none leaves the partner tab out.
    std::function<std::shared_ptr<UIViewController>(
        const std::shared_ptr<KOZReviewMenuViewController>& menu,
        const std::vector<std::shared_ptr<KOZIstanbulReviewProtocol>>& istanbulReviews)>
        makePartnerPage;

    static KOZReviewsScreens& shared();
};
