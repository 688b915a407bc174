/*
 * Runs the screen for a single reservation, from loading it to opening the screens its rows lead
 * to. Loading the view builds the table, subscribes to notifications and then creates the view
 * model, which gets the table and the reservation's id. Row taps come back through handlers set on
 * the view model, while notifications either trigger a new request or pass in a changed
 * reservation directly. Callbacks that outlive a call hold the screen weakly and do nothing once
 * it is gone. The id must be set before the view loads, as both the subscriptions and the first
 * request read it then.
 */
#include "traveler/features/trips/detail/KOZReservationDetailViewController.h"

#include "platform/foundation/runtime/RunLoop.h"
#include "platform/ui/controllers/UINavigationBar.h"
#include "platform/ui/controllers/UINavigationController.h"
#include "platform/ui/controllers/UIStoryboard.h"
#include "traveler/analytics/screens/KOZStatistics2.h"
#include "traveler/analytics/screens/KOZStatistics2Builders.h"
#include "traveler/analytics/screens/StatPropertyValue.h"
#include "traveler/analytics/statistics/KOZStatistics.h"
#include "traveler/config/Storyboard.h"
#include "traveler/config/vocabulary/NotificationName.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/UIFontExtensions.h"
#include "traveler/extensions/ui/UIViewControllerExtensions.h"
#include "traveler/features/trips/KOZTripsScreens.h"
#include "traveler/features/trips/detail/KOZReservationDetailViewModel.h"
#include "traveler/features/trips/detail/KOZReservationDetailRowNibs.h"
#include "traveler/models/catalogue/KOZClassification.h"
#include "traveler/models/catalogue/KOZOffer.h"
#include "traveler/models/places/KOZGuide.h"
#include "traveler/models/trips/KOZReservation.h"
#include "traveler/navigator/Navigator.h"
#include "traveler/ui/base/KOZNavigationController.h"
#include "traveler/ui/base/UINavigationItemMargin.h"
#include "traveler/ui/kit/failure/KOZLoadFailureView.h"

namespace {

constexpr std::string_view kDetailScreenName = StatPropertyValue::mytrip_detail;

}  // namespace

KOZReservationDetailViewController::KOZReservationDetailViewController()
    : KOZViewController(std::string("KOZReservationDetailViewController")) {
    // Made here and not with the view, because the table setup and each appearance use it without
    // a null check.
    loadFailureView_ = KOZLoadFailureView::make("reservationDetail.loadFailure");
}

KOZReservationDetailViewController::~KOZReservationDetailViewController() {
    // The notification centre outlives the screen, so its tokens are handed back here; otherwise
    // the registrations would pile up with every detail screen opened.
    for (auto& token : observers_) NotificationCenter::defaultCenter().removeObserver(token);
}

void KOZReservationDetailViewController::viewDidLoad() {
    KOZViewController::viewDidLoad();
    // The order matters: the view model is given the table, so the table comes first, and the
    // indicator starts before the view model is set up because that step, or the request it sends,
    // stops it again.
    setupTableView();
    registerNotifications();
    updateNavigation(std::optional<std::string>("예약 상세"));
    updateNavigationBar(std::nullopt, nullptr, std::string("고객센터"), ext::font::medium(14),
                        ColorName::gray800.color());
    ext::setRightMargin(*navigationItem(), 10);
    startIndicator(0);
    setupViewModel();
}

void KOZReservationDetailViewController::setupTableView() {
    // The interface file's table is grouped: the top inset below takes back
    // the room a grouped table keeps above its first section.
    tableView_ = std::make_shared<UITableView>(view()->bounds(), UITableViewStyle::grouped);
    tableView_->setAccessibilityIdentifier("reservationDetail.table");
    view()->addSubview(tableView_);
    std::weak_ptr<KOZReservationDetailViewController> again =
        std::dynamic_pointer_cast<KOZReservationDetailViewController>(sharedController());
    // Captured weakly because the screen owns the failure view; a strong capture would keep both
    // alive in a cycle.
    loadFailureView_->attach(tableView_, [again] {
        if (auto self = again.lock()) self->refresh();
    });
    tableView_->setDelegate(std::dynamic_pointer_cast<UITableViewDelegate>(sharedController()));
    tableView_->rowHeight = UITableViewAutomaticDimension;
    tableView_->estimatedRowHeight = 400;
    tableView_->setContentInset(UIEdgeInsets{-36, 0, 0, 0});
    registerReservationDetailRows(*tableView_);
}

void KOZReservationDetailViewController::registerNotifications() {
    using Self = KOZReservationDetailViewController;
    std::weak_ptr<Self> weak = std::dynamic_pointer_cast<Self>(sharedController());
    auto observe = [this, weak](std::string_view name, std::function<void(Self&, const Notification&)> handler) {
        // Each handler runs only if the screen can still be locked, and the lock keeps it alive
        // until the handler returns.
        observers_.push_back(NotificationCenter::defaultCenter().addObserver(
            name, [weak, handler = std::move(handler)](const Notification& notification) {
                if (auto self = weak.lock()) handler(*self, notification);
            }));
    };
    namespace N = ext::NotificationName;
    // These member pointers name virtual methods, so a subclass's override is what runs.
    observe(N::reservationsFinishedCancel, &Self::didCancelReservation);
    observe(N::reservationsFinishedCancelRequest, &Self::didCancelRequestReservation);
    observe(N::reservationsUpdateDetail, [](Self& self, const Notification&) { self.refresh(); });
    observe(N::reservationsFinishedWriteReview, [](Self& self, const Notification&) { self.refresh(); });
    observe(N::reservationsDismissDetail, [](Self& self, const Notification&) { self.back(); });
    if (reservationID) {
        const auto id = std::to_string(*reservationID);
        // Both keys are built from the id: reservation 42 watches "reservation:42" and
        // "review:42".
        outboxWatch_.watch({"reservation:" + id, "review:" + id}, [weak] {
            if (auto self = weak.lock()) self->refresh();
        });
    }
}

void KOZReservationDetailViewController::setupViewModel() {
    // Without an id or a table there is nothing to load: the table stays empty.
    if (!reservationID || !tableView_) {
        // No request will follow to stop the indicator, so it is stopped here.
        stopIndicator();
        return;
    }
    viewModel_ = std::make_shared<KOZReservationDetailViewModel>(*reservationID, tableView_);
    std::weak_ptr<KOZReservationDetailViewController> weak =
        std::dynamic_pointer_cast<KOZReservationDetailViewController>(sharedController());
    // The first load names the id and ends the indicator; later loads go through refresh(), which
    // starts no indicator and so has none to stop.
    viewModel_->request(*reservationID, [weak] {
        if (auto self = weak.lock()) {
            self->stopIndicator();
            self->showLoadFailure();
        }
    });
    viewModel_->pushOfferActionHandler = [weak](const std::shared_ptr<KOZOfferProtocol>& offer) {
        if (auto self = weak.lock()) self->pushOffer(offer);
    };
    viewModel_->pushGuideActionHandler = [weak](const std::shared_ptr<KOZGuideProtocol>& guide) {
        if (auto self = weak.lock()) self->pushGuide(guide);
    };
    viewModel_->presentFormActionHandler = [weak](FormType type) {
        if (auto self = weak.lock()) self->presentForm(type);
    };
    viewModel_->registReviewActionHandler = [weak] {
        using KOZStatistics::click;
        // Posted before the screen is locked, so the tap is counted even when no review form
        // opens.
        click(click::review{click::ReviewType(click::ReviewType::write{
                  click::WriteReviewType(click::WriteReviewType::Case::reservation)})})
            .post();
        if (auto self = weak.lock()) self->presentRegistReview();
    };
}

void KOZReservationDetailViewController::pushOffer(const std::shared_ptr<KOZOfferProtocol>& offer) {
    if (!offer) return;
    // An offer may have no category; the event then carries an empty code.
    const auto category = offer->categoryInfo();
    KOZStatistics2::Event::make
        .select_offer(kDetailScreenName, StatPropertyValue::mytrip_detail, offer->ID(),
                      category ? category->code() : std::string(), offer->type())
        .post();
    (void)navigator().push(*offer);
}

void KOZReservationDetailViewController::pushGuide(const std::shared_ptr<KOZGuideProtocol>& guide) {
    if (guide) (void)navigator().push(*guide);
}

void KOZReservationDetailViewController::presentForm(FormType type) {
    // Stored before the segue is performed, since the segue's destination takes its document type
    // from this field.
    shouldPresentFormType = type;
    openSegue(ext::typeName<KOZTripConfirmationFormViewController>());
}

void KOZReservationDetailViewController::presentRegistReview() {
    // The review route needs the reservation's id, so nothing opens until one is held.
    auto reservation = viewModel_ ? viewModel_->reservation() : nullptr;
    if (!reservation) return;
    (void)navigator().present(
        KOZDeeplinkText("koz://reservations/" + std::to_string(reservation->ID()) + "/reviews/create"),
        [](std::shared_ptr<UIViewController> root) {
            // A presented screen is outside this navigation stack, so it becomes the root of its
            // own.
            return std::static_pointer_cast<UINavigationController>(
                std::make_shared<UINavigationController>(std::move(root)));
        });
}

void KOZReservationDetailViewController::viewWillAppear(bool animated) {
    KOZViewController::viewWillAppear(animated);
    auto navigation = navigationController();
    // Without a navigation stack there is no bar to style, and the retry at the end is skipped as
    // well.
    if (!navigation) return;
    if (auto bar = navigation->navigationBar()) {
        ext::setBottomBorderLine(*bar, false);
        // The bar is shared by the whole stack, so its visibility and colours are set again at
        // each appearance, whatever the previous screen left.
        navigation->setNavigationBarHidden(false, true);
        bar->setBackgroundColor(ColorName::white.color());
        bar->barTintColor = ColorName::white.color();
    }
    navigation->view()->setBackgroundColor(ColorName::white.color());
    (void)loadFailureView_->retry();
}

void KOZReservationDetailViewController::viewDidAppear(bool animated) {
    KOZViewController::viewDidAppear(animated);
    // Posted on each appearance, so coming back from a pushed screen counts as another view.
    KOZStatistics2::Screen::make.mytrip_detail().post();
    ext::setCurrentScreenName(*this, std::string(KOZStatistics2::Screen::mytrip_detail.identifier()));
}

void KOZReservationDetailViewController::didCancelReservation(const Notification& notification) {
    takeCanceledReservation(notification);
}

void KOZReservationDetailViewController::didCancelRequestReservation(const Notification& notification) {
    takeCanceledReservation(notification);
}

void KOZReservationDetailViewController::takeCanceledReservation(const Notification& notification) {
    const auto found = notification.userInfo.find("reservation");
    // A notification without the entry is ignored; an entry that yields no reservation is stopped
    // by the null check below.
    if (found == notification.userInfo.end()) return;
    auto reservation = found->second.objectAs<KOZReservationProtocol>();
    // Another reservation's cancellation (an older detail screen further down
    // the stack shows a different one) must not replace this one.
    if (!reservation || !viewModel_ || viewModel_->reservationID() != reservation->ID()) return;
    update(reservation);
}

void KOZReservationDetailViewController::update(const std::shared_ptr<KOZReservationProtocol>& reservation) {
    if (!viewModel_ || !reservation) return;
    viewModel_->setReservation(reservation);
    std::weak_ptr<UITableView> table = tableView_;
    DispatchQueue::main().async([table] {
        auto shown = table.lock();
        auto source = shown ? shown->dataSource() : nullptr;
        // Scrolling to a row that does not exist is an error in a table view, so both counts are
        // checked, sections first because the row count is asked of section 0.
        if (!source || source->numberOfSections(*shown) == 0 || source->numberOfRowsInSection(*shown, 0) == 0) return;
        shown->scrollToRow(IndexPath(0, 0), UITableViewScrollPosition::top, false);
    });
}

void KOZReservationDetailViewController::refresh() {
    if (!viewModel_) return;
    std::weak_ptr<KOZReservationDetailViewController> weak =
        std::dynamic_pointer_cast<KOZReservationDetailViewController>(sharedController());
    // No id is passed: the view model loads the reservation it already stands for.
    viewModel_->request(std::nullopt, [weak] {
        if (auto self = weak.lock()) self->showLoadFailure();
    });
}

void KOZReservationDetailViewController::showLoadFailure() {
    if (!loadFailureView_ || !viewModel_) return;
    // The second argument is true only while no reservation is held, so a failed reload over a
    // loaded reservation passes false.
    loadFailureView_->update(viewModel_->loadFailure(), !viewModel_->reservation());
}

void KOZReservationDetailViewController::rightButtonAction() {
    KOZStatistics2::Event::make.click_appbar(kDetailScreenName, StatPropertyValue::cs).post();
    // The customer service belongs to another feature; until the
    // application fills the slot the button opens nothing.
    const auto& make = KOZTripsScreens::shared().makeCustomerService;
    // The slot is tested first because calling an empty std::function throws.
    auto screen = make ? make() : nullptr;
    auto navigation = navigationController();
    if (!screen || !navigation) return;
    // Set before the push, which is when the navigation stack reads it.
    screen->hidesBottomBarWhenPushed = true;
    navigation->pushViewController(screen, true);
}
