#pragma once

#include "platform/foundation/runtime/NotificationCenter.h"
#include "traveler/models/core/Requestable.h"
#include "traveler/request/core/KOZErrorData.h"
#include "traveler/ui/tab_paging/lintra/LintraViewController.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class KOZGuideProtocol;
class KOZIstanbulReviewProtocol;
class KOZLoadFailureView;
class KOZOfferDetailProtocol;
class KOZOfferProtocol;
class KOZReviewsProtocol;

// The name of the screen's interface file (its class name).
const std::string& kKOZReviewMenuViewController();

// Every review of one offer or one guide under a bar of tabs: the
// marketplace's own reviews (a KOZReviewListViewController page) and, for an
// offer that carries them, an outside partner's reviews.
//
// The offer detail hands over its detail answer (`setOfferDetail`, which
// also sets the offer, its guide and both ids); the guide detail sets
// `reviewsCount` and the guide's id. When the view loads the screen asks for
// page 1 of the offer's reviews (else the guide's; with neither it sends
// nothing) under its loading indicator, with the parameter "page" alone.
// Each successful answer rebuilds everything: the write button (shown while
// the detail names a reservation still waiting for its review), new pages,
// the bar and the title. With one page the bar collapses (0.1 points), the
// page's title is the screen's and swiping is off; with two the bar is 40
// points high and the title "후기"; with none the bar is emptied and the
// title cleared. A failure stops the indicator, shows the request layer's
// alert and changes nothing else.
//
// "ReservationsFinishedWriteReview" reloads the screen; one that announces
// a review of this offer also takes the write button away, since the
// reservation it named has its review now. The write button opens
// "KOZRegistReviewNavigationController" of the "Reservation" storyboard for
// that reservation. An answer that comes after the screen is gone, or
// after a later request was sent, is dropped. The screen owns its pages; they hold it weakly. Made with
// std::make_shared. Main thread only.
class KOZReviewMenuViewController : public LintraViewController, public SorvikViewControllerDataSource {
public:
    KOZReviewMenuViewController();
    ~KOZReviewMenuViewController() override;

    // Whether the navigation bar's bottom line is hidden while the screen or
    // one of its pages shows; the pages read it.
    bool isHiddenBottomHairLine = true;
    // The guide's review count the guide detail hands over; names the own
    // tab when the offer gives no count.
    std::int64_t reviewsCount = 0;
    // The last first-page answer, and its partner reviews.
    std::shared_ptr<KOZReviewsProtocol> reviewsList;
    std::vector<std::shared_ptr<KOZIstanbulReviewProtocol>> istanbulReviews;
    // Over the page: why the reviews failed to load while none shows; the
    // page asks again when it is shown again.
    std::shared_ptr<KOZLoadFailureView> loadFailureView;

    const std::shared_ptr<KOZOfferDetailProtocol>& offerDetail() const { return offerDetail_; }
    // Also sets the offer (the detail's) and the guide (the offer's).
    void setOfferDetail(std::shared_ptr<KOZOfferDetailProtocol> detail);
    const std::shared_ptr<KOZOfferProtocol>& offer() const { return offer_; }
    // Also sets `offerID` (0 without an offer).
    void setOffer(std::shared_ptr<KOZOfferProtocol> offer);
    const std::shared_ptr<KOZGuideProtocol>& guide() const { return guide_; }
    // Also sets `guideID` (0 without a guide).
    void setGuide(std::shared_ptr<KOZGuideProtocol> guide);
    std::int64_t offerID = 0;
    std::int64_t guideID = 0;

    const std::vector<std::shared_ptr<UIViewController>>& tabViewControllers() const { return tabViewControllers_; }
    const std::vector<LintraBarItem>& tabBarItems() const { return tabBarItems_; }
    // The reservation the write button writes a review for, if it shows.
    std::optional<std::int64_t> unreviewedReservationID() const;

    virtual void didFinishRegistReview(const Notification& notification);
    virtual void updatePageView();
    virtual void addRightButton();
    virtual void setupTabViewControllers();
    virtual void processGet(const KOZRequestResult<KOZReviewsProtocol>& result);
    virtual void request();

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void rightButtonAction() override;

    int numberOfViewControllers(SorvikViewController& sorvikViewController) override;
    std::shared_ptr<UIViewController> viewController(SorvikViewController& sorvikViewController, int index) override;
    std::optional<SorvikPage> defaultPage(SorvikViewController& sorvikViewController) override;

private:
    std::shared_ptr<KOZReviewMenuViewController> menuSelf();

    std::vector<std::shared_ptr<UIViewController>> tabViewControllers_;
    std::vector<LintraBarItem> tabBarItems_;
    std::shared_ptr<KOZOfferDetailProtocol> offerDetail_;
    std::shared_ptr<KOZOfferProtocol> offer_;
    std::shared_ptr<KOZGuideProtocol> guide_;
    // Set once a review of this offer has been announced: the detail's
    // waiting reservation has its review.
    bool isReviewWritten_ = false;
    std::optional<NotificationToken> reviewWrittenObserver_;
    // Counts first-page requests: only the last one's answer is taken in.
    std::uint64_t requestGeneration_ = 0;
};
