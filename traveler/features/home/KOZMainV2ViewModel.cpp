#include "traveler/features/home/KOZMainV2ViewModel.h"

#include "platform/foundation/runtime/NotificationCenter.h"
#include "platform/foundation/runtime/RunLoop.h"
#include "platform/ui/lists/UITableView.h"
#include "traveler/config/settings/KOZGlobals.h"
#include "traveler/config/vocabulary/NotificationName.h"
#include "traveler/extensions/ui/KOZScreen.h"
#include "traveler/features/home/KOZMainV2Sections.h"
#include "traveler/features/home/rows/KOZMainV2NearbyOffersTableViewCell.h"
#include "traveler/models/catalogue/KOZMainV2.h"
#include "traveler/models/catalogue/KOZOffer.h"
#include "traveler/models/catalogue/KOZOffers.h"
#include "traveler/models/common/KOZBanner.h"
#include "traveler/models/trips/KOZFlight.h"
#include "traveler/request/core/KOZParameters.h"
#include "traveler/request/core/Param.h"
#include "traveler/request/endpoints/KOZRequestCatalogue.h"
#include "traveler/services/KOZStartupFeed.h"
#include "traveler/ui/cells/contract/TableViewDataSource.h"
#include "traveler/ui/cells/generic/KOZCommonSeparatorForBlockTableViewCell.h"
#include "traveler/ui/kit/KOZToast.h"

#include <algorithm>

namespace {

constexpr std::string_view kNoNearbyOffers = "지금, 근처에서 바로 예약할 수 있는 상품이 없습니다.";

// A row's typed handler passing its item on to the model's one handler.
template <class T>
KOZMainV2Sections::Handler<T> forward(const KOZMainV2ViewModel::ItemHandler& handler) {
    return [handler](std::shared_ptr<T> item) {
        if (handler) handler(std::move(item));
    };
}

}  // namespace

KOZMainV2ViewModel::KOZMainV2ViewModel(std::shared_ptr<UITableView> tableView)
    : tableView_(tableView), dataSource_(TableViewDataSource::make(tableView)) {}

KOZMainV2ViewModel::KOZMainV2ViewModel(std::shared_ptr<UITableView> tableView, std::shared_ptr<UIView> bannerView)
    : tableView_(tableView), bannerView_(std::move(bannerView)), dataSource_(TableViewDataSource::make(tableView)) {}

void KOZMainV2ViewModel::startAutoScroll() {}

void KOZMainV2ViewModel::stopAutoScroll() {}

void KOZMainV2ViewModel::request(std::optional<double> lat, std::optional<double> lng, bool isOutbound,
                                 std::function<void()> completeHandler) {
    if (auto startup = startupMainV2Protocol()) {
        startupMainV2Protocol() = nullptr;
        finishFeed(startup);
        if (completeHandler) completeHandler();
        return;
    }
    if (completeHandler) waiting_.push_back(std::move(completeHandler));
    // One feed request at a time: a later caller is answered with it.
    if (state_ == RequestState::isLoading) return;
    state_ = RequestState::isLoading;
    std::weak_ptr<KOZMainV2ViewModel> weak = std::dynamic_pointer_cast<KOZMainV2ViewModel>(shared_from_this());
    KOZRequest::mainV2(lat, lng, isOutbound, [weak](const KOZRequestResult<KOZMainV2Protocol>& result) {
        auto self = weak.lock();
        if (!self) return;
        self->state_ = RequestState::loaded;
        auto waiting = std::move(self->waiting_);
        self->waiting_.clear();
        if (result && *result) self->finishFeed(*result);
        for (auto& done : waiting) done();
    });
}

void KOZMainV2ViewModel::finishFeed(const std::shared_ptr<KOZMainV2Protocol>& main) {
    updateData(*main);
    if (openRegistScorePopupHandler) {
        const auto reminders = main->reservationsForReviewReminder();
        openRegistScorePopupHandler(reminders && !reminders->empty() ? reminders->front() : nullptr);
    }
    Variant::Map userInfo{{"mainHomeData", Variant(std::dynamic_pointer_cast<Object>(main))}};
    NotificationCenter::defaultCenter().post(ext::NotificationName::mainHomeDataUpdated, nullptr, std::move(userInfo));
}

void KOZMainV2ViewModel::updateData(KOZMainV2Protocol& main) {
    namespace S = KOZMainV2Sections;
    main.setIsHaveHistory(isHaveHistory);
    dataSource_->removeAllSections();
    const auto& item = selectItemHandler;
    const KOZMainV3VerticalButtonsTableViewCellModel::Action vertical = [item](auto value) {
        if (item) item(std::make_shared<KOZMainV3VerticalButtonsTableViewCellModel::VerticalCase>(value));
    };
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
    std::stable_sort(sections.begin(), sections.end(),
                     [](const auto& a, const auto& b) { return a->sortOrder < b->sortOrder; });
    for (auto& section : sections) dataSource_->addSection(section);
    mainBanners = main.banners();
    popupBanner = main.popupBanners();
    setMainPopupBanner(popupBanner);
    if (auto table = tableView_.lock()) table->reloadData();
    std::weak_ptr<KOZMainV2ViewModel> weak = std::dynamic_pointer_cast<KOZMainV2ViewModel>(shared_from_this());
    DispatchQueue::main().async([weak] {
        if (auto self = weak.lock()) self->scrollToTop();
    });
}

void KOZMainV2ViewModel::scrollToTop() {
    if (!isScrollToTop) return;
    if (auto table = tableView_.lock())
        table->setContentOffset(CGPoint{0, -table->contentInset().top - statusBarHeight()}, false);
    isScrollToTop = false;
}

void KOZMainV2ViewModel::getNearby(double lat, double lng) {
    if (!isHaveHistory) return;
    Variant::Map parameter{{std::string(Param::ignore_wait_confirm), Variant(std::string("true"))}};
    Parameters::OfferList query(Parameters::OfferList::ListType(
        Parameters::OfferList::ListType::nearby{lat, lng, std::move(parameter)}));
    std::weak_ptr<KOZMainV2ViewModel> weak = std::dynamic_pointer_cast<KOZMainV2ViewModel>(shared_from_this());
    KOZRequest::offers::nearby(query.dictionary(), [weak](const KOZRequestResult<KOZOffersProtocol>& result) {
        // A failure is the request layer's to report; an empty answer is ours.
        if (!result) return;
        const auto offers = *result ? (*result)->offers() : std::vector<std::shared_ptr<KOZOfferLeastProtocol>>{};
        if (offers.empty()) {
            std::make_shared<KOZToast>(std::string(kNoNearbyOffers))->show();
            return;
        }
        if (auto self = weak.lock()) self->updateNearby(offers);
    });
}

void KOZMainV2ViewModel::updateNearby(std::vector<std::shared_ptr<KOZOfferLeastProtocol>> offers) {
    nearbyOffers_.reset();
    if (state_ != RequestState::loaded) {
        nearbyOffers_ = std::move(offers);
        return;
    }
    const auto& sections = dataSource_->sections();
    const int nearby = MainV2Section(MainV2Section::Case::nearby).rawValue();
    for (std::size_t index = 0; index < sections.size(); ++index) {
        if (sections[index]->sortOrder != nearby) continue;
        auto& section = sections[index];
        section->items = {std::make_shared<KOZMainV2NearbyOffersTableViewCellModel>(
                              std::move(offers), forward<KOZOfferLeastProtocol>(selectItemHandler),
                              showAllNearbyOffersHandler),
                          std::make_shared<KOZCommonSeparatorForBlockModel>()};
        if (auto table = tableView_.lock()) table->reloadSections({static_cast<int>(index)}, UITableViewRowAnimation::automatic);
        return;
    }
}
