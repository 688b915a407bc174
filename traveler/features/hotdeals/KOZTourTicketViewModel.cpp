#include "traveler/features/hotdeals/KOZTourTicketViewModel.h"

#include "platform/foundation/runtime/RunLoop.h"
#include "platform/foundation/url/URL.h"
#include "platform/ui/lists/UITableView.h"
#include "traveler/analytics/statistics/KOZStatistics.h"
#include "traveler/config/vocabulary/Constants.h"
#include "traveler/models/catalogue/KOZBannerInOffers.h"
#include "traveler/models/catalogue/KOZExperience.h"
#include "traveler/models/catalogue/KOZMainV2.h"
#include "traveler/models/catalogue/KOZOffer.h"
#include "traveler/models/common/KOZTheme.h"
#include "traveler/navigator/Navigator.h"
#include "traveler/request/core/KOZNetManager.h"
#include "traveler/request/endpoints/KOZRequestCatalogue.h"
#include "traveler/ui/cells/contract/TableViewDataSource.h"
#include "traveler/ui/cells/hotdeals/KOZHeaderTitleTableViewCell.h"
#include "traveler/ui/cells/hotdeals/KOZHotdealBannerTableViewCell.h"
#include "traveler/ui/cells/hotdeals/KOZThemeListTableViewCell.h"
#include "traveler/ui/cells/hotdeals/KOZTourTicketPopularCityCollectionViewTableViewCell.h"
#include "traveler/ui/cells/hotdeals/KOZTourTicketRows.h"
#include "traveler/ui/cells/offer/KOZCountryCityOfferTableViewCellModel.h"
#include "traveler/features/hotdeals/KOZBannerLinks.h"
#include "traveler/features/hotdeals/KOZTourTicketLoaderTableViewCell.h"

namespace {

// The popular cities' title sits closer to the cover than a plain row's.
constexpr float kPopularCitiesTop = 22.5f;

void openTourTicketBanner(const std::shared_ptr<KOZBannerInOffersProtocol>& banner) {
    if (banner) (void)openBannerLink(banner->link());
}

}  // namespace

std::shared_ptr<KOZTourTicketViewModel> KOZTourTicketViewModel::make(const KOZTourTicketViewParam&,
                                                                     const std::shared_ptr<UITableView>& tableView) {
    return KOZBaseViewModel::make<KOZTourTicketViewModel>(tableView);
}

void KOZTourTicketViewModel::setupDataSource() {
    dataSource->removeAllSections();
    for (auto each : allSections) dataSource->addSection(static_cast<int>(each));
}

void KOZTourTicketViewModel::updateNewValue() {
    for (const auto& each : dataSource->sections()) each->removeAll();
    dataSource->reloadData();
}

void KOZTourTicketViewModel::addLoaderCell() {
    if (auto header = dataSource->section(static_cast<int>(Section::header)))
        header->append(std::make_shared<KOZTourTicketLoaderTableViewCellModel>());
    dataSource->reloadData();
}

void KOZTourTicketViewModel::requestExperiences(bool scrollToTop) {
    setState(RequestState::isLoading);
    if (scrollToTop) {
        std::weak_ptr<KOZTourTicketViewModel> weak =
            std::static_pointer_cast<KOZTourTicketViewModel>(shared_from_this());
        DispatchQueue::main().async([weak] {
            auto self = weak.lock();
            auto table = self ? self->dataSource->tableView() : nullptr;
            if (table) table->scrollRectToVisible(CGRect{}, false);
        });
    }
    KOZStatistics::event(KOZStatistics::event::home{KOZStatistics::event::Home::Case::tourTicket}).post();
    const auto number = ++requestNumber_;
    std::weak_ptr<KOZTourTicketViewModel> weak = std::static_pointer_cast<KOZTourTicketViewModel>(shared_from_this());
    KOZRequest::Experiences::get(std::nullopt, std::nullopt,
                                 [weak, number](const KOZRequestResult<KOZExperienceProtocol>& result) {
                                     auto self = weak.lock();
                                     if (!self || number != self->requestNumber_) return;
                                     self->processExperiences(result);
                                 });
}

void KOZTourTicketViewModel::processExperiences(const KOZRequestResult<KOZExperienceProtocol>& result) {
    setupDataSource();
    home_ = result ? *result : nullptr;
    // A failure and an answer without a home both leave an empty table with
    // no cover, and end the loading.
    if (!home_) {
        if (!result) KOZNetManager::showErrorAlertIfNeeded(result.error());
        if (updateCover) updateCover(nullptr);
        setState(RequestState::loaded);
        dataSource->reloadData();
        return;
    }
    if (updateCover) updateCover(std::dynamic_pointer_cast<KOZMainCover>(home_->mainCover()));
    addRows(*home_);
    setState(RequestState::loaded);
    dataSource->reloadData();
}

void KOZTourTicketViewModel::addRows(const KOZExperienceProtocol& home) {
    auto header = dataSource->section(static_cast<int>(Section::header));
    auto contents = dataSource->section(static_cast<int>(Section::contents));
    std::weak_ptr<KOZTourTicketViewModel> weak = std::static_pointer_cast<KOZTourTicketViewModel>(shared_from_this());
    if (const auto cities = home.popularCities(); !cities.empty()) {
        header->append(std::make_shared<KOZTourTicketPopularCityCollectionViewTableViewCellModel>(
            cities, kPopularCitiesTop, [weak](const std::shared_ptr<KOZMainV2CityProtocol>& city) {
                auto self = weak.lock();
                if (self && self->pushOfferlistHandler) self->pushOfferlistHandler(city);
            }));
    }
    if (const auto banners = home.eventsBanners(); banners && !banners->empty())
        header->append(std::make_shared<KOZHotdealBannerTableViewCellModel>(*banners, false, openTourTicketBanner));
    for (const auto& group : home.experiences().value_or(std::vector<std::shared_ptr<KOZOffersGroupProtocol>>{})) {
        if (!group) continue;
        contents->append(std::make_shared<KOZHeaderTitleTableViewCellModel>(group->title(), 32, 12));
        for (const auto& offer : group->offers()) {
            auto record = std::dynamic_pointer_cast<KOZOffer>(offer);
            if (!record) continue;
            contents->append(std::make_shared<KOZCountryCityOfferTableViewCellModel>(
                OfferList::OfferAttributes(record), KOZCountryCityOfferTableViewCellModel::ViewType::offerList(true),
                nullptr));
        }
    }
    const auto featured = home.experienceFeaturedThemes();
    const auto travel = home.mainThemes();
    if (!featured.empty() || !travel.empty())
        contents->append(std::make_shared<KOZHeaderTitleTableViewCellModel>("테마여행", 32, 12));
    for (const auto& theme : featured) contents->append(std::make_shared<KOZThemeListTableViewCellModel>(theme));
    for (const auto& theme : travel) contents->append(std::make_shared<KOZThemeListTableViewCellModel>(theme));
    if (!travel.empty()) {
        contents->append(std::make_shared<KOZMoreButtonTableViewCellModel>("테마 더보기", [weak] {
            auto self = weak.lock();
            if (self && self->pushMoreThemeHandler) self->pushMoreThemeHandler();
        }));
    }
}

void KOZTourTicketViewModel::didSelectRow(const IndexPath& indexPath) {
    const auto item = dataSource->item(indexPath);
    if (auto offerRow = std::dynamic_pointer_cast<KOZCountryCityOfferTableViewCellModel>(item)) {
        if (pushOfferDetailHandler && offerRow->attributes.offer) pushOfferDetailHandler(offerRow->attributes.offer);
    } else if (auto themeRow = std::dynamic_pointer_cast<KOZThemeListTableViewCellModel>(item)) {
        if (themeSelectHandler && themeRow->theme) themeSelectHandler(themeRow->theme);
    }
}
