/*
 * Shows one guide's page: a photo header behind a table, and a top bar that fades in as the rows
 * scroll up over the header. viewDidLoad builds the views, gives the view model its table and
 * handlers, and only then sends the request, because an answer is dropped while the view model has
 * no data source. Taps come back through the view model's handlers and the summary row's delegate
 * calls, which open the other screens. Scrolling drives the fades and the status bar, and
 * isCloseViewController mutes those callbacks while the page is leaving. Closures that need the
 * page hold it weakly, so its own members do not keep it alive.
 */
#include "traveler/features/guide/KOZPartnerDetailViewController.h"

#include "platform/foundation/url/URL.h"
#include "platform/ui/controllers/UINavigationController.h"
#include "platform/ui/controls/UIButton.h"
#include "platform/ui/images/UIImage.h"
#include "platform/ui/views/UILabel.h"
#include "traveler/auth/KOZLoginState.h"
#include "traveler/config/vocabulary/NotificationName.h"
#include "traveler/extensions/foundation/KOZLog.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/KOZScreen.h"
#include "traveler/extensions/ui/UIFontExtensions.h"
#include "traveler/extensions/ui/UITableViewExtensions.h"
#include "traveler/features/guide/KOZGuideScreens.h"
#include "traveler/features/guide/KOZPartnerDetailBackgroundView.h"
#include "traveler/models/catalogue/KOZOffer.h"
#include "traveler/models/core/KOZDeeplinkable.h"
#include "traveler/models/places/KOZGuide.h"
#include "traveler/navigator/Navigator.h"
#include "traveler/navigator/routes/KOZWebLink.h"
#include "traveler/ui/cells/contract/CellNib.h"
#include "traveler/ui/cells/contract/TableViewDataSource.h"
#include "traveler/ui/cells/offer_detail/KOZNewOfferDetailRecommendTableViewCell.h"
#include "traveler/ui/cells/reviews/KOZGuidePageRows.h"
#include "traveler/ui/cells/reviews/KOZGuideReviewTableViewCells.h"
#include "traveler/ui/gallery/GalleryPresenting.h"
#include "traveler/ui/gallery/GalleryViewController.h"
#include "traveler/ui/kit/failure/KOZLoadFailureView.h"

namespace {

// Serves as both the bar's height and the scroll distance of its fade, so a change here moves
// both. The title and back button start at 20 and are 44 high, which fills the 64.
constexpr CGFloat kPartnerBarHeight = 64;
constexpr CGFloat kPartnerEstimatedRowHeight = 300;
constexpr const char* kPartnerSigninLink = "koz://signin";
constexpr const char* kPartnerGuideRoomPrefix = "koz://rooms/guides/";
constexpr const char* kPartnerOfferPrefix = "koz://offers/";

}  // namespace

KOZPartnerDetailViewController::KOZPartnerDetailViewController()
    : KOZViewController(std::string("KOZPartnerDetailViewController")) {
    loadFailureView = KOZLoadFailureView::make("guide.loadFailure");
}

KOZPartnerDetailViewController::~KOZPartnerDetailViewController() {
    // viewWillDisappear already drops the observer and clears the token, so this matters only for
    // a page destroyed without that call.
    if (popObserver_) NotificationCenter::defaultCenter().removeObserver(*popObserver_);
}

// Gives closures a pointer they must lock before use. The cast to this class is unchecked, as the
// controller handed back is this page.
std::weak_ptr<KOZPartnerDetailViewController> KOZPartnerDetailViewController::weakPage() {
    return std::static_pointer_cast<KOZPartnerDetailViewController>(sharedController());
}

void KOZPartnerDetailViewController::buildInterface() {
    // What the interface file held: the table over the page and the top bar.
    auto root = view();
    const CGFloat width = root->bounds().size.width;
    tableView = std::make_shared<UITableView>(root->bounds());
    tableView->setAccessibilityIdentifier("guide.table");
    root->addSubview(tableView);
    // The retry closure needs only the view model, and holds it weakly because the page owns both
    // the failure view and the model.
    std::weak_ptr<KOZPartnerDetailViewModel> asking = viewModel;
    loadFailureView->attach(tableView, [asking] {
        if (auto shown = asking.lock()) shown->request();
    });
    navigationView = std::make_shared<UIView>(CGRect{0, 0, width, kPartnerBarHeight});
    navigationView->setBackgroundColor(ColorName::white.color());
    // The bar starts invisible and its back button fades with it, being a subview; until then the
    // header's own bar shows through.
    navigationView->setAlpha(0);
    // Leaves 56 points on each side so the centred title stays clear of the button: a 375-point
    // page gives a title 263 wide.
    navigationTitleLabel = std::make_shared<UILabel>(CGRect{56, 20, width - 112, 44});
    navigationTitleLabel->setFont(ext::font::semiBold(17));
    navigationTitleLabel->setTextAlignment(NSTextAlignment::center);
    navigationView->addSubview(navigationTitleLabel);
    auto button = std::make_shared<UIButton>(CGRect{4, 20, 44, 44});
    button->setImage(UIImage::named("ic_navbar_back_md_gray_800"), UIControlState::normal);
    button->setAccessibilityIdentifier("guide.back");
    auto weak = weakPage();
    button->addTarget(
        [weak](UIControl& sender) {
            if (auto self = weak.lock()) self->pop(sender);
        },
        UIControlEvents::touchUpInside);
    navigationView->addSubview(button);
    backButton = button;
    // Added after the table so that the bar is drawn over the rows.
    root->addSubview(navigationView);
}

void KOZPartnerDetailViewController::viewDidLoad() {
    KOZViewController::viewDidLoad();
    buildInterface();

    backgroundView = KOZPartnerDetailBackgroundView::make(tableView->bounds());
    backgroundView->setIsModal(isModal());
    if (auto guide = viewModel->guide()) backgroundView->setGuide(guide);
    tableView->setContentInset(UIEdgeInsets{tableTopInset, 0, 0, 0});
    // With a top inset of 200, an offset of -200 is the resting place that puts the first row 200
    // points down. It is set before the delegate, so this move does not run scrollViewDidScroll.
    tableView->setContentOffset(CGPoint{0, -tableTopInset});
    tableView->setBackgroundView(backgroundView);
    // The header's own bar sits over the rows, under the page's bar, so its
    // button takes touches while the header shows.
    if (auto bar = backgroundView->navigationView) {
        bar->removeFromSuperview();
        view()->insertSubview(bar, navigationView, false);
    }
    tableView->rowHeight = UITableViewAutomaticDimension;
    tableView->estimatedRowHeight = kPartnerEstimatedRowHeight;
    tableView->setDelegate(std::dynamic_pointer_cast<UITableViewDelegate>(sharedController()));
    registerCellNib<KOZPartnerDetailSummaryTableViewCell>();
    ext::register_<KOZOfferDetailReviewsPhotoTableViewCell>(*tableView);
    ext::register_<KOZOfferDetailMoreTableViewCell>(*tableView);
    ext::register_<KOZPartnerDetailSummaryTableViewCell>(*tableView);
    ext::register_<KOZSectionHeaderTableViewCell>(*tableView);
    ext::register_<KOZGuideReviewTopTableViewCell>(*tableView);
    ext::register_<KOZGuideReviewImageTableViewCell>(*tableView);
    ext::register_<KOZGuideReviewReplyTableViewCell>(*tableView);
    ext::register_<KOZNewOfferDetailRecommendTableViewCell>(*tableView);

    // Needs the table from buildInterface, and must come before request() below, which reports
    // through the delegate set here.
    setupViewModel();

    // Opened by id: the header fades in when the guide arrives.
    if (!viewModel->guide()) backgroundView->setAlpha(0);
    if (isModal()) {
        if (auto button = backButton.lock())
            button->setImage(UIImage::named("ic_navbar_close_md_gray_800"), UIControlState::normal);
    }
    // A page opened by id has no name yet, so the title stays empty until processGet fills it.
    navigationTitleLabel->setText(viewModel->guide() ? std::optional(viewModel->guide()->name()) : std::nullopt);
    // Sent even when a guide was handed in: that guide fills the header and title at once, while
    // the rows are built when the answer arrives.
    viewModel->request();
}

// Connects the view model to this page. The handlers are set before any rows exist, which matters
// for the photo strip: its row copies the two gallery handlers when it is built.
void KOZPartnerDetailViewController::setupViewModel() {
    viewModel->delegate = weakPage();
    viewModel->pushOfferDetailHandler = [](const std::shared_ptr<KOZOfferLeastProtocol>& offer) {
        if (offer) navigator().push(KOZDeeplinkText(offer->deeplink()));
    };
    auto weak = weakPage();
    viewModel->pushOfferDetailFromGalleryHandler = [weak](std::int64_t offerID) {
        if (auto self = weak.lock()) self->presentOfferDetailFromGallery(offerID);
    };
    viewModel->pushPhotoDetailHandler = [weak](const std::shared_ptr<GalleryViewController>& gallery) {
        if (auto self = weak.lock()) self->showTripPhotoGallery(gallery);
    };
    viewModel->setupTableViewSection(tableView);
}

void KOZPartnerDetailViewController::viewWillAppear(bool animated) {
    KOZViewController::viewWillAppear(animated);
    if (auto navigation = navigationController()) navigation->setNavigationBarHidden(true, true);
    // statusBarDefault remembers the last scroll position's choice, so coming back from another
    // screen restores the style that suits the bar as it was left.
    if (statusBarDefault) {
        setStatusBarStyleDefault();
    } else {
        setStatusBarStyleLight();
    }
    // The first spacing is applied once; from then on scrollViewDidScroll owns the value, and
    // setting it again on a later return would undo the scrolled position.
    if (!isLayoutBackgroundView) {
        if (backgroundView) backgroundView->setBottomSpacing(KOZPartnerDetailBackgroundView::firstBottomSpacing());
        isLayoutBackgroundView = true;
    }
    // The token doubles as a guard against observing twice, which would call back() twice for one
    // notification. viewWillDisappear clears it, so each return to the page observes afresh.
    if (!popObserver_) {
        auto weak = weakPage();
        popObserver_ = NotificationCenter::defaultCenter().addObserver(
            ext::NotificationName::popViewController, [weak](const Notification&) {
                if (auto self = weak.lock()) self->back();
            });
    }
    (void)loadFailureView->retry();
}

void KOZPartnerDetailViewController::viewDidAppear(bool animated) {
    KOZViewController::viewDidAppear(animated);
    // Cleared only once the page has fully appeared, so on a return the scroll callbacks during
    // the transition are still ignored.
    isCloseViewController = false;
}

void KOZPartnerDetailViewController::viewWillDisappear(bool animated) {
    KOZViewController::viewWillDisappear(animated);
    // Set at the start of the transition, so late scroll events cannot change the status bar under
    // the screen that is coming in.
    isCloseViewController = true;
    if (popObserver_) {
        NotificationCenter::defaultCenter().removeObserver(*popObserver_);
        popObserver_.reset();
    }
}

void KOZPartnerDetailViewController::pop(UIControl&) { back(); }

void KOZPartnerDetailViewController::presentOfferDetail(std::int64_t offerID) {
    navigator().push(KOZDeeplinkText(kPartnerOfferPrefix + std::to_string(offerID)));
}

// Works only while a gallery is the visible controller. The offer is pushed from the dismissal's
// completion, so the push does not start while the gallery is still closing.
void KOZPartnerDetailViewController::presentOfferDetailFromGallery(std::int64_t offerID) {
    auto navigation = navigationController();
    auto visible = navigation ? navigation->visibleViewController() : nullptr;
    auto gallery = std::dynamic_pointer_cast<GalleryViewController>(visible);
    if (!gallery) return;
    gallery->dismiss(true, [offerID] { navigator().push(KOZDeeplinkText(kPartnerOfferPrefix + std::to_string(offerID))); });
}

void KOZPartnerDetailViewController::showTripPhotoGallery(const std::shared_ptr<GalleryViewController>& gallery) {
    auto top = Navigator::topMost();
    // Presents from the topmost controller rather than from this page; without a gallery or a
    // topmost controller the tap does nothing.
    if (gallery && top) ext::presentImageGallery(*top, gallery, nullptr);
}

void KOZPartnerDetailViewController::presentMessageDetail() {
    if (!isLogin()) {
        navigator().present(KOZDeeplinkText(kPartnerSigninLink));
        return;
    }
    // The chat route's screen comes in a navigation controller of its own.
    navigator().presentURL(URLConvertible(kPartnerGuideRoomPrefix + std::to_string(viewModel->guideID)), {}, {},
                           sharedController(), true);
}

void KOZPartnerDetailViewController::presentIntroduceKozunaGuide() {
    navigator().present(KOZWebLink(WebViewType::kozunaGuide{}));
}

std::optional<CGFloat> KOZPartnerDetailViewController::heightForRowAt(UITableView&, const IndexPath&) {
    return UITableViewAutomaticDimension;
}

void KOZPartnerDetailViewController::didSelectRowAt(UITableView& table, const IndexPath& indexPath) {
    table.deselectRow(indexPath, true);
    // Only the row that leads to all reviews reacts here; the other rows are merely deselected,
    // and their buttons have handlers of their own.
    if (indexPath.section != static_cast<int>(KOZPartnerDetailViewModel::Section::more)) return;
    auto guide = viewModel->guide();
    auto navigation = navigationController();
    // The review list comes from a shared factory that can be empty or return null; in both cases
    // the tap ends without a push.
    const auto& make = KOZGuideScreens::shared().makeReviewList;
    if (!guide || !navigation || !make) return;
    auto list = make(guide->ID(), guide->reviewsCount());
    if (!list) return;
    // Has to be set before the push, since the navigation controller reads it while pushing.
    list->hidesBottomBarWhenPushed = true;
    navigation->pushViewController(list, true);
}

// Content offsets are negative while the header shows: -200 at rest, rising to 0 when the first
// row reaches the top of the table. The switch comes at -64, where the rows meet the bar.
void KOZPartnerDetailViewController::scrollViewDidScroll(UIScrollView& scrollView) {
    if (isCloseViewController) return;
    const CGFloat y = scrollView.contentOffset().y;
    if (y > -kPartnerBarHeight) {
        // Grows from 0 at -64 to 1 at offset 0: at -32 it is 32 / 64 = 0.5. Further up the result
        // passes 1, which still means fully opaque.
        if (navigationView) navigationView->setAlpha((y + kPartnerBarHeight) / kPartnerBarHeight);
        if (backgroundView && backgroundView->navigationView)
            backgroundView->navigationView->setAlpha(kPartnerBarHeight / (y + kPartnerBarHeight));
        setStatusBarStyleDefault();
        statusBarDefault = true;
    } else {
        setStatusBarStyleLight();
        if (navigationView) navigationView->setAlpha(0);
        if (backgroundView && backgroundView->navigationView) backgroundView->navigationView->setAlpha(1);
        statusBarDefault = false;
    }
    // Runs on both branches so the header follows the rows point by point: on an 800-point screen
    // the resting offset of -200 gives 555, and pulling down to -300 gives 455.
    if (backgroundView) backgroundView->setBottomSpacing(SCREEN_HEIGHT() - 45 + y);
}

void KOZPartnerDetailViewController::scrollViewDidEndDragging(UIScrollView& scrollView, bool willDecelerate) {
    // A drag that ends with momentum is not at rest yet; scrollViewDidEndDecelerating reports that
    // case later. This comes before the modal test so that pushed pages settle too.
    if (!willDecelerate) listCameToRest();
    if (!isModal()) return;
    const CGFloat y = scrollView.contentOffset().y;
    KOZLog("offset : [", y, "], decelerate: ", willDecelerate);
    // Judged where the finger lets go: the table rests at -200, so closing takes a pull of at
    // least 80 points more. Pushed pages returned above and never close this way.
    if (y <= pullToCloseOffset) back();
}

void KOZPartnerDetailViewController::scrollViewDidEndDecelerating(UIScrollView&) { listCameToRest(); }

void KOZPartnerDetailViewController::scrollViewDidEndScrollingAnimation(UIScrollView&) { listCameToRest(); }

void KOZPartnerDetailViewController::scrollViewDidScrollToTop(UIScrollView&) { listCameToRest(); }

// The four ways a scroll can end all lead here, so the header settles the same way after a drag, a
// fling, an animated scroll or a jump to the top.
void KOZPartnerDetailViewController::listCameToRest() {
    if (isCloseViewController || !backgroundView) return;
    backgroundView->settleFade();
}
