/*
 * Supplies the home screen's content: it asks for the feed, turns it into table sections and
 * drives the banner pager at the top. A feed, from the start or from sendFeed, goes through
 * finishFeed to updateData, which rebuilds the sections, the pager and the pop-up banners, and
 * then the review handler and a notification are told. Nearby offers come by a request of their
 * own and either wait for the feed or replace their section in place. Page changes in the pager
 * update the counter and restart the automatic advance. Handlers set by the owner are copied into
 * the rows when the sections are built.
 */
#include "traveler/features/home/KOZMainV2ViewModel.h"

#include "platform/foundation/runtime/NotificationCenter.h"
#include "platform/foundation/runtime/RunLoop.h"
#include "platform/ui/lists/InfiniteCollectionView.h"
#include "platform/ui/lists/UICollectionViewCell.h"
#include "platform/ui/lists/UITableView.h"
#include "platform/ui/text/TextStyle.h"
#include "platform/ui/views/UILabel.h"
#include "traveler/analytics/screens/KOZStatistics2Builders.h"
#include "traveler/analytics/screens/StatPropertyValue.h"
#include "traveler/analytics/statistics/KOZStatistics.h"
#include "traveler/config/settings/KOZGlobals.h"
#include "traveler/config/vocabulary/NotificationName.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/KOZScreen.h"
#include "traveler/extensions/ui/TextStyleExtensions.h"
#include "traveler/extensions/ui/UIFontExtensions.h"
#include "traveler/extensions/ui/UITableViewExtensions.h"
#include "traveler/features/home/KOZMainV2Sections.h"
#include "traveler/features/home/rows/KOZMainV2BannerCells.h"
#include "traveler/features/home/rows/KOZMainV2NearbyOffersTableViewCell.h"
#include "traveler/models/catalogue/KOZMainV2.h"
#include "traveler/models/catalogue/KOZOffer.h"
#include "traveler/models/catalogue/KOZOffers.h"
#include "traveler/models/common/KOZBanner.h"
#include "traveler/models/trips/KOZFlight.h"
#include "traveler/navigator/Navigator.h"
#include "traveler/request/core/KOZParameters.h"
#include "traveler/request/core/KOZSession.h"
#include "traveler/request/core/Param.h"
#include "traveler/request/endpoints/KOZRequestCatalogue.h"
#include "traveler/services/KOZStartupFeed.h"
#include "traveler/ui/cells/contract/TableViewDataSource.h"
#include "traveler/ui/cells/generic/KOZCommonSeparatorForBlockTableViewCell.h"
#include "traveler/ui/kit/KOZToast.h"

#include <algorithm>
#include <string>

namespace {

constexpr std::string_view kNoNearbyOffers = "지금, 근처에서 바로 예약할 수 있는 상품이 없습니다.";
// The selector the pending advance is filed under, so it can be cancelled.
constexpr std::string_view kNextPageSelector = "nextPage:";

TextStyle mainV2PageStyle(UIFont font) {
    auto style = ext::textStyle::font(font);
    ext::textStyle::colorName(style, ColorName::white);
    return style;
}

// A row's typed handler passing its item on to the model's one handler.
template <class T>
KOZMainV2Sections::Handler<T> forward(const KOZMainV2ViewModel::ItemHandler& handler) {
    // The handler is captured by copy, so one assigned later reaches the rows only at the next
    // updateData. An empty handler makes the tap do nothing.
    return [handler](std::shared_ptr<T> item) {
        if (handler) handler(std::move(item));
    };
}

}  // namespace

// The pager holds its owner weakly and the model cannot hand out a pointer
// to itself while it is being made: this object, owned by the model, stands
// in for it towards the pager.
class KOZMainV2ViewModel::PagerBridge : public InfiniteCollectionViewDataSource,
                                        public InfiniteCollectionViewDelegate {
public:
    explicit PagerBridge(KOZMainV2ViewModel& model) : model_(model) {}

    int numberOfItems(InfiniteCollectionView& view, int section) override {
        return model_.numberOfItems(view, section);
    }
    // Two paths arrive because the pager has more items than there are banners: the first is its
    // own item, used for cell reuse, and the second is the banner's index.
    std::shared_ptr<UICollectionViewCell> cellForItemAt(InfiniteCollectionView& view, const IndexPath& dequeueIndexPath,
                                                        const IndexPath& usableIndexPath) override {
        return model_.cellForItemAt(view, dequeueIndexPath, usableIndexPath);
    }
    void didSelectItemAt(InfiniteCollectionView& view, const IndexPath& usableIndexPath) override {
        model_.didSelectItemAt(view, usableIndexPath);
    }
    void didChangePageIndex(InfiniteCollectionView& view, int pageIndex) override {
        model_.didChangePageIndex(view, pageIndex);
    }
    std::optional<CGSize> sizeForItemAt(InfiniteCollectionView& view, const IndexPath& usableIndexPath) override {
        return model_.sizeForItemAt(view, usableIndexPath);
    }

private:
    // A plain reference, valid because the model owns the bridge and the pager holds it weakly.
    // Nothing else may keep the bridge beyond the model's life.
    KOZMainV2ViewModel& model_;
};

KOZMainV2ViewModel::KOZMainV2ViewModel(std::shared_ptr<UITableView> tableView)
    : KOZMainV2ViewModel(std::move(tableView), nullptr) {}

// The bridge is handed *this while the model is still being built, which works because its
// constructor only stores the reference. Without a banner view an empty one stands in, so
// bannerView_ is not null.
KOZMainV2ViewModel::KOZMainV2ViewModel(std::shared_ptr<UITableView> tableView, std::shared_ptr<UIView> bannerView)
    : tableView_(tableView),
      bannerView_(bannerView ? std::move(bannerView) : std::make_shared<UIView>(CGRect{})),
      pagerBridge_(std::make_shared<PagerBridge>(*this)),
      dataSource_(TableViewDataSource::make(tableView)) {
    // Hidden until setMainBannerPageIndex has a page to show.
    pageLabel()->setHidden(true);
    setupCollectionView();
}

// The pending advance is filed under this address, so it is withdrawn before the address can be
// reused.
KOZMainV2ViewModel::~KOZMainV2ViewModel() { stopAutoScroll(); }

// ---- The banner pager ---------------------------------------------------------

std::shared_ptr<InfiniteCollectionView> KOZMainV2ViewModel::mainBannerCollectionView() const {
    // The pager is looked up by tag on each call and not stored, so the banner view remains its
    // owner.
    if (auto found = std::dynamic_pointer_cast<InfiniteCollectionView>(
            bannerView_->viewWithTag(static_cast<std::int64_t>(BannerViewTag::mainBannerCollectionView))))
        return found;
    // Callers need no null check, but this pager is not attached to anything: what is set on it is
    // lost when the caller lets go of it.
    return InfiniteCollectionView::make();
}

std::shared_ptr<UILabel> KOZMainV2ViewModel::pageLabel() const {
    if (auto found = std::dynamic_pointer_cast<UILabel>(
            bannerView_->viewWithTag(static_cast<std::int64_t>(BannerViewTag::mainBannerPageLabel))))
        return found;
    return std::make_shared<UILabel>(CGRect{});
}

void KOZMainV2ViewModel::setupCollectionView() {
    auto pager = mainBannerCollectionView();
    pager->setInfiniteDataSource(pagerBridge_);
    pager->setInfiniteDelegate(pagerBridge_);
    // The cell class has to be registered before cellForItemAt dequeues it by its identifier.
    ext::register_<KOZMainV2TopScrolledBannerCollectionViewCell>(*pager);
    // A tap on the status bar scrolls a view to the top only if a single scroll view on screen
    // accepts it, so the pager leaves that to the table.
    pager->scrollsToTop = false;
}

// The list is stored first, because both the counter and reloadData read it. Three new banners
// start the counter at "1 / 3".
void KOZMainV2ViewModel::setMainBanners(std::vector<std::shared_ptr<KOZBannerProtocol>> banners) {
    mainBanners_ = std::move(banners);
    if (!mainBanners_.empty()) setMainBannerPageIndex(1);
    auto pager = mainBannerCollectionView();
    // A single banner has no other page to swipe to.
    pager->isScrollEnabled = mainBanners_.size() >= 2;
    pager->reloadData();
    // The pager lays a copy of the last banner before the first, and a new
    // list would otherwise rest wherever the old one did: the page the
    // counter names is put in view at once, so a tap opens the banner it counts.
    if (!mainBanners_.empty()) pager->scrollToPage(mainBannerPageIndex_ - 1, false);
}

// The index counts from 1, as the user reads it, and 0 hides the label. Index 2 of five banners
// gives "2 / 5", with the page in medium weight and the count in regular.
void KOZMainV2ViewModel::setMainBannerPageIndex(int index) {
    mainBannerPageIndex_ = index;
    auto label = pageLabel();
    label->setHidden(index == 0);
    if (index <= 0) return;
    const std::string page = std::to_string(index);
    const std::string count = " / " + std::to_string(mainBanners_.size());
    label->setAttributedText(TextStyle::join(
        {{page, mainV2PageStyle(ext::font::medium(12))}, {count, mainV2PageStyle(ext::font::regular(12))}}));
}

bool KOZMainV2ViewModel::isPager(const InfiniteCollectionView& view) const {
    return &view == bannerView_->viewWithTag(static_cast<std::int64_t>(BannerViewTag::mainBannerCollectionView)).get();
}

std::shared_ptr<KOZBannerProtocol> KOZMainV2ViewModel::bannerAt(const InfiniteCollectionView& view, int row) const {
    // The list may change between the pager's question and its report.
    if (!isPager(view) || row < 0 || row >= static_cast<int>(mainBanners_.size())) return nullptr;
    return mainBanners_[static_cast<std::size_t>(row)];
}

int KOZMainV2ViewModel::numberOfItems(InfiniteCollectionView& view, int section) const {
    (void)section;
    // The number of real banners; the copies at the ends are the pager's own affair. Any other
    // view is told it has no items.
    return isPager(view) ? static_cast<int>(mainBanners_.size()) : 0;
}

std::shared_ptr<UICollectionViewCell> KOZMainV2ViewModel::cellForItemAt(InfiniteCollectionView& view,
                                                                        const IndexPath& dequeueIndexPath,
                                                                        const IndexPath& usableIndexPath) const {
    // With three banners the pager's item 0 is the copy of the last, so it asks for banner 2, and
    // its item 1 asks for banner 0.
    if (auto banner = bannerAt(view, usableIndexPath.item())) {
        auto cell = std::dynamic_pointer_cast<KOZMainV2TopScrolledBannerCollectionViewCell>(view.dequeueReusableCell(
            ext::reuseIdentifier<KOZMainV2TopScrolledBannerCollectionViewCell>(), dequeueIndexPath));
        if (cell) {
            cell->setBanner(std::move(banner));
            return cell;
        }
    }
    // A data source must return a cell, so a stale index or a failed dequeue gives a blank one
    // instead of null.
    return std::make_shared<UICollectionViewCell>();
}

std::optional<CGSize> KOZMainV2ViewModel::sizeForItemAt(InfiniteCollectionView& view, const IndexPath& indexPath) const {
    (void)indexPath;
    // Each page fills the pager, so the size follows its current bounds.
    return view.bounds().size;
}

void KOZMainV2ViewModel::didSelectItemAt(InfiniteCollectionView& view, const IndexPath& indexPath) {
    const auto banner = bannerAt(view, indexPath.item());
    if (!banner) return;
    using Click = KOZStatistics::click;
    // Both statistics are posted before the banner is opened. A tap on an index that no longer
    // exists has already returned above.
    Click(Click::mainV2{Click::MainTypeV2::mainCover{banner->ID()}}).post();
    KOZStatistics2::EventBuilder::click_banner(KOZStatistics2::Screen::home.identifier(), StatPropertyValue::main,
                                               banner->ID())
        .post();
    ::open(*banner);
}

void KOZMainV2ViewModel::didChangePageIndex(InfiniteCollectionView& view, int pageIndex) {
    // The page comes from the pager and may refer to an older list, so it is checked against the
    // present one.
    if (!isPager(view) || pageIndex < 0 || pageIndex >= static_cast<int>(mainBanners_.size())) return;
    // The pager counts pages from 0 and the counter from 1.
    setMainBannerPageIndex(pageIndex + 1);
    // Each page change starts the wait afresh, so a banner the user has just swiped to gets its
    // full interval.
    startAutoScroll();
}

void KOZMainV2ViewModel::startAutoScroll() {
    auto& loop = RunLoop::main();
    // At most one advance is pending. Without this, every page change would add another and the
    // pages would start to jump.
    loop.cancelPreviousPerformRequests(this, kNextPageSelector);
    std::weak_ptr<Object> weak = weak_from_this();
    // Fires once; the next advance is scheduled when didChangePageIndex reports the new page. The
    // weak pointer is typed Object, hence the cast back to the model.
    loop.perform(this, std::string(kNextPageSelector), autoScrollInterval, [weak] {
        if (auto self = std::dynamic_pointer_cast<KOZMainV2ViewModel>(weak.lock())) self->nextPage();
    });
}

void KOZMainV2ViewModel::stopAutoScroll() { RunLoop::main().cancelPreviousPerformRequests(this, kNextPageSelector); }

void KOZMainV2ViewModel::nextPage() {
    auto pager = mainBannerCollectionView();
    // Empty while the pager has nothing laid out, and then there is no page to advance from.
    const auto visible = pager->indexPathsForVisibleItems();
    if (visible.empty()) return;
    // Steps through the pager's own items, copies included, not through the banner indexes.
    const IndexPath next(visible.front().item() + 1, visible.front().section);
    // The pager refuses an item it does not have.
    if (next.item() >= pager->numberOfItems(next.section)) return;
    pager->scrollToItem(next, UICollectionViewScrollPosition::right, true);
}

void KOZMainV2ViewModel::initializeBannerScroll() {
    // The page counter serves directly as an item number here: the leading copy takes item 0, so
    // page 1 is item 1.
    auto pager = mainBannerCollectionView();
    const int items = pager->numberOfItems(0);
    // One banner is one item: there is no item of page 1 to move to.
    if (items <= 0 || mainBannerPageIndex_ < 0 || mainBannerPageIndex_ >= items) return;
    pager->scrollToItem(IndexPath(mainBannerPageIndex_, 0), UICollectionViewScrollPosition::centeredHorizontally, true);
}

// ---- The home feed ------------------------------------------------------------

void KOZMainV2ViewModel::request(std::optional<double> lat, std::optional<double> lng, bool isOutbound,
                                 std::function<void()> completeHandler) {
    // The start's feed is its session's: a log-in since asks the member's.
    if (auto startup = takeStartupFeed()) {
        finishFeed(startup);
        // This caller is answered on the spot and is not added to waiting_, which belongs to
        // requests still under way.
        if (completeHandler) completeHandler();
        return;
    }
    // Queued before the check below, so a caller that joins a running request is answered with it.
    // A call without a handler still makes sure that a feed is asked for.
    if (completeHandler) waiting_.push_back(std::move(completeHandler));
    // One feed request at a time for one account: a later caller is
    // answered with it while the account that asked is still signed in;
    // after a change the feed is asked again for the account signed in now.
    if (state_ == RequestState::isLoading && KOZSession::isCurrent(feedSignIn_)) return;
    sendFeed(lat, lng, isOutbound);
}

void KOZMainV2ViewModel::sendFeed(std::optional<double> lat, std::optional<double> lng, bool isOutbound) {
    state_ = RequestState::isLoading;
    // Remembered so that request can tell whether a running feed still belongs to the account
    // signed in.
    feedSignIn_ = KOZSession::current();
    // Numbers the requests so that an overtaken answer can be told apart. If request 4 is running
    // when the account changes and request 5 goes out, answer 4 finds the counter at 5 and stops,
    // and answer 5 serves the callers of both.
    const std::uint64_t asked = ++feedRequests_;
    std::weak_ptr<KOZMainV2ViewModel> weak = std::dynamic_pointer_cast<KOZMainV2ViewModel>(shared_from_this());
    // The start's feed on its way for this sign-in answers the home too.
    askHomeFeed(lat, lng, isOutbound, [weak, asked, lat, lng, isOutbound](
                                                 const KOZRequestResult<KOZMainV2Protocol>& result) {
        auto self = weak.lock();
        // A request made since for the account signed in now answers the callers.
        if (!self || asked != self->feedRequests_) return;
        // Asked for an account signed in no more, and no one asked since: the
        // callers wait for the feed of the one signed in now.
        if (!result && KOZSession::isAccountChanged(result.error())) {
            // Asks again with the same position and direction. waiting_ is left as it is, so the
            // handlers carry over to the new request.
            self->sendFeed(lat, lng, isOutbound);
            return;
        }
        // Set after a failure too, so that the next request is sent and does not wait for an
        // answer that has already come.
        self->state_ = RequestState::loaded;
        // A success clears the failure left by an earlier request.
        self->loadFailure_ = result ? std::nullopt : std::optional<KOZErrorData>(result.error());
        // Moved out before the handlers run, because one of them may call request again and add to
        // waiting_ during the loop.
        auto waiting = std::move(self->waiting_);
        self->waiting_.clear();
        // A successful answer without content skips the rebuild, yet the handlers below still run.
        if (result && *result) self->finishFeed(*result);
        // Called after finishFeed, so the handlers find the sections already rebuilt.
        for (auto& done : waiting) done();
    });
}

void KOZMainV2ViewModel::finishFeed(const std::shared_ptr<KOZMainV2Protocol>& main) {
    // The model is brought up to date first, so the review handler and the notification's
    // listeners see the new feed.
    updateData(*main);
    if (openRegistScorePopupHandler) {
        const auto reminders = main->reservationsForReviewReminder();
        // Only the first reminder is offered. The handler is also called with null when there is
        // none, so it must accept that.
        openRegistScorePopupHandler(reminders && !reminders->empty() ? reminders->front() : nullptr);
    }
    Variant::Map userInfo{{"mainHomeData", Variant(std::dynamic_pointer_cast<Object>(main))}};
    NotificationCenter::defaultCenter().post(ext::NotificationName::mainHomeDataUpdated, nullptr, std::move(userInfo));
}

void KOZMainV2ViewModel::updateData(KOZMainV2Protocol& main) {
    namespace S = KOZMainV2Sections;
    // Set before the sections are built, because their builders read the feed object.
    main.setIsHaveHistory(isHaveHistory);
    dataSource_->removeAllSections();
    const auto& item = selectItemHandler;
    // Verticals arrive as plain values, so each is wrapped in a VerticalCase to pass through the
    // same handler as the other rows.
    const KOZMainV3VerticalButtonsTableViewCellModel::Action vertical = [item](auto value) {
        if (item) item(std::make_shared<KOZMainV3VerticalButtonsTableViewCellModel::VerticalCase>(value));
    };
    // The order in this list matters only between sections of equal sortOrder. Each builder has to
    // return a section, even an empty one, since the sort reads sortOrder through the pointer.
    std::vector<std::shared_ptr<TableViewSection>> sections{
        S::verticals(main, vertical),
        S::popularCitiesSection(main, forward<KOZMainV2CityProtocol>(item)),
        S::recentFlightsSection(main, forward<KOZFlightProtocol>(item)),
        S::recentLocationSection(main, forward<KOZMainV2LocationProtocol>(item)),
        S::recentOffersSection(main, forward<KOZOfferLeastProtocol>(item)),
        S::nearbyOffersSection(main, nearbyOffers_, isAgreeGetAuthorizationLocation,
                               forward<KOZOfferLeastProtocol>(item), showAllNearbyOffersHandler),
        S::kozSelectsSection(main, forward<KOZBannerProtocol>(item)),
        S::cfEventsSection(main, forward<KOZBannerProtocol>(selectCFBannerItemHandler)),
        S::eventsSection(main, forward<KOZBannerProtocol>(item)),
        S::loginOrJoinSection(main)};
    // Stable, so sections of equal sortOrder keep the order of the list above.
    std::stable_sort(sections.begin(), sections.end(),
                     [](const auto& a, const auto& b) { return a->sortOrder < b->sortOrder; });
    // Added after sorting, so a section's index in the data source is its place in the table;
    // updateNearby relies on this.
    for (auto& section : sections) dataSource_->addSection(section);
    setMainBanners(main.banners());
    popupBanner = main.popupBanners();
    setMainPopupBanner(popupBanner);
    if (auto table = tableView_.lock()) table->reloadData();
    std::weak_ptr<KOZMainV2ViewModel> weak = std::dynamic_pointer_cast<KOZMainV2ViewModel>(shared_from_this());
    // Put off to a later turn of the main queue, so the offset is set after this update has
    // finished. Weak, as the model may be gone by then.
    DispatchQueue::main().async([weak] {
        if (auto self = weak.lock()) self->scrollToTop();
    });
}

void KOZMainV2ViewModel::scrollToTop() {
    // Works once for each time the flag is set, so later feed updates leave the user's scroll
    // position alone.
    if (!isScrollToTop) return;
    // The resting offset is negative because the inset lies above the content: an inset of 10 and
    // a status bar of 20 give -30.
    if (auto table = tableView_.lock())
        table->setContentOffset(CGPoint{0, -table->contentInset().top - statusBarHeight()}, false);
    isScrollToTop = false;
}

void KOZMainV2ViewModel::getNearby(double lat, double lng) {
    // Without a history the offers are not even requested.
    if (!isHaveHistory) return;
    Variant::Map parameter{{std::string(Param::ignore_wait_confirm), Variant(std::string("true"))}};
    Parameters::OfferList query(Parameters::OfferList::ListType(
        Parameters::OfferList::ListType::nearby{lat, lng, std::move(parameter)}));
    std::weak_ptr<KOZMainV2ViewModel> weak = std::dynamic_pointer_cast<KOZMainV2ViewModel>(shared_from_this());
    KOZRequest::offers::nearby(query.dictionary(), [weak](const KOZRequestResult<KOZOffersProtocol>& result) {
        // A failure is the request layer's to report; an empty answer is ours.
        if (!result) return;
        // An answer without a body is treated like an empty list, so both lead to the same toast.
        const auto offers = *result ? (*result)->offers() : std::vector<std::shared_ptr<KOZOfferLeastProtocol>>{};
        if (offers.empty()) {
            std::make_shared<KOZToast>(std::string(kNoNearbyOffers))->show();
            return;
        }
        // The toast above needs no model, but the update does, so the weak pointer is tried only
        // here.
        if (auto self = weak.lock()) self->updateNearby(offers);
    });
}

void KOZMainV2ViewModel::updateNearby(std::vector<std::shared_ptr<KOZOfferLeastProtocol>> offers) {
    // Clears offers kept from an earlier answer, so updateData cannot bring them back over these.
    nearbyOffers_.reset();
    if (state_ != RequestState::loaded) {
        // There are no finished sections to change yet. The offers are kept, and the next
        // updateData passes them to nearbyOffersSection.
        nearbyOffers_ = std::move(offers);
        return;
    }
    const auto& sections = dataSource_->sections();
    // The section is found by its sortOrder, because its index depends on what else is in the
    // table.
    const int nearby = MainV2Section(MainV2Section::Case::nearby).rawValue();
    for (std::size_t index = 0; index < sections.size(); ++index) {
        if (sections[index]->sortOrder != nearby) continue;
        auto& section = sections[index];
        // Both the offers row and the separator are replaced, since assigning items discards the
        // old rows.
        section->items = {std::make_shared<KOZMainV2NearbyOffersTableViewCellModel>(
                              std::move(offers), forward<KOZOfferLeastProtocol>(selectItemHandler),
                              showAllNearbyOffersHandler),
                          std::make_shared<KOZCommonSeparatorForBlockModel>()};
        // Only this section is reloaded, so the other rows and the banner pager are not rebuilt.
        if (auto table = tableView_.lock()) table->reloadSections({static_cast<int>(index)}, UITableViewRowAnimation::automatic);
        return;
    }
}
