#pragma once

#include "traveler/models/core/Requestable.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class GalleryViewController;
class KOZGuideProtocol;
class KOZOfferLeastProtocol;
class KOZPartnerDetailViewController;
class KOZReviewProtocol;
class TableViewDataSource;
class UIImageView;
class UITableView;
class UIView;

// Loads one guide and turns it into the rows of the guide page: summary,
// registered offers, the review-photo strip, the featured reviews and the
// see-more row. It holds its screen weakly; request completions and row
// closures hold it weakly. Main thread only.
class KOZPartnerDetailViewModel : public std::enable_shared_from_this<KOZPartnerDetailViewModel> {
public:
    enum class Section : int { summary = 0, registeredOffers = 1, reviewsPhoto = 2, reviews = 3, more = 4 };

    KOZPartnerDetailViewModel() = default;
    explicit KOZPartnerDetailViewModel(std::weak_ptr<KOZPartnerDetailViewController> delegate)
        : delegate(std::move(delegate)) {}

    std::weak_ptr<KOZPartnerDetailViewController> delegate;
    std::shared_ptr<TableViewDataSource> tableViewDataSource;
    std::int64_t guideID = 0;
    std::function<void(const std::shared_ptr<KOZOfferLeastProtocol>&)> pushOfferDetailHandler;
    std::function<void(std::int64_t offerID)> pushOfferDetailFromGalleryHandler;
    std::function<void(const std::shared_ptr<GalleryViewController>&)> pushPhotoDetailHandler;

    const std::shared_ptr<KOZGuideProtocol>& guide() const { return guide_; }
    // A guide also gives its id; none leaves the id.
    void setGuide(std::shared_ptr<KOZGuideProtocol> guide);

    // The five empty sections, in order. Does not reload.
    void setupTableViewSection(const std::shared_ptr<UITableView>& tableView);
    // GET "/guides/<guideID>"; the answer goes to processGet.
    void request();
    // A failure, or an answer without a guide, leaves the page once the
    // traveller has answered the alert that tells it (at once when none does).
    void processGet(const KOZRequestResult<KOZGuideProtocol>& result);
    // Every row again from `guide`, then a reload.
    void updateNewValue();
    // Each review's head, photo (when it has one) and reply (when it has one)
    // rows, after what the reviews section holds; then a reload.
    void addReviewModels(const std::vector<std::shared_ptr<KOZReviewProtocol>>& addReviews);
    // One photo full screen, out of the view it grows from.
    void presentPhotoGallery(const std::string& url, const std::shared_ptr<UIView>& displacedView);
    // The gallery of all the strip's review photos from `index`, with the
    // "후기사진 (n / count)" title and the review footer; on the guide page
    // the footer's offer link runs pushOfferDetailFromGalleryHandler. Handed
    // to pushPhotoDetailHandler. Null when the gallery refuses the input.
    static std::shared_ptr<GalleryViewController> makeReviewPhotoGallery(
        const std::vector<std::shared_ptr<KOZReviewProtocol>>& reviews, int index,
        const std::shared_ptr<UIImageView>& displacedView, bool showsOfferLink,
        std::function<void(std::int64_t offerID)> offerLinkHandler);

    static constexpr double registeredOffersBottomSpace = 30;

private:
    void resetSections();
    void leaveScreen();

    std::shared_ptr<KOZGuideProtocol> guide_;
};
