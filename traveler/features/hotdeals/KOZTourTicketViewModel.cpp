#include "traveler/features/hotdeals/KOZTourTicketViewModel.h"

#include "platform/foundation/runtime/RunLoop.h"
#include "platform/sdk/Tallyra.h"
#include "platform/ui/lists/UITableView.h"
#include "platform/ui/views/UIWindow.h"
#include "traveler/analytics/screens/KOZStatistics2.h"
#include "traveler/analytics/screens/KOZStatistics2Builders.h"
#include "traveler/analytics/screens/StatPropertyValue.h"
#include "traveler/analytics/statistics/KOZStatistics.h"
#include "traveler/config/settings/KOZGlobals.h"
#include "traveler/extensions/foundation/KOZLog.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/KOZScreen.h"
#include "traveler/navigator/KOZBannerLinks.h"
#include "traveler/features/hotdeals/KOZTourTicketLoaderTableViewCell.h"
#include "traveler/models/catalogue/KOZBannerInOffers.h"
#include "traveler/models/catalogue/KOZClassification.h"
#include "traveler/models/catalogue/KOZExperience.h"
#include "traveler/models/catalogue/KOZMainV2.h"
#include "traveler/models/catalogue/KOZOffer.h"
#include "traveler/models/common/KOZTheme.h"
#include "traveler/request/core/KOZNetManager.h"
#include "traveler/request/endpoints/KOZRequestCatalogue.h"
#include "traveler/ui/base/KOZSeparatorTableViewCell.h"
#include "traveler/ui/cells/carousel/KOZCountryCityThemeCellViewModel.h"
#include "traveler/ui/cells/carousel/KOZSmallCardCarousels.h"
#include "traveler/ui/cells/contract/TableViewDataSource.h"
#include "traveler/ui/cells/generic/KOZCardHeaderTableViewCell.h"
#include "traveler/ui/cells/hotdeals/KOZTourTicketPopularCityCollectionViewTableViewCell.h"
#include "traveler/ui/cells/hotdeals/KOZTourTicketRows.h"

namespace {

// The popular cities sit closer to the cover than a card header would.
constexpr float kTourTicketCitiesTop = 22.5f;
constexpr float kTourTicketBannersTop = 31.5f;

std::string_view tourTicketScreen() { return KOZStatistics2::Screen::tourticket_main.identifier(); }

// What the analytics say of an offer card: its id, category code ("" without
// one) and type.
struct TourTicketOfferFacts {
    std::int64_t id = 0;
    std::string category;
    std::string type;
};

TourTicketOfferFacts tourTicketOfferFacts(const KOZOfferLeastProtocol& offer) {
    TourTicketOfferFacts facts;
    facts.id = offer.ID();
    const auto info = offer.categoryInfo();
    facts.category = info ? info->code() : std::string();
    facts.type = offer.type();
    return facts;
}

void postTourTicketSelectOffer(const std::string& section, const KOZOfferLeastProtocol& offer) {
    const auto facts = tourTicketOfferFacts(offer);
    KOZStatistics2::Event::make.select_offer(tourTicketScreen(), section, facts.id, facts.category, facts.type).post();
}

// Only an added wish is told, after the debug line that names the block.
void postTourTicketWish(const char* logLine, const std::string& section,
                        const std::shared_ptr<KOZOfferLeastProtocol>& offer, bool wished) {
    if (!wished || !offer) return;
    KOZLog(logLine);
    const auto facts = tourTicketOfferFacts(*offer);
    KOZStatistics2::Event::make
        .add_to_wishlist(tourTicketScreen(), section, std::nullopt, facts.id, facts.category, facts.type)
        .post();
}

void openTourTicketBanner(const std::shared_ptr<KOZBannerInOffersProtocol>& banner) {
    if (!banner || banner->link().empty()) return;
    KOZStatistics2::Event::make.click_banner(tourTicketScreen(), StatPropertyValue::main, banner->ID()).post();
    KOZStatistics::event(KOZStatistics::event::clickBanner{std::string(QxChannel::TOURTICKET_MAIN), banner->ID()}).post();
    (void)openBannerLink(banner->link());
}

}  // namespace

std::optional<KOZTourTicketViewModel::Section> KOZTourTicketViewModel::section(int rawValue) {
    for (auto each : allSections)
        if (static_cast<int>(each) == rawValue) return each;
    return std::nullopt;
}

std::shared_ptr<KOZTourTicketViewModel> KOZTourTicketViewModel::make(const KOZTourTicketViewParam&,
                                                                     const std::shared_ptr<UITableView>& tableView) {
    return KOZBaseViewModel::make<KOZTourTicketViewModel>(tableView);
}

std::weak_ptr<KOZTourTicketViewModel> KOZTourTicketViewModel::weakSelf() {
    return std::static_pointer_cast<KOZTourTicketViewModel>(shared_from_this());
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
        auto self = std::static_pointer_cast<KOZTourTicketViewModel>(shared_from_this());
        DispatchQueue::main().async([self] {
            if (auto table = self->dataSource->tableView()) table->scrollRectToVisible(CGRect{}, false);
        });
    }
    KOZStatistics::event(KOZStatistics::event::home{KOZStatistics::event::Home::Case::tourTicket}).post();
    const auto number = ++requestNumber_;
    auto weak = weakSelf();
    KOZRequest::Experiences::get(std::nullopt, std::nullopt,
                                 [weak, number](const KOZRequestResult<KOZExperienceProtocol>& result) {
                                     auto self = weak.lock();
                                     if (!self || number != self->requestNumber_) return;
                                     self->processExperiencesResult(result);
                                 });
}

void KOZTourTicketViewModel::processExperiencesResult(const KOZRequestResult<KOZExperienceProtocol>& result) {
    setupDataSource();
    experience = result ? *result : nullptr;
    loadFailure_ = result ? std::nullopt : std::optional<KOZErrorData>(result.error());
    // A failure and an answer without a home both leave an empty table with
    // no cover, and both end the loading.
    if (!experience) {
        if (!result) KOZNetManager::showErrorAlertIfNeeded(result.error());
        if (updateCover) updateCover(nullptr);
        dataSource->reloadData();
        endLoading();
        return;
    }
    if (updateCover) updateCover(std::dynamic_pointer_cast<KOZMainCover>(experience->mainCover()));
    addPopularCity();
    addBanner();
    addExperiences();
    addExperienceFeaturedThemes();
    addThemeTravel();
    dataSource->reloadData();
    endLoading();
}

void KOZTourTicketViewModel::endLoading() {
    setState(RequestState::loaded);
    dataSource->reloadData();
}

float KOZTourTicketViewModel::cellTopMarginInContents() const {
    const auto contents = dataSource->section(static_cast<int>(Section::contents));
    if (!contents || contents->items.empty()) return 22.0f;
    const auto& last = contents->items.back();
    if (std::dynamic_pointer_cast<KOZTourTicketPopularCityCollectionViewTableViewCellModel>(last) ||
        std::dynamic_pointer_cast<KOZPagingDotIndicatorTableViewCellModel>(last))
        return 32.0f;
    return 25.0f;
}

void KOZTourTicketViewModel::addPopularCity() {
    if (!experience) return;
    const auto cities = experience->popularCities();
    if (cities.empty()) return;
    auto weak = weakSelf();
    dataSource->section(static_cast<int>(Section::contents))
        ->append(std::make_shared<KOZTourTicketPopularCityCollectionViewTableViewCellModel>(
            cities, kTourTicketCitiesTop, [weak](const std::shared_ptr<KOZMainV2CityProtocol>& city) {
                if (!city) return;
                KOZStatistics::event(
                    KOZStatistics::event::clickPopularCity{std::string(QxChannel::TOURTICKET_MAIN), city->keyName()})
                    .post();
                KOZStatistics2::Event::make
                    .select_region(tourTicketScreen(), StatPropertyValue::popular_region, city->countryKeyName(),
                                   city->keyName())
                    .post();
                auto self = weak.lock();
                if (self && self->pushOfferlistHandler) self->pushOfferlistHandler(city);
            }));
    dataSource->reloadData();
}

void KOZTourTicketViewModel::addBanner() {
    if (!experience) return;
    const auto banners = experience->eventsBanners();
    if (!banners || banners->empty()) return;
    dataSource->section(static_cast<int>(Section::contents))
        ->append(std::make_shared<KOZPagingDotIndicatorTableViewCellModel>(*banners, kTourTicketBannersTop,
                                                                           openTourTicketBanner));
    dataSource->reloadData();
}

std::shared_ptr<KOZSmallOffersType1CollectionViewCellModel> KOZTourTicketViewModel::offerCarousel(
    std::vector<std::shared_ptr<KOZOfferProtocol>> offers, const std::string& section, CGFloat bottomMargin,
    std::shared_ptr<KOZSeparatorView> separator, const char* wishLogLine) {
    auto weak = weakSelf();
    return std::make_shared<KOZSmallOffersType1CollectionViewCellModel>(
        std::move(offers), KOZSmallOffersType1CollectionViewCellModel::SubtitleType::category,
        UIEdgeInsets{0, 0, bottomMargin, 0}, false, std::move(separator),
        [weak, section](const std::shared_ptr<KOZOfferProtocol>& offer) {
            if (!offer) return;
            postTourTicketSelectOffer(section, *offer);
            auto self = weak.lock();
            if (self && self->pushOfferDetailHandler) self->pushOfferDetailHandler(offer);
        },
        [section, wishLogLine](const std::shared_ptr<KOZOfferLeastProtocol>& offer, bool wished) {
            postTourTicketWish(wishLogLine, section, offer, wished);
        });
}

void KOZTourTicketViewModel::addExperiences() {
    if (!experience) return;
    const auto groups = experience->experiences();
    if (!groups || groups->empty()) return;
    auto contents = dataSource->section(static_cast<int>(Section::contents));
    for (const auto& group : *groups) {
        if (!group) continue;
        const std::string title = group->title();
        contents->append(std::make_shared<KOZCardHeaderTableViewCellModel>(cellTopMarginInContents(), title));
        auto separator = std::make_shared<KOZSeparatorView>(CGRect{16, 0, SCREEN_WIDTH() - 32, 1.0 / UIWindow::screenScale()},
                                                            ColorName::gray200.color(), true);
        contents->append(offerCarousel(group->offers(), title, 10, separator, "KOZStatisticsData test log 888"));
    }
    dataSource->reloadData();
}

void KOZTourTicketViewModel::addExperienceFeaturedThemes() {
    if (!experience) return;
    auto contents = dataSource->section(static_cast<int>(Section::contents));
    auto weak = weakSelf();
    for (const auto& theme : experience->experienceFeaturedThemes()) {
        if (!theme) continue;
        // A theme shows only full offers, and only when it has some.
        KOZSmallOffersType1CollectionViewCellModel::Offers offers;
        bool allFull = true;
        for (const auto& each : theme->offers()) {
            auto full = std::dynamic_pointer_cast<KOZOfferProtocol>(each);
            if (!full) {
                allFull = false;
                break;
            }
            offers.push_back(std::move(full));
        }
        if (!allFull || offers.empty()) continue;
        const std::string title = theme->title();
        contents->append(std::make_shared<KOZCardHeaderTableViewCellModel>(cellTopMarginInContents(), title,
                                                                           theme->subTitle().value_or("")));
        contents->append(offerCarousel(offers, title, 5, nullptr, "KOZStatisticsData test log 999"));
        contents->append(std::make_shared<KOZMoreButtonTableViewCellModel>(
            "더 보기", 40, UIEdgeInsets{0, 16, 24, 16}, [weak, theme, title] {
                KOZStatistics2::Event::make.click_more(tourTicketScreen(), title).post();
                auto self = weak.lock();
                if (self && self->themeSelectHandler) self->themeSelectHandler(theme);
            }));
    }
    dataSource->reloadData();
}

void KOZTourTicketViewModel::addThemeTravel() {
    if (!experience) return;
    const auto themes = experience->mainThemes();
    if (themes.empty()) return;
    auto contents = dataSource->section(static_cast<int>(Section::contents));
    auto weak = weakSelf();
    contents->append(std::make_shared<KOZCardHeaderTableViewCellModel>(
        cellTopMarginInContents(), "테마 여행", "", std::optional<std::string>("테마 더 보기"), 0, [weak] {
            // The analytics value is spelled "theme_tirp" here, as the reports expect.
            KOZStatistics2::Event::make.click_moretheme(tourTicketScreen(), StatPropertyValue::theme_tirp).post();
            auto self = weak.lock();
            if (self && self->pushMoreThemeHandler) self->pushMoreThemeHandler();
        }));
    contents->append(std::make_shared<KOZCountryCityThemeCellViewModel>(
        themes, [weak](const std::shared_ptr<KOZThemeProtocol>& theme) {
            if (!theme) return;
            KOZStatistics2::Event::make.select_theme(tourTicketScreen(), StatPropertyValue::theme_trip, theme->ID())
                .post();
            auto self = weak.lock();
            if (self && self->themeSelectHandler) self->themeSelectHandler(theme);
        }));
    dataSource->reloadData();
}
