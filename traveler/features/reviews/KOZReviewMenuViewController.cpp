/*
 * Shows the reviews of one offer or guide as tabbed pages, with a button to write one. The ids set
 * before the view loads choose what request() asks for; its answer goes to processGet, which
 * stores it and then refreshes the button, the pages and the bar. That order matters, because
 * updatePageView sizes the bar and reloads the pager from the page list setupTabViewControllers
 * has just filled. A written review announced by notification, or a retry from the failure view,
 * enters the same path again at request().
 */
#include "traveler/features/reviews/KOZReviewMenuViewController.h"

#include "platform/foundation/system/Device.h"
#include "platform/ui/controllers/UIBarButtonItem.h"
#include "platform/ui/drawing/CALayer.h"
#include "platform/ui/controllers/UINavigationBar.h"
#include "platform/ui/controllers/UINavigationController.h"
#include "platform/ui/controllers/UINavigationItem.h"
#include "platform/ui/controllers/UIStoryboard.h"
#include "platform/ui/controls/UIButton.h"
#include "platform/ui/views/UILabel.h"
#include "traveler/analytics/statistics/KOZStatistics.h"
#include "traveler/config/Storyboard.h"
#include "traveler/config/vocabulary/NotificationName.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/KOZPresenter.h"
#include "traveler/extensions/ui/UIFontExtensions.h"
#include "traveler/features/reviews/KOZLintraChild.h"
#include "traveler/features/reviews/KOZRegistReviewViewController.h"
#include "traveler/features/reviews/KOZReviewListViewController.h"
#include "traveler/features/reviews/KOZReviewListViewModel.h"
#include "traveler/features/reviews/KOZReviewsScreens.h"
#include "traveler/models/catalogue/KOZOffer.h"
#include "traveler/models/catalogue/KOZOfferDetail.h"
#include "traveler/models/common/KOZPagination.h"
#include "traveler/models/common/KOZReview.h"
#include "traveler/models/common/KOZReviews.h"
#include "traveler/models/places/KOZGuide.h"
#include "traveler/request/core/KOZNetManager.h"
#include "traveler/request/endpoints/KOZRequestCatalogue.h"
#include "traveler/ui/base/KOZNavigationController.h"
#include "traveler/ui/tab_paging/lintra/LintraBarPresets.h"
#include "traveler/ui/tab_paging/lintra/bar/LintraBarAppearance.h"
#include "traveler/ui/kit/failure/KOZLoadFailureView.h"

#include <cstdlib>

namespace {

// The bar with two pages or more, and the height that collapses it for one
// (0.1, not 0: a bar of height 0 would fall back to its fitted height).
constexpr CGFloat kReviewMenuBarHeight = 40;
constexpr CGFloat kReviewMenuCollapsedBarHeight = 0.1;
// Room left above the pages' lists for the navigation bar.
constexpr CGFloat kReviewMenuTopSafeArea = 80;

std::string ownReviewsTabTitle(std::int64_t count) { return "후기 " + std::to_string(count) + "개"; }

}  // namespace

const std::string& kKOZReviewMenuViewController() {
    static const std::string name = "KOZReviewMenuViewController";
    return name;
}

KOZReviewMenuViewController::KOZReviewMenuViewController() : LintraViewController(kKOZReviewMenuViewController()) {
    loadFailureView = KOZLoadFailureView::make("reviewMenu.loadFailure");
}

KOZReviewMenuViewController::~KOZReviewMenuViewController() {
    if (reviewWrittenObserver_) NotificationCenter::defaultCenter().removeObserver(*reviewWrittenObserver_);
}

std::shared_ptr<KOZReviewMenuViewController> KOZReviewMenuViewController::menuSelf() {
    return std::static_pointer_cast<KOZReviewMenuViewController>(sharedController());
}

// Each setter reads what the step before stored, so the order is fixed. A null detail clears the
// offer and the guide too and sets both ids to 0.
void KOZReviewMenuViewController::setOfferDetail(std::shared_ptr<KOZOfferDetailProtocol> detail) {
    offerDetail_ = std::move(detail);
    setOffer(offerDetail_ ? offerDetail_->offer() : nullptr);
    setGuide(offer_ ? offer_->guide() : nullptr);
}

void KOZReviewMenuViewController::setOffer(std::shared_ptr<KOZOfferProtocol> offer) {
    offer_ = std::move(offer);
    offerID = offer_ ? offer_->ID() : 0;
}

void KOZReviewMenuViewController::setGuide(std::shared_ptr<KOZGuideProtocol> guide) {
    guide_ = std::move(guide);
    guideID = guide_ ? guide_->ID() : 0;
}

// Both the button's presence and its tap go through this check. The detail keeps naming the
// reservation after its review is written, since it is not loaded again here, so the flag
// overrides it.
std::optional<std::int64_t> KOZReviewMenuViewController::unreviewedReservationID() const {
    if (!offerDetail_ || isReviewWritten_) return std::nullopt;
    return offerDetail_->unreviewedReservationId();
}

void KOZReviewMenuViewController::viewDidLoad() {
    LintraViewController::viewDidLoad();
    extendedLayoutIncludesOpaqueBars = true;
    std::weak_ptr<KOZReviewMenuViewController> weak = menuSelf();
    loadFailureView->attach(view(), [weak] {
        if (auto self = weak.lock()) self->request();
    });
    // The notification centre keeps this closure until the token is removed, and the destructor
    // removes it; a strong capture would keep the destructor from ever running.
    reviewWrittenObserver_ = NotificationCenter::defaultCenter().addObserver(
        ext::NotificationName::reservationsFinishedWriteReview, [weak](const Notification& notification) {
            if (auto self = weak.lock()) self->didFinishRegistReview(notification);
        });
    // No title until the answer is in. Only a title shown is faded out: the
    // fade's end would otherwise clear the title of an answer that came
    // first.
    if (navigationItem()->titleView()) updateNavigation(std::optional<std::string>(""));
    request();
}

void KOZReviewMenuViewController::viewWillAppear(bool animated) {
    LintraViewController::viewWillAppear(animated);
    (void)ext::showOpaqueNavigationBar(*this, true, {.hidesBottomLine = isHiddenBottomHairLine});
    (void)loadFailureView->retry();
}

void KOZReviewMenuViewController::didFinishRegistReview(const Notification& notification) {
    // A review written for this offer answers the reservation the detail
    // named: its button goes. A delete announces no review.
    const auto found = notification.userInfo.find("review");
    if (found != notification.userInfo.end()) {
        const auto review = std::dynamic_pointer_cast<KOZReviewProtocol>(found->second.object());
        // A review without an offer id (0) counts as this offer's. On a screen for offer 7, a
        // review of offer 9 leaves the button, and so does an object of another type, for which
        // the cast gives null.
        if (review && (review->offerID() == 0 || review->offerID() == offerID)) isReviewWritten_ = true;
    }
    // The button is refreshed before the reload because a failed answer returns from processGet
    // before it gets there.
    addRightButton();
    request();
}

void KOZReviewMenuViewController::request() {
    std::weak_ptr<KOZReviewMenuViewController> weak = menuSelf();
    // With request 1 still on its way, a notification sends request 2 and the counter stands at 2;
    // the first answer then carries 1 and is dropped.
    const auto generation = ++requestGeneration_;
    auto completion = [weak, generation](const KOZRequestResult<KOZReviewsProtocol>& result) {
        auto self = weak.lock();
        // The answer to an earlier request, once a later one has been sent,
        // would rebuild the pages from older reviews.
        if (!self || generation != self->requestGeneration_) return;
        self->processGet(result);
    };
    // An offer wins when both ids are set, as they are after setOfferDetail with an offer that has
    // a guide.
    if (offerID > 0) {
        startIndicator();
        KOZRequest::offers::reviews(offerID, 1, std::nullopt, std::nullopt, std::move(completion));
    } else if (guideID > 0) {
        startIndicator();
        KOZRequest::guides::reviews(guideID, 1, std::nullopt, std::nullopt, std::move(completion));
    }
}

void KOZReviewMenuViewController::processGet(const KOZRequestResult<KOZReviewsProtocol>& result) {
    stopIndicator();
    if (!result) {
        KOZNetManager::showErrorAlertIfNeeded(result.error());
        // Only a screen that has never had an answer is covered; after a failed reload the pages
        // of the last good answer stay in use.
        if (!reviewsList && loadFailureView) loadFailureView->show(result.error());
        return;
    }
    if (loadFailureView) loadFailureView->hide();
    const auto& answer = *result;
    // A successful result can still carry a null answer, which leaves the pages and the button as
    // they are.
    if (!answer) return;
    // Cleared first because the loop below appends: without this, 4 partner reviews would become 8
    // after a reload.
    istanbulReviews.clear();
    // An answer without a guide keeps the one already set, whose name titles the partner tab.
    if (auto guide = answer->guide()) setGuide(std::move(guide));
    reviewsList = answer;
    if (auto partner = answer->istanbulReviews()) {
        for (auto& review : *partner)
            if (review) istanbulReviews.push_back(std::move(review));
    }
    addRightButton();
    setupTabViewControllers();
    updatePageView();
}

// Runs for each answer taken in and each notification, so it must also take away a button that no
// longer applies.
void KOZReviewMenuViewController::addRightButton() {
    const auto reservationID = unreviewedReservationID();
    if (!reservationID) {
        navigationItem()->setRightBarButtonItem(nullptr);
        return;
    }
    auto button = std::make_shared<UIButton>(CGRect{0, 0, 69, 36});
    button->setTitle(std::string("후기작성"), UIControlState::normal);
    button->titleLabel()->setFont(ext::font::medium(14));
    button->setTitleColor(ColorName::gray800.color(), UIControlState::normal);
    button->titleLabel()->sizeToFit();
    button->setAccessibilityIdentifier("review.write");
    std::weak_ptr<KOZReviewMenuViewController> weak = menuSelf();
    button->addTarget(
        [weak](UIControl&) {
            if (auto self = weak.lock()) self->rightButtonAction();
        },
        UIControlEvents::touchUpInside);
    button->layer().borderColor = ColorName::gray800.color();
    button->layer().borderWidth = 1;
    button->layer().cornerRadius = 2;
    button->setClipsToBounds(true);
    navigationItem()->setRightBarButtonItem(std::make_shared<UIBarButtonItem>(button));
}

void KOZReviewMenuViewController::rightButtonAction() {
    const auto reservationID = unreviewedReservationID();
    if (!reservationID) return;
    using KOZStatistics::click;
    // Logged before the scene is looked up, so a tap counts even when no writer opens.
    click(click::review{click::ReviewType(
              click::ReviewType::write{click::WriteReviewType(click::WriteReviewType::Case::offer)})})
        .post();
    const auto storyboard = ext::storyboard(Storyboard::reservation);
    const std::string identifier = "KOZRegistReviewNavigationController";
    // A writer not registered yet opens nothing rather than stopping.
    if (!UIStoryboard::hasScene(storyboard.name(), identifier)) return;
    auto navigation = std::dynamic_pointer_cast<UINavigationController>(storyboard.instantiateViewController(identifier));
    if (!navigation || navigation->viewControllers().empty()) return;
    // The id goes in before the controller is presented, so the writer has it when its view comes
    // up.
    if (auto writer = std::dynamic_pointer_cast<KOZRegistReviewViewController>(navigation->viewControllers().front()))
        writer->viewModel->reservationID = *reservationID;
    KOZPresenter::present(navigation, sharedController(), true);
}

// Rebuilds both lists from nothing. They grow in step: item i of `tabBarItems_` names page i of
// `tabViewControllers_`, so a branch that adds one must add the other.
void KOZReviewMenuViewController::setupTabViewControllers() {
    tabBarItems_.clear();
    tabViewControllers_.clear();
    auto self = menuSelf();

    std::optional<std::string> ownTitle;
    // The offer's own count comes first and makes the tab even when the answer brought no reviews.
    // With no such count, `reviewsCount` 0, a total of 0 and 3 reviews in the answer, the title is
    // "후기 3개"; with neither an offer count nor reviews there is no own tab.
    if (offer_ && offer_->reviewsCount() > 0) {
        ownTitle = ownReviewsTabTitle(offer_->reviewsCount());
    } else if (reviewsList && !reviewsList->reviews().empty()) {
        // An offer that reports no count is counted from the answer: its
        // total, else the reviews it brought.
        std::int64_t count = reviewsCount;
        if (count <= 0) count = reviewsList->pagination()->totalCount();
        if (count <= 0) count = static_cast<std::int64_t>(reviewsList->reviews().size());
        ownTitle = ownReviewsTabTitle(count);
    }
    if (ownTitle) {
        auto page = std::make_shared<KOZReviewListViewController>();
        page->tabContainerVC = self;
        page->viewModel->reviewsList = reviewsList;
        page->viewModel->setOffer(offer_);
        // The ids come after setOffer, which sets the view model's offer id to 0 when there is no
        // offer: an id of 7 held here without an offer object would otherwise be lost.
        page->viewModel->setOfferID(offerID);
        page->viewModel->setGuideID(guideID);
        page->delegate = self;
        tabBarItems_.emplace_back(*ownTitle);
        tabViewControllers_.push_back(page);
    }

    const auto averageScore = offerDetail_ ? offerDetail_->istanbulReviewAverageScore() : std::nullopt;
    // The score comes from the offer detail, so a screen opened without one has no partner tab.
    // The factory is tested before the call because calling an empty std::function throws, and it
    // may still return null, in which case no title is added either.
    if (averageScore && *averageScore > 0 && !istanbulReviews.empty() &&
        KOZReviewsScreens::shared().makePartnerPage) {
        if (auto page = KOZReviewsScreens::shared().makePartnerPage(self, istanbulReviews)) {
            tabBarItems_.emplace_back((guide_ ? guide_->name() : std::string()) + " 후기");
            tabViewControllers_.push_back(page);
        }
    }

    if (tabViewControllers_.empty()) {
        // Nothing to show: no tabs of an earlier answer stay up.
        bar->setItems(tabBarItems_);
        updateNavigation(std::optional<std::string>(""));
        // processGet still goes on to updatePageView after this return, which then reloads the
        // pager with 0 pages.
        return;
    }
    // A single page that is a KOZLintraChild takes over the whole screen: its tab title moves to
    // the navigation bar and swiping is turned off. A single page of another type falls through to
    // the general title.
    if (tabBarItems_.size() == 1 && tabBarItems_.front().title) {
        if (auto* child = dynamic_cast<KOZLintraChild*>(tabViewControllers_.front().get())) {
            child->isSolo = true;
            updateNavigation(tabBarItems_.front().title);
            if (const auto& pager = pageViewController())
                if (auto scroll = ext::scrollView(*pager)) scroll->isScrollEnabled = false;
            return;
        }
    }
    bar->setItems(tabBarItems_);
    updateNavigation(std::optional<std::string>("후기"));
}

void KOZReviewMenuViewController::updatePageView() {
    // The bar takes its height before the data source's first reload, which
    // insets the first page for the bar as it then stands.
    const bool tabbed = tabViewControllers_.size() >= 2;
    const CGFloat height = tabbed ? kReviewMenuBarHeight : kReviewMenuCollapsedBarHeight;
    if (lintraBar) lintraBar->setHeight(LintraBarHeight::explicit_(height));
    setDataSource(menuSelf());
    bar->setStyle(LintraBarStyle::buttonBar());
    bar->setLocation(LintraBarLocation::top);
    auto appearance = PresetAppearanceConfigs::forStyle(TabStyle::bar, bar->appearance());
    bar->requiredInsets = LintraBarInsets({kReviewMenuTopSafeArea, 0, 0, 0}, {});
    // The height goes through the appearance too, so a rebuilt bar keeps it.
    if (appearance) {
        appearance->layout.height = LintraBarHeight::explicit_(height);
        bar->setAppearance(appearance);
    }
    // Repeated because style, location and appearance were applied after the first setting;
    // whatever bar they leave then stands at the chosen height.
    if (lintraBar) lintraBar->setHeight(LintraBarHeight::explicit_(height));
    isHiddenBottomHairLine = tabbed;
    if (tabbed) {
        // atof reads the leading number and stops at the second dot: "10.3.3" gives 10.3 and takes
        // the other branch, "13.5.1" gives 13.5. Text without a number gives 0.
        if (std::atof(UIDevice::current().systemVersion().c_str()) >= 11) {
            extendedLayoutIncludesOpaqueBars = true;
            edgesForExtendedLayout = UIRectEdge::top;
            setAutomaticallyAdjustsChildScrollViewInsets(false);
        } else if (auto navigation = navigationController()) {
            if (auto navigationBar = navigation->navigationBar()) ext::makeOpaque(*navigationBar);
        }
    }
    if (auto navigation = navigationController())
        if (auto navigationBar = navigation->navigationBar())
            ext::setBottomBorderLine(*navigationBar, isHiddenBottomHairLine);
    reloadPages();
}

int KOZReviewMenuViewController::numberOfViewControllers(SorvikViewController&) {
    return static_cast<int>(tabViewControllers_.size());
}

// An index outside the list gets null: with two pages, 0 and 1 give a page, -1 and 2 do not.
std::shared_ptr<UIViewController> KOZReviewMenuViewController::viewController(SorvikViewController&, int index) {
    if (index < 0 || index >= static_cast<int>(tabViewControllers_.size())) return nullptr;
    return tabViewControllers_[static_cast<std::size_t>(index)];
}

std::optional<SorvikPage> KOZReviewMenuViewController::defaultPage(SorvikViewController&) { return std::nullopt; }
