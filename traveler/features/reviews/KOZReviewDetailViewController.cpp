#include "traveler/features/reviews/KOZReviewDetailViewController.h"

#include "platform/ui/controllers/UINavigationBar.h"
#include "platform/ui/controllers/UINavigationController.h"
#include "platform/ui/controllers/UIStoryboard.h"
#include "traveler/analytics/statistics/KOZStatistics.h"
#include "traveler/config/Storyboard.h"
#include "traveler/config/vocabulary/NotificationName.h"
#include "traveler/extensions/ui/KOZPresenter.h"
#include "traveler/extensions/ui/UITableViewExtensions.h"
#include "traveler/features/reviews/KOZRegistReviewViewController.h"
#include "traveler/features/reviews/rows/KOZReviewDetailGuideReplyTableViewCell.h"
#include "traveler/features/reviews/rows/KOZReviewDetailReplyTableViewCell.h"
#include "traveler/features/reviews/rows/KOZReviewDetailTopInfoTableViewCell.h"
#include "traveler/models/common/KOZReview.h"
#include "traveler/models/trips/KOZReservation.h"
#include "traveler/ui/base/KOZNavigationController.h"

const std::string kKOZReviewDetailViewController = "KOZReviewDetailViewController";

KOZReviewDetailViewController::KOZReviewDetailViewController()
    : KOZViewController(kKOZReviewDetailViewController), viewModel(std::make_shared<KOZReviewDetailViewModel>()) {}

KOZReviewDetailViewController::~KOZReviewDetailViewController() {
    if (observer_) NotificationCenter::defaultCenter().removeObserver(*observer_);
}

void KOZReviewDetailViewController::setState(RequestState state) {
    state_ = state;
    if (state == RequestState::isLoading) startIndicator();
    if (state == RequestState::loaded) stopIndicator();
}

void KOZReviewDetailViewController::viewDidLoad() {
    KOZViewController::viewDidLoad();
    // What the nib held: the table over the whole view.
    // Made at the screen's size before the screen is placed under the
    // navigation bar: it follows the screen's size from then on.
    auto table = std::make_shared<UITableView>(view()->bounds());
    table->setAutoresizingMask(UIViewAutoresizingMask::flexibleWidth | UIViewAutoresizingMask::flexibleHeight);
    table->setAccessibilityIdentifier("reviewDetail.table");
    table->separatorStyle = UITableViewCellSeparatorStyle::none;
    view()->addSubview(table);
    tableView = table;

    updateNavigation(std::optional<std::string>("나의 후기"));
    setup(table);
    setupViewModel();
    std::weak_ptr<KOZReviewDetailViewController> weak =
        std::static_pointer_cast<KOZReviewDetailViewController>(sharedController());
    observer_ = NotificationCenter::defaultCenter().addObserver(
        ext::NotificationName::reservationsFinishedWriteReview, [weak](const Notification& notification) {
            if (auto self = weak.lock()) self->didFinishRegistReview(notification);
        });
}

void KOZReviewDetailViewController::viewWillAppear(bool animated) {
    KOZViewController::viewWillAppear(animated);
    (void)ext::showOpaqueNavigationBar(*this, true, {.hidesBottomLine = false});
}

void KOZReviewDetailViewController::setup(const std::shared_ptr<UITableView>& table) {
    if (!table) return;
    table->setDelegate(std::static_pointer_cast<KOZReviewDetailViewController>(sharedController()));
    table->estimatedRowHeight = 120;
    table->rowHeight = UITableViewAutomaticDimension;
    table->setContentInset(UIEdgeInsets{0, 0, 0, 0});
    ext::register_<KOZReviewDetailTopInfoTableViewCell>(*table);
    ext::register_<KOZReviewDetailReplyTableViewCell>(*table);
    ext::register_<KOZReviewDetailGuideReplyTableViewCell>(*table);
}

void KOZReviewDetailViewController::setupViewModel() {
    viewModel->delegate = std::static_pointer_cast<KOZReviewDetailViewController>(sharedController());
    viewModel->setupTableViewSection(tableView.lock());
}

void KOZReviewDetailViewController::didFinishRegistReview(const Notification& notification) {
    const auto entry = notification.userInfo.find("review");
    if (entry == notification.userInfo.end()) return;
    auto written = entry->second.objectAs<KOZReviewProtocol>();
    if (!written || !viewModel->review || written->ID() != viewModel->review->ID()) return;
    viewModel->review = std::move(written);
    viewModel->updateNewValue();
}

void KOZReviewDetailViewController::goToWriteReview(std::int64_t reservationID,
                                                    std::shared_ptr<KOZReservationProtocol> reservation) {
    using KOZStatistics::click;
    click(click::review{click::ReviewType(click::ReviewType::write{click::WriteReviewType(
              click::WriteReviewType::Case::mytrip)})})
        .post();
    const std::string storyboard(Storyboard::reservation.filename());
    const std::string scene = "KOZRegistReviewNavigationController";
    // The writer is another part of the application's set-up; a build
    // without it opens nothing rather than stopping.
    if (!UIStoryboard::hasScene(storyboard, scene)) return;
    auto navigation =
        std::dynamic_pointer_cast<UINavigationController>(UIStoryboard(storyboard).instantiateViewController(scene));
    if (!navigation || navigation->viewControllers().empty()) return;
    auto writer = std::dynamic_pointer_cast<KOZRegistReviewViewController>(navigation->viewControllers().front());
    if (!writer || !writer->viewModel) return;
    if (reservationID > -1) writer->viewModel->reservationID = reservationID;
    if (reservation) {
        writer->viewModel->reservationID = reservation->ID();
        writer->viewModel->reservation = std::move(reservation);
    }
    KOZPresenter::present(navigation, sharedController());
}

void KOZReviewDetailViewController::didSelectRowAt(UITableView& table, const IndexPath& indexPath) {
    table.deselectRow(indexPath, true);
}

std::optional<CGFloat> KOZReviewDetailViewController::heightForRowAt(UITableView&, const IndexPath&) {
    return UITableViewAutomaticDimension;
}
