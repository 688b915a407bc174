/*
 * Runs one wished city's table page and turns the traveller's taps into requests to its view
 * model. viewDidLoad sets up the table, the data source and the view model, in that order; first
 * loads, refreshes and further pages then go through the view model, whose update handler calls
 * updateDataSource. Changing the travel dates and deleting the city's wishes each go from a sheet
 * or alert to a request, and from its answer to the creator's handler. The navigation bar's state
 * is taken on appearing and given back on disappearing. Callbacks hold the page weakly, but those
 * waiting for a save or delete answer own the view model and a copy of the creator's handler.
 */
#include "traveler/features/wishlist/KOZWishListViewController.h"

#include "platform/sdk/Tallyra.h"
#include "platform/ui/controllers/UIAlertController.h"
#include "platform/ui/controllers/UINavigationBar.h"
#include "platform/ui/controllers/UINavigationController.h"
#include "platform/ui/controls/UIRefreshControl.h"
#include "platform/ui/layout/NSLayoutConstraint.h"
#include "traveler/analytics/screens/KOZStatistics2Builders.h"
#include "traveler/analytics/screens/StatPropertyValue.h"
#include "traveler/analytics/statistics/KOZStatistics.h"
#include "traveler/auth/KOZWishManager.h"
#include "traveler/config/vocabulary/Constants.h"
#include "traveler/config/vocabulary/NotificationName.h"
#include "traveler/extensions/foundation/KOZLog.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/KOZAlert.h"
#include "traveler/extensions/ui/KOZPresenter.h"
#include "traveler/extensions/ui/UITableViewExtensions.h"
#include "traveler/features/wishlist/KOZWishListViewModel.h"
#include "traveler/features/wishlist/KOZWishlistTopInfoCell.h"
#include "traveler/models/catalogue/KOZOffer.h"
#include "traveler/models/places/KOZCity.h"
#include "traveler/models/wishlist/KOZWishList.h"
#include "traveler/navigator/Navigator.h"
#include "traveler/ui/base/KOZDateSheet.h"
#include "traveler/ui/base/KOZNavigationController.h"
#include "traveler/ui/base/ModalTransitionAnimator.h"
#include "traveler/ui/cells/contract/TableViewDataSource.h"
#include "traveler/ui/cells/generic/KOZMoreTableViewCell.h"
#include "traveler/ui/cells/insetable_rows/KOZInsetableCollectionTableViewCell.h"
#include "traveler/ui/cells/insetable_rows/KOZInsetableHorizontalLabelWithButtonTableViewCell.h"
#include "traveler/ui/cells/insetable_rows/KOZInsetableSeparatorTableViewCell.h"
#include "traveler/ui/cells/offer/KOZCountryCityOfferTableViewCell.h"
#include "traveler/ui/cells/offer/KOZCountryCityOfferTableViewCellModel.h"
#include "traveler/ui/kit/failure/KOZLoadFailureView.h"

#include <algorithm>

KOZWishListViewController::KOZWishListViewController()
    : KOZViewController(std::string("KOZWishListViewController")),
      refreshControl(std::make_shared<UIRefreshControl>()) {
    // Made with the controller rather than with its view, so retryFailedLoad has it to ask even
    // before the view has loaded.
    loadFailureView_ = KOZLoadFailureView::make("wishCity.loadFailure");
}

KOZWishListViewController::~KOZWishListViewController() {
    // The token exists only once viewDidLoad has registered the observer; a page whose view was
    // never loaded has nothing to remove.
    if (wishObserver_) NotificationCenter::defaultCenter().removeObserver(*wishObserver_);
}

// The shared pointer from the cast is gone when this returns, so a closure that captures the
// result does not keep the page alive and must lock it before use.
std::weak_ptr<KOZWishListViewController> KOZWishListViewController::weakSelf() {
    return std::dynamic_pointer_cast<KOZWishListViewController>(sharedController());
}

void KOZWishListViewController::buildInterface() {
    auto root = view();
    auto cover = std::make_shared<UIView>(CGRect{0, 0, root->bounds().size.width, 0});
    cover->setBackgroundColor(ColorName::white.color());
    root->addSubview(cover);
    // The cover's lower edge hangs on the page's top edge at distance 0; scrollViewDidScroll later
    // changes that distance, which is why the constraint is kept in a member.
    auto bottom = std::make_shared<NSLayoutConstraint>(cover, NSLayoutAttribute::bottom, NSLayoutRelation::equal,
                                                       root, NSLayoutAttribute::top, 1, 0);
    NSLayoutConstraint::activate({bottom});
    tableViewCoverView = cover;
    tableViewCoverViewConstraintBottom = bottom;
    auto table = std::make_shared<UITableView>(root->bounds());
    table->setAccessibilityIdentifier("wishCity.table");
    // It fills its page of the pager, at whatever height the pager gives it.
    table->setAutoresizingMask(UIViewAutoresizingMask::flexibleWidth | UIViewAutoresizingMask::flexibleHeight);
    // Added after the cover, so the table lies in front of it.
    root->addSubview(table);
    setTableView(table);
    heal_.watch(table);
    auto again = weakSelf();
    // The failure view belongs to the page, so a strong capture here would make the two keep each
    // other alive.
    loadFailureView_->attach(table, [again] {
        if (auto self = again.lock()) self->refresh();
    });
}

// Replaces the held table and sets up the new one. A null table only drops the old one. Rows take
// their height from their own constraints; 200 is just the estimate used until a row is measured.
void KOZWishListViewController::setTableView(std::shared_ptr<UITableView> table) {
    tableView_ = std::move(table);
    if (!tableView_) return;
    tableView_->separatorStyle = UITableViewCellSeparatorStyle::none;
    tableView_->rowHeight = UITableViewAutomaticDimension;
    tableView_->estimatedRowHeight = 200;
    // Each cell class has to be registered before a row of that kind is dequeued, so a new kind of
    // row on this page needs its line here.
    ext::register_<KOZWishlistTopInfoCell>(*tableView_);
    ext::register_<KOZCountryCityOfferTableViewCell>(*tableView_);
    ext::register_<KOZMoreTableViewCell>(*tableView_);
    ext::register_<KOZInsetableHorizontalLabelWithButtonTableViewCell>(*tableView_);
    ext::register_<KOZInsetableCollectionTableViewCell>(*tableView_);
    ext::register_<KOZInsetableSeparatorTableViewCell>(*tableView_);
    tableView_->setContentInset(UIEdgeInsets{0, 0, 40, 0});
    // Being the delegate is what brings row taps, the load-more trigger and the scroll callbacks
    // below to this page.
    tableView_->setDelegate(std::dynamic_pointer_cast<UITableViewDelegate>(sharedController()));
}

// The order matters: the refresh control and the data source need the table that buildInterface
// makes, and the first request comes last so that its answer finds the data source and the update
// handler in place.
void KOZWishListViewController::viewDidLoad() {
    KOZViewController::viewDidLoad();
    buildInterface();
    updateNavigation(std::optional<std::string>(""));
    setupNotification();
    auto weak = weakSelf();
    (void)refreshControl->addTarget(
        [weak](UIControl&) {
            if (auto self = weak.lock()) self->refresh();
        },
        UIControlEvents::valueChanged);
    tableView_->addSubview(refreshControl);
    dataSource = TableViewDataSource::make(tableView_);
    setupViewModel();
    // The two flags tell the kinds of load apart: the first load passes false and false, refresh
    // passes true and false, and the load-more row passes false and true.
    viewModel->wishlist(false, false);
}

void KOZWishListViewController::setupNotification() {
    auto weak = weakSelf();
    wishObserver_ = NotificationCenter::defaultCenter().addObserver(
        ext::NotificationName::wishResult, [weak](const Notification& notification) {
            if (auto self = weak.lock()) self->updateWish(notification);
        });
    // A settled wish or date change reloads from the first page through refresh, unlike the
    // wishResult notification above, which leaves the rows as they are.
    outboxWatch_.watch({"wishes", "dates"}, [weak] {
        if (auto self = weak.lock()) self->refresh();
    });
}

// The page keeps its offers when wishes change elsewhere; its next first
// page shows the change.
void KOZWishListViewController::updateWish(const Notification&) {}

void KOZWishListViewController::setupViewModel() {
    viewModel = std::make_shared<KOZWishListViewModel>();
    auto weak = weakSelf();
    // The page owns the view model and the view model owns this handler, so the handler must hold
    // the page weakly or neither would ever be freed.
    viewModel->updateHandler = [weak] {
        if (auto self = weak.lock()) self->updateDataSource();
    };
    viewModel->setCity(city);
}

// Serves the pull gesture, the failure view and the outbox watch. It needs the view model, which
// exists only after viewDidLoad.
void KOZWishListViewController::refresh() { viewModel->wishlist(true, false); }

void KOZWishListViewController::viewWillAppear(bool animated) {
    KOZViewController::viewWillAppear(animated);
    if (auto navigation = navigationController()) {
        auto bar = navigation->navigationBar();
        // The state is read before the bar is hidden, and only if none is held: a second
        // appearance without a disappearance between would otherwise save this page's own hidden
        // bar as the one to restore.
        if (!barBefore_) {
            barBefore_ = BarState{navigation->isNavigationBarHidden(), bar ? bar->isTranslucent : true,
                                  bar ? bar->barTintColor : std::nullopt};
        }
        navigation->setNavigationBarHidden(true, animated);
        if (bar) ext::makeOpaque(*bar, {.hidesBottomLine = true, .barTint = ColorName::clear.color()});
    }
    // Both calls run on each appearance, also without a navigation controller, so wishes removed
    // on another screen are reported as soon as the traveller comes back.
    reportUnwishedOffers();
    retryFailedLoad();
}

void KOZWishListViewController::retryFailedLoad() {
    (void)loadFailureView_->retry();
}

void KOZWishListViewController::viewWillDisappear(bool animated) {
    KOZViewController::viewWillDisappear(animated);
    auto navigation = navigationController();
    if (navigation && barBefore_) {
        navigation->setNavigationBarHidden(barBefore_->hidden, animated);
        if (auto bar = navigation->navigationBar()) {
            ext::setBottomBorderLine(*bar, barBefore_->hidden);
            bar->isTranslucent = barBefore_->translucent;
            bar->barTintColor = barBefore_->tint;
        }
    }
    // Cleared even when there was no navigation controller to restore, so the next appearance
    // takes a fresh state instead of an old one.
    barBefore_.reset();
}

// Counts the loaded offers whose id is not among the wished ids, skipping null entries. With
// offers 5, 7 and 9 on the page and 5 and 9 wished, the result is 1; before the view model exists
// it is 0.
std::int64_t KOZWishListViewController::unwishedOfferCount() const {
    if (!viewModel) return 0;
    const auto& wished = KOZWishManager::wishedOfferIDs().value();
    return std::count_if(viewModel->offers.items.begin(), viewModel->offers.items.end(), [&](const auto& offer) {
        return offer && std::find(wished.begin(), wished.end(), offer->ID()) == wished.end();
    });
}

// The handler is called with a count of 0 too, so the creator cannot take a call as a sign that
// something was removed.
void KOZWishListViewController::reportUnwishedOffers() {
    if (!updateWishlistsHandler) return;
    auto cityInfo = city ? city->city() : nullptr;
    updateWishlistsHandler(cityInfo ? cityInfo->ID() : -1, unwishedOfferCount());
}

void KOZWishListViewController::didSelectRowAt(UITableView& table, const IndexPath& indexPath) {
    table.deselectRow(indexPath, true);
    // Read from the rows themselves, so a stale position opens nothing.
    auto row = std::dynamic_pointer_cast<KOZCountryCityOfferTableViewCellModel>(dataSource->item(indexPath));
    auto offer = row ? row->attributes.offer : nullptr;
    // Rows of another kind, such as the travel dates, fail the cast and end here as well: they are
    // deselected but open and report nothing.
    if (!offer) return;
    auto category = offer->categoryInfo();
    // An offer without a category is still reported, with an empty category code.
    KOZStatistics2::EventBuilder::select_offer(KOZStatistics2::Screen::wishlist.identifier(),
                                               StatPropertyValue::wishlist, offer->ID(),
                                               category ? category->code() : std::string(), offer->type())
        .post();
    (void)navigator().push(*offer);
    using Click = KOZStatistics::click;
    Click(Click::wishlist{Click::WishlistType(
              Click::WishlistType::cityGroupOffer{offer->ID(), std::string(QxChannel::WISHLIST)})})
        .post();
}

void KOZWishListViewController::willDisplay(UITableView&, UITableViewCell& cell, const IndexPath&) {
    // The load-more row asks for the next page; the view model sends one
    // page request at a time.
    if (dynamic_cast<KOZMoreTableViewCell*>(&cell)) viewModel->wishlist(false, true);
}

void KOZWishListViewController::scrollViewDidScroll(UIScrollView& scrollView) {
    // An offset of 120 puts the cover's lower edge 120 points below the page's top, and a pull
    // past the top gives a negative distance.
    if (auto bottom = tableViewCoverViewConstraintBottom.lock()) bottom->setConstant(scrollView.contentOffset().y);
}

void KOZWishListViewController::scrollViewWillBeginDragging(UIScrollView&) {
    if (viewModel) viewModel->resumePaging();
}

// Works in two steps: the action sheet offers the deletion, and its handler then builds a second
// alert that asks for confirmation. Nothing is requested until that second alert is confirmed.
void KOZWishListViewController::moreButtonAction() {
    auto weak = weakSelf();
    auto deleteAll = std::make_shared<UIAlertAction>(
        std::string("전체 삭제하기"), UIAlertActionStyle::default_, [weak](UIAlertAction&) {
            KOZStatistics2::EventBuilder::click_appbar(KOZStatistics2::Screen::wishlist.identifier(),
                                                       StatPropertyValue::delete_all)
                .post();
            // City name and count are read when the entry is tapped, not when the sheet opened, so
            // the question shows the current number. A page that is gone by then leaves the name
            // empty and the count 0, and confirming does no more than post its event.
            auto self = weak.lock();
            auto model = self ? self->viewModel : nullptr;
            auto group = model ? model->city() : nullptr;
            auto cityInfo = group ? group->city() : nullptr;
            const std::string name = cityInfo ? cityInfo->name().value_or("") : std::string();
            const std::string message = name + " 여행 (" + std::to_string(model ? model->wishlistsCount : 0) +
                                        "개의 상품) 리스트를 모두 삭제 하시겠습니까?";
            auto confirm = std::make_shared<UIAlertAction>(
                std::string(Constants::StringValue::confirm), UIAlertActionStyle::default_, [weak](UIAlertAction&) {
                    using Click = KOZStatistics::click;
                    Click(Click::wishlist{Click::WishlistType(Click::WishlistType::cityGroupDelete{})}).post();
                    if (auto self = weak.lock()) self->deleteAllConfirmed();
                });
            showAlert(std::nullopt, message,
                      {std::make_shared<UIAlertAction>(std::string(Constants::StringValue::cancel),
                                                       UIAlertActionStyle::cancel),
                       confirm});
        });
    showAlert(std::nullopt, std::nullopt,
              {std::make_shared<UIAlertAction>(std::string(Constants::StringValue::cancel), UIAlertActionStyle::cancel),
               deleteAll},
              UIAlertControllerStyle::actionSheet);
}

void KOZWishListViewController::deleteAllConfirmed() {
    // The creator hears of it also when this page closed while the request
    // was on its way.
    viewModel->requestDeleteAllWishlists([told = deleteAllWishlistsHandler, model = viewModel](bool) {
        if (told) told(model);
    });
}

void KOZWishListViewController::dateButtonAction() {
    const auto& dates = viewModel->wishedTravelDate;
    std::optional<DateRange> range;
    // The begin date decides: without it the calendar opens with no range, even if an end date is
    // held.
    if (dates.travelBeginAt) range = DateRange::date(*dates.travelBeginAt, dates.travelEndAt);
    auto weak = weakSelf();
    auto sheet = makeDateSheet(KOZDateSheetPurpose::wishlist, range, [weak](const std::optional<DateRange>& chosen) {
        if (auto self = weak.lock()) self->completeSelect(chosen);
        KOZStatistics2::EventBuilder::select_schedule(KOZStatistics2::Screen::wishlist.identifier()).post();
    });
    if (!sheet) return;
    // Kept in a member so that the transition object outlives this call, since the sheet is still
    // on screen after it returns.
    animator_ = makeBottomSheetTransition(sheet);
    KOZPresenter::present(sheet, sharedController());
}

// Puts the choice into the view model first and then sends the matching request: no range clears
// both dates and asks for their deletion, a range stores its two ends and asks for a save.
void KOZWishListViewController::completeSelect(const std::optional<DateRange>& dateRange) {
    auto& dates = viewModel->wishedTravelDate;
    auto weak = weakSelf();
    // The opener hears of the change once the server has answered, so a
    // list it reloads then shows the dates the server holds; it hears of it
    // also when this page has closed meanwhile.
    auto whenDone = [weak, told = completeHandler, model = viewModel](bool) {
        // The page updates its own row before the creator is told, and is skipped if it has
        // closed; the creator's call does not depend on it.
        if (auto self = weak.lock()) self->showDatesAfterChange();
        if (told) told(model);
    };
    if (!dateRange) {
        dates.travelBeginAt.reset();
        dates.travelEndAt.reset();
        viewModel->requestWishlistDeleteTravelDate(whenDone);
    } else {
        const auto parameter = dateRange->parameter();
        // Gives nothing both for a key that is absent and for a value that is not text, so the
        // fallbacks below cover the two cases alike.
        auto textOf = [&parameter](const char* key) -> std::optional<std::string> {
            auto it = parameter.find(key);
            if (it == parameter.end()) return std::nullopt;
            const auto* text = it->second.text();
            return text ? std::optional<std::string>(*text) : std::nullopt;
        };
        const auto start = textOf("start_date");
        dates.travelBeginAt = start.value_or("");
        // A start without an end becomes a one-day trip: start A is stored as begin A and end A.
        // With neither, both become empty strings, which still count as set, unlike the cleared
        // dates above.
        dates.travelEndAt = textOf("end_date").value_or(start.value_or(""));
        viewModel->requestWishlistTravelDate(whenDone);
    }
}

// The rows were rebuilt when the request ended; the travel-dates row takes
// the dates the view model holds now (the server's, after a refusal).
void KOZWishListViewController::showDatesAfterChange() {
    // The travel-dates row is expected first in the calendar section. If the section is missing,
    // empty or starts with another kind of row, no row is changed, but the table is still
    // reloaded.
    auto section = dataSource->section(rawValue(Section::calendar));
    auto row = section && !section->items.empty()
                   ? std::dynamic_pointer_cast<KOZWishlistTopInfoCellModel>(section->items.front())
                   : nullptr;
    if (row) row->set(std::nullopt, viewModel->wishedTravelDate.travelBeginAt, viewModel->wishedTravelDate.travelEndAt);
    tableView_->reloadData();
}
