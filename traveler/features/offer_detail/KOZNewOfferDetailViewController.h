#pragma once

#include "platform/rx/DisposeBag.h"
#include "platform/ui/controllers/UIPopoverPresentationController.h"
#include "platform/ui/lists/UITableView.h"
#include "traveler/features/offer_detail/KOZNewOfferDetailViewModel.h"
#include "traveler/ui/base/KOZReserveViewControllerDelegate.h"
#include "traveler/ui/base/KOZViewController.h"

#include <cstdint>
#include <memory>
#include <variant>

class KOZErrorData;
class KOZGuideProtocol;
class KOZLoadFailureView;
class KOZNewOfferDetailHeaderViewModel;
class KOZOfferDetailProtocol;
class KOZOfferLeastProtocol;
class KOZOfferProtocol;
class ModalTransitionAnimator;
class NSLayoutConstraint;
class UIButton;
class UICollectionView;
class UIImageView;
class UILabel;
class UIView;

// The screen of one offer (tour, ticket, hot deal or lodging): a stretchy
// photo strip above a table of the offer's sections, an opaque navigation
// view that fades in once the table is scrolled up, the title and offer
// number, wish, share and video buttons, and the book / buy / ask button.
//
// It is the initial scene of the "OfferDetail" storyboard; the creator sets
// offerInformation before the view loads. Loading the view builds the view
// model, which asks for the offer's detail (GET /offers/<id>) and fills the
// table; the answer fills the chrome. A failed request alerts, and the
// alert's button leaves the screen.
//
// The screen owns its view model and photo header model; every handler it
// gives them holds it weakly, so a screen closed before the answer hears
// nothing. Main thread only.
//
// Its operations are spread over files by concern: the spine (this file's
// .cpp), the photo header (…Header.cpp), the actions (…Actions.cpp) and the
// row taps (…RowTaps.cpp).
class KOZNewOfferDetailViewController : public KOZViewController,
                                        public UITableViewDelegate,
                                        public UIPopoverPresentationControllerDelegate,
                                        public KOZReserveViewControllerDelegate {
public:
    // An offer object already in hand (shown at once), or only its id.
    struct Offer {
        std::shared_ptr<KOZOfferLeastProtocol> offer;
    };
    struct OfferWithID {
        std::int64_t ID = 0;
    };
    using OfferInformationType = std::variant<Offer, OfferWithID>;

    // The names the console taps the screen's own controls by.
    static constexpr const char* purchaseButtonIdentifier = "offerDetail.purchase";
    static constexpr const char* wishButtonIdentifier = "offerDetail.wish";
    static constexpr const char* shareButtonIdentifier = "offerDetail.share";
    static constexpr const char* videoButtonIdentifier = "offerDetail.video";
    static constexpr const char* backButtonIdentifier = "offerDetail.back";
    static constexpr const char* photoIdentifier = "offerDetail.photo";

    // The parallax header's resting height, and the offsets the screen
    // reacts to.
    static constexpr CGFloat headerHeight = 220;
    static constexpr CGFloat navigationViewThreshold = -64;
    static constexpr CGFloat headerStretchThreshold = -240;

    // Registers the "OfferDetail" storyboard: this screen as its initial
    // scene, the item-page container and the instant-booking layer under
    // their class names, the page segues and the segue to the how-to-use
    // page. Once at start; tests call it again freely.
    static void registerStoryboard();
    // Registers every row cell the table can show, the data-less separator
    // rows as plain cells.
    static void registerRowCells(UITableView& tableView);

    // The interface file hides the tab bar while the screen is pushed: its
    // purchase button and the table's bottom room stand at the window's
    // bottom edge.
    KOZNewOfferDetailViewController();

    // --- outlets: made with the view. Weak, but for the header and the
    // background view, which the table takes over.
    std::shared_ptr<UIView> headerView;
    std::weak_ptr<UILabel> photoCountLabel;
    std::weak_ptr<UIView> transparencyNavigationView;
    std::weak_ptr<UIButton> guideVideoButton;
    std::weak_ptr<UIButton> wishButton;
    std::weak_ptr<UICollectionView> photoCollectionView;
    std::weak_ptr<NSLayoutConstraint> photoCollectionViewHeightConstraint;
    std::weak_ptr<NSLayoutConstraint> headerViewHeightConstraint;
    std::shared_ptr<UIView> backgroundView;
    // Over the table: why a first load left the page with nothing on it;
    // the page asks again when it is shown again.
    std::shared_ptr<KOZLoadFailureView> loadFailureView;
    std::weak_ptr<UILabel> offerIDLabel;
    std::weak_ptr<UIView> navigationView;
    std::weak_ptr<NSLayoutConstraint> navigationViewHeightConstraint;
    std::weak_ptr<UIButton> purchaseButton;
    std::weak_ptr<UITableView> tableView;
    std::weak_ptr<UILabel> offerTitleLabel;
    std::weak_ptr<UIButton> backButton;
    std::weak_ptr<UIButton> shareButton;

    // --- state
    std::shared_ptr<KOZNewOfferDetailViewModel> viewModel;
    std::shared_ptr<KOZNewOfferDetailHeaderViewModel> headerViewModel;
    bool isSentStat = false;
    bool shouldNavigationViewHidden() const { return shouldNavigationViewHidden_; }
    // A new value fades the navigation view and switches the status bar;
    // the same value does nothing.
    void setShouldNavigationViewHidden(bool hidden);
    // Keeps the share sheet's transition alive while the sheet is shown.
    std::shared_ptr<ModalTransitionAnimator> animator;
    // Set by the creator before the view loads.
    OfferInformationType offerInformation = OfferWithID{0};
    // The answer of the detail request.
    std::shared_ptr<KOZOfferDetailProtocol> offerDetail;
    KOZNewOfferDetailViewModel::State state() const { return state_; }
    // Every assignment updates the screen, the same value too.
    void setState(KOZNewOfferDetailViewModel::State state);

    // The loaded detail's offer; absent before the detail has arrived, even
    // when the screen was opened with an offer object.
    std::shared_ptr<KOZOfferProtocol> offer() const;

    UIStatusBarStyle preferredStatusBarStyle() const override;

    // --- the spine
    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    void prepare(UIStoryboardSegue& segue, const std::any& sender) override;
    // Fills the chrome around the table from one offer.
    virtual void updateData(const std::shared_ptr<KOZOfferLeastProtocol>& offer);
    virtual void setupViewModel();
    virtual void setupTableView();
    // What the view model's success handler does with the detail.
    void didLoadOfferDetail(const std::shared_ptr<KOZOfferDetailProtocol>& detail);
    void presentAboutInstantBookingLayer(const std::shared_ptr<UIView>& sourceView);
    void pushMoreReviews();

    std::optional<CGFloat> heightForRowAt(UITableView& tableView, const IndexPath& indexPath) override;
    void scrollViewDidScroll(UIScrollView& scrollView) override;
    UIModalPresentationStyle adaptivePresentationStyle(UIPresentationController& controller) override;

    // --- the photo header
    // The counter after a swipe: "<page> / <photos>".
    void pagingPhotoCollection(int currentPage);
    // The full-screen gallery at a photo; nothing past the photos.
    void presentPhotoGallery(int index, const std::shared_ptr<UIImageView>& displacedView);
    // Stretches the strip to `height` points.
    void updateHeaderView(CGFloat height);

    // --- the actions
    virtual void setupPurchaseButton(const std::shared_ptr<KOZOfferLeastProtocol>& offer);
    virtual void videoButtonAction(UIButton* sender);
    virtual void backButtonAction(UIButton* sender);
    virtual void shareButtonAction(UIButton* sender);
    virtual void wishButtonAction(UIButton* sender);
    virtual void purchaseButtonAction(UIButton* sender);
    void message(const std::shared_ptr<KOZGuideProtocol>& guide);
    void cancel() override;
    void complete() override;

    // --- the row taps
    void didSelectRowAt(UITableView& tableView, const IndexPath& indexPath) override;
    // Where a detail item row leads: the how-to-use page, or the item pages
    // at a page.
    void openDetailItem(const KOZNewOfferDetailDetailItemDestination& destination);

private:
    std::weak_ptr<KOZNewOfferDetailViewController> weakSelf();
    bool openedWithOffer() const;
    void applyState();
    void fadeInPurchaseButton();

    bool shouldNavigationViewHidden_ = true;
    // The heart's subscription to the wished offers, for the offer shown.
    std::unique_ptr<DisposeBag> wishBag_;
    KOZNewOfferDetailViewModel::State state_ = KOZNewOfferDetailViewModel::State::notLoaded;
};
