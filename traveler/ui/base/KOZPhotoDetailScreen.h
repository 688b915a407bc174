#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class KOZPhotoProtocol;
class KOZReviewProtocol;
class UIViewController;

// What the review-photo viewer is opened with: where its further reviews
// come from (a country, an offer or a guide), what it starts with and where.
struct KOZPhotoDetailSetup {
    std::optional<std::string> countryKeyName;
    std::optional<std::string> countryName;
    std::optional<std::int64_t> offerID;
    std::optional<std::int64_t> guideID;
    std::optional<std::string> guideName;
    std::optional<std::vector<std::shared_ptr<KOZReviewProtocol>>> reviews;
    std::optional<std::vector<std::shared_ptr<KOZPhotoProtocol>>> photos;
    int index = 0;
    int totalCount = 0;
    std::optional<std::string> query;
    // The last page of the query's results the opener has shown; the viewer
    // pages on after it.
    std::int64_t page = 1;
};

// An opener that stands behind the viewer. The viewer never calls it: with
// one set, the offer link closes the viewer before it opens the offer
// through the navigator; without one, the offer opens over the viewer.
class KOZPhotoDetailViewControllerDelegate {
public:
    virtual ~KOZPhotoDetailViewControllerDelegate() = default;
    virtual void presentOfferDetail(std::int64_t offerID) { (void)offerID; }
};

// The review-photo viewer as the rows that open it see it. The viewer is a
// screen of the reviews feature, registered by the application in the
// "Common" storyboard under "KOZPhotoDetailViewController"; rows instantiate
// it there and configure it through this contract before presenting it, so
// no row includes the feature. Main thread only.
class KOZPhotoDetailScreen {
public:
    static constexpr const char* storyboardIdentifier = "KOZPhotoDetailViewController";

    virtual ~KOZPhotoDetailScreen() = default;
    virtual void setupData(const KOZPhotoDetailSetup& setup) = 0;
    virtual void setDelegate(std::shared_ptr<KOZPhotoDetailViewControllerDelegate> delegate) = 0;
};

// The viewer instantiated from "Common", shown over the current context,
// given `delegate` and set up with `setup`, ready for its opener to present.
// None (and a log line) while the application has not registered it.
std::shared_ptr<UIViewController> makePhotoDetailScreen(
    const KOZPhotoDetailSetup& setup, std::shared_ptr<KOZPhotoDetailViewControllerDelegate> delegate = nullptr);
