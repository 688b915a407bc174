/*
 * Loads a guide and turns it into the rows of its page. request() asks by guideID, and processGet
 * either reports the failure or stores the guide, updates the page's header and calls
 * updateNewValue, which rebuilds the sections from scratch. setupTableViewSection must have run
 * first, because without a data source the answer is dropped. The page is reached through a weak
 * delegate that is locked at each use, so an answer that outlives the page does no work on it.
 * Taps on rows go out through handlers that the page sets, or open a photo gallery built here.
 */
#include "traveler/features/guide/KOZPartnerDetailViewModel.h"

#include "platform/ui/controllers/UIAlertController.h"
#include "platform/ui/lists/UITableView.h"
#include "platform/ui/views/UIImageView.h"
#include "platform/ui/views/UILabel.h"
#include "traveler/config/vocabulary/Constants.h"
#include "traveler/extensions/foundation/KOZLog.h"
#include "traveler/extensions/ui/KOZAlert.h"
#include "traveler/extensions/ui/KOZScreen.h"
#include "traveler/features/guide/KOZPartnerDetailBackgroundView.h"
#include "traveler/features/guide/KOZPartnerDetailSummaryTableViewCell.h"
#include "traveler/features/guide/KOZPartnerDetailViewController.h"
#include "traveler/models/catalogue/KOZOffer.h"
#include "traveler/models/common/KOZReview.h"
#include "traveler/models/places/KOZGuide.h"
#include "traveler/request/core/KOZNetManager.h"
#include "traveler/request/endpoints/KOZRequestCatalogue.h"
#include "traveler/ui/cells/contract/TableViewDataSource.h"
#include "traveler/ui/cells/offer_detail/KOZNewOfferDetailRecommendTableViewCell.h"
#include "traveler/ui/cells/reviews/KOZGuidePageRows.h"
#include "traveler/ui/cells/reviews/KOZGuideReviewTableViewCells.h"
#include "traveler/ui/gallery/GalleryPresenting.h"
#include "traveler/ui/gallery/GalleryViewController.h"
#include "traveler/ui/gallery/KOZPhotoLayerFooterView.h"
#include "traveler/ui/gallery/KOZPhotoLayerHeaderView.h"
#include "traveler/ui/gallery/SomeImageProvider.h"
#include "traveler/ui/kit/failure/KOZLoadFailureView.h"

namespace {

// The smallest number of photo reviews that earns a strip: three give none, four give one.
constexpr std::size_t kPartnerStripMinimumPhotos = 4;
constexpr double kPartnerHeaderFade = 0.35;
constexpr const char* kPartnerEmptyAnswerText = "서버요청에 실패하였습니다.";

// The gallery footer's offer link, handed back to the guide page.
class PartnerGalleryOfferLink : public KOZPhotoLayerFooterViewDelegate {
public:
    explicit PartnerGalleryOfferLink(std::function<void(std::int64_t)> handler) : handler_(std::move(handler)) {}
    void moveOfferDetailwithID(std::int64_t offerID) override {
        // An empty handler turns the link into a tap without effect.
        if (handler_) handler_(offerID);
    }

private:
    std::function<void(std::int64_t)> handler_;
};

}  // namespace

// Keeps guideID in step with the guide. The id is read before the pointer is moved away, and a
// null value clears the guide but leaves the id, so request() can still ask for it.
void KOZPartnerDetailViewModel::setGuide(std::shared_ptr<KOZGuideProtocol> value) {
    if (value) guideID = value->ID();
    guide_ = std::move(value);
}

// Adds a section for every value from summary to more, so the enumerators must stay consecutive
// and in display order. Sections without rows are kept, which lets the rest of the code address
// each by its enumerator. Callers make sure the data source exists.
void KOZPartnerDetailViewModel::resetSections() {
    tableViewDataSource->removeAllSections();
    for (int order = static_cast<int>(Section::summary); order <= static_cast<int>(Section::more); ++order)
        tableViewDataSource->addSection(std::make_shared<TableViewSection>(order));
}

// Must run once the table exists and before the first answer. A second call replaces the data
// source and begins again with empty sections.
void KOZPartnerDetailViewModel::setupTableViewSection(const std::shared_ptr<UITableView>& tableView) {
    tableViewDataSource = TableViewDataSource::make(tableView);
    resetSections();
}

void KOZPartnerDetailViewModel::request() {
    if (auto screen = delegate.lock()) screen->startIndicator();
    // The answer may come after the page and this model are gone; the weak pointer then drops it.
    std::weak_ptr<KOZPartnerDetailViewModel> weak = weak_from_this();
    KOZRequest::guides::ID(guideID, [weak](const KOZRequestResult<KOZGuideProtocol>& result) {
        if (auto self = weak.lock()) self->processGet(result);
    });
}

void KOZPartnerDetailViewModel::leaveScreen() {
    // Whichever alert tells the failure stays until the traveller answers
    // it: leaving at once would dismiss the alert, not the page.
    if (auto screen = delegate.lock()) screen->backOnceAlertAnswered();
}

// Handles each answer, including those to a repeated request. The indicator stops before anything
// else, so no early return below can leave it running.
void KOZPartnerDetailViewModel::processGet(const KOZRequestResult<KOZGuideProtocol>& result) {
    if (auto screen = delegate.lock()) screen->stopIndicator();
    if (!tableViewDataSource) return;
    if (!result) {
        // The standard alert, or the request layer's own (a server under
        // maintenance), then the page leaves; a failure nobody alerts (a
        // time-out) is said on the page, which asks again when shown again.
        const auto& error = result.error();
        if (KOZNetManager::showErrorAlertIfNeeded(error) || error.isCommon) {
            // The failure view is only for a page with nothing to show: if a guide is already
            // held, an unalerted failure leaves the page as it is.
            leaveScreen();
        } else if (auto screen = delegate.lock(); screen && screen->loadFailureView && !guide_) {
            screen->loadFailureView->show(error);
        }
        return;
    }
    // Clears the message of an earlier failed attempt before the new answer is shown.
    if (auto screen = delegate.lock(); screen && screen->loadFailureView) screen->loadFailureView->hide();
    auto answered = *result;
    if (!answered) {
        // An answer without a guide is a failure too: say so before leaving.
        showAlert(std::nullopt, std::string(kPartnerEmptyAnswerText),
                  {std::make_shared<UIAlertAction>(std::string(Constants::StringValue::confirm),
                                                   UIAlertActionStyle::default_)});
        // Comes after the alert is shown, because leaving waits for the alert to be answered.
        leaveScreen();
        return;
    }
    // Must come before the header and row updates, which read guide_.
    setGuide(answered);
    auto screen = delegate.lock();
    if (screen) {
        if (screen->navigationTitleLabel) screen->navigationTitleLabel->setText(guide_->name());
        if (screen->backgroundView) screen->backgroundView->setGuide(guide_);
        // The closure owns the model so that it is still there when the animation runs, but looks
        // the page up again through the weak delegate. A page opened with a guide is already at
        // full alpha and shows no change.
        auto self = shared_from_this();
        UIView::animate(kPartnerHeaderFade, [self] {
            if (auto shown = self->delegate.lock(); shown && shown->backgroundView) shown->backgroundView->setAlpha(1.0);
        });
        if (guide_->photoReviews().empty() && screen->tableView) {
            // Starts from the current inset so that the 200 points above the rows survive; only
            // the bottom changes.
            auto inset = screen->tableView->contentInset();
            inset.bottom = 30;
            screen->tableView->setContentInset(inset);
        }
    }
    updateNewValue();
}

// Rebuilds all rows from guide_, so calling it again does not double them. Without a guide the
// table ends up with empty sections.
void KOZPartnerDetailViewModel::updateNewValue() {
    if (!tableViewDataSource) return;
    resetSections();
    if (guide_) {
        const auto& guide = *guide_;
        std::weak_ptr<KOZPartnerDetailSummaryTableViewCellDelegate> cellDelegate = delegate.lock();
        tableViewDataSource->section(static_cast<int>(Section::summary))
            ->append(std::make_shared<KOZPartnerDetailSummaryModel>(guide_, cellDelegate));

        const auto photoReviews = guide.photoReviews();
        // Decides two things at once: whether the photo strip is added, and whether the offers row
        // above it needs its own space below. With four photos the strip follows and the space is
        // 0; with three there is no strip and registeredOffersBottomSpace is used.
        const bool strip = photoReviews.size() >= kPartnerStripMinimumPhotos;
        if (auto offers = guide.offers(); !offers.empty()) {
            KOZNewOfferDetailRecommendModel::CellType::guideOffers kind;
            kind.offers = offers;
            kind.bottomSpace = strip ? 0 : registeredOffersBottomSpace;
            // The row's closure is held by the data source, which this model owns, so a strong
            // pointer here would form a cycle and neither would be freed.
            std::weak_ptr<KOZPartnerDetailViewModel> weak = weak_from_this();
            tableViewDataSource->section(static_cast<int>(Section::registeredOffers))
                ->append(std::make_shared<KOZNewOfferDetailRecommendModel>(
                    KOZNewOfferDetailRecommendModel::CellType{kind},
                    [weak](std::shared_ptr<KOZOfferLeastProtocol> offer) {
                        auto self = weak.lock();
                        // Looked up at the moment of the tap, unlike the gallery handlers below,
                        // so a handler set later still takes effect.
                        if (self && self->pushOfferDetailHandler) self->pushOfferDetailHandler(offer);
                    },
                    [](std::shared_ptr<KOZOfferLeastProtocol>, bool) {}));
        }
        if (strip) {
            // The handlers as they stand now; later changes do not reach the row.
            auto offerLink = pushOfferDetailFromGalleryHandler;
            auto present = pushPhotoDetailHandler;
            tableViewDataSource->section(static_cast<int>(Section::reviewsPhoto))
                ->append(std::make_shared<KOZOfferDetailReviewsPhotoModel>(
                    PhotoReviewType::partnerDetail, photoReviews,
                    [offerLink, present](PhotoReviewType type, const KOZOfferDetailReviewsPhotoModel::Reviews& reviews,
                                         int index, const std::shared_ptr<UIImageView>& view) {
                        // The gallery is made at the tap, from the reviews the row passes back,
                        // and the offer link shows only for the guide page's type of strip.
                        auto gallery = makeReviewPhotoGallery(reviews, index, view,
                                                              type == PhotoReviewType::partnerDetail, offerLink);
                        if (gallery && present) present(gallery);
                    }));
        }
        const auto featured = guide.featuredReviews();
        if (!featured.empty() && guide.reviewsCount() > 0) {
            // The heading counts all the guide's reviews, not the rows below it: two featured
            // reviews out of 57 still read "후기 57개", and the row in the last section leads to the
            // rest. It is appended first because addReviewModels adds to the same section.
            tableViewDataSource->section(static_cast<int>(Section::reviews))
                ->append(std::make_shared<KOZSectionHeaderModel>("후기 " + std::to_string(guide.reviewsCount()) + "개"));
            addReviewModels(featured);
            tableViewDataSource->section(static_cast<int>(Section::more))
                ->append(std::make_shared<KOZOfferDetailMoreModel>(MoreType::review));
        }
    }
    // Needed even after addReviewModels has reloaded, since the last section's row is appended
    // after that reload.
    tableViewDataSource->reloadData();
}

// Adds one to three rows for each review: the review itself, then its photo and its reply where
// present. A review with a photo and no reply gives two. Existing rows stay, so passing the same
// reviews twice shows them twice.
void KOZPartnerDetailViewModel::addReviewModels(const std::vector<std::shared_ptr<KOZReviewProtocol>>& addReviews) {
    if (!tableViewDataSource) return;
    auto section = tableViewDataSource->section(static_cast<int>(Section::reviews));
    if (!section) return;
    std::weak_ptr<KOZPartnerDetailViewModel> weak = weak_from_this();
    for (const auto& review : addReviews) {
        if (!review) continue;
        section->append(std::make_shared<KOZGuideReviewTopModel>(review));
        if (auto photo = review->photo()) {
            section->append(std::make_shared<KOZGuideReviewImageModel>(
                review, [weak, review](const std::shared_ptr<UIImageView>& imageView) {
                    // The address is worked out at the tap from the review the closure keeps
                    // alive; without an address, or once the model is gone, nothing opens.
                    auto url = reviewPhotoMediumURL(review.get());
                    auto self = weak.lock();
                    if (url && self) self->presentPhotoGallery(*url, imageView);
                }));
        }
        if (auto reply = review->reply()) section->append(std::make_shared<KOZGuideReviewReplyModel>(reply));
    }
    tableViewDataSource->reloadData();
}

void KOZPartnerDetailViewModel::presentPhotoGallery(const std::string& url,
                                                    const std::shared_ptr<UIView>& displacedView) {
    if (auto screen = delegate.lock()) ext::presentSinglePhotoGallery(*screen, url, displacedView);
}

// Builds a gallery with one image per review and may return null, which callers must check. It
// uses nothing of a particular model, so the strip's closure can call it without holding one.
std::shared_ptr<GalleryViewController> KOZPartnerDetailViewModel::makeReviewPhotoGallery(
    const std::vector<std::shared_ptr<KOZReviewProtocol>>& reviews, int index,
    const std::shared_ptr<UIImageView>& displacedView, bool showsOfferLink,
    std::function<void(std::int64_t offerID)> offerLinkHandler) {
    std::vector<std::string> urls;
    urls.reserve(reviews.size());
    // A review without a photo address still takes a place, as an empty string. Dropping it would
    // shift the later images, and image 3 would then show the text of another review.
    for (const auto& review : reviews) urls.push_back(reviewPhotoMediumURL(review.get()).value_or(""));
    auto provider = std::make_shared<SomeImageProvider>(urls);
    auto header = KOZPhotoLayerHeaderView::make(CGRect{0, 0, SCREEN_WIDTH(), 100});
    auto footer = KOZPhotoLayerFooterView::make(CGRect{0, 0, SCREEN_WIDTH(), 255});
    footer->setHiddenOfferLink(!showsOfferLink);
    footer->delegate = std::make_shared<PartnerGalleryOfferLink>(std::move(offerLinkHandler));
    auto gallery = GalleryViewController::make(provider, displacedView, static_cast<int>(reviews.size()), index,
                                               defaultGalleryConfiguration(), header, footer);
    if (!gallery) return nullptr;
    const int count = static_cast<int>(reviews.size());
    // Runs with the position the gallery has landed on. The closure keeps its own copy of the
    // reviews and shares the header and footer, so it does not depend on the caller's list.
    ext::setGalleryLogCompletions(*gallery, [header, footer, reviews, count](int landed) {
        // Positions count from 0 but the title counts from 1: landing on 2 of 5 reviews passes 3
        // and 5.
        header->updateViewWithTitle("후기사진", count, landed + 1);
        // A position outside the list leaves the footer with the review it had, instead of reading
        // past the end.
        if (landed >= 0 && landed < count) footer->setReview(reviews[static_cast<std::size_t>(landed)]);
    });
    return gallery;
}
