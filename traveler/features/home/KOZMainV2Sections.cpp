#include "traveler/features/home/KOZMainV2Sections.h"

#include "traveler/auth/KOZLoginState.h"
#include "traveler/features/home/rows/KOZMainV2EventsTableViewCell.h"
#include "traveler/features/home/rows/KOZMainV2JoinTableViewCell.h"
#include "traveler/features/home/rows/KOZMainV2LocationsTableViewCell.h"
#include "traveler/features/home/rows/KOZMainV2NearbyOffersTableViewCell.h"
#include "traveler/features/home/rows/KOZMainV2OffersTableViewCell.h"
#include "traveler/features/home/rows/KOZMainV2PlayEventsTableViewCell.h"
#include "traveler/features/home/rows/KOZMainV2PopularLocationsTableViewCell.h"
#include "traveler/features/home/rows/KOZMainV2kozSelectsTableViewCell.h"
#include "traveler/features/home/rows/KOZMainV3RecentlyFlightTableViewCell.h"
#include "traveler/models/catalogue/KOZMainV2.h"
#include "traveler/models/catalogue/KOZOffer.h"
#include "traveler/models/common/KOZBanner.h"
#include "traveler/models/trips/KOZFlight.h"
#include "traveler/ui/cells/contract/TableViewDataSource.h"
#include "traveler/ui/cells/generic/KOZCommonSeparatorForBlockTableViewCell.h"

std::optional<MainV2Section> MainV2Section::fromRawValue(int raw) {
    if (raw < 0 || raw > static_cast<int>(Case::join)) return std::nullopt;
    return MainV2Section(static_cast<Case>(raw));
}

namespace KOZMainV2Sections {
namespace {

using Row = std::shared_ptr<TableViewCellModel>;

std::shared_ptr<TableViewSection> section(MainV2Section order, std::vector<Row> rows = {}) {
    return std::make_shared<TableViewSection>(order.rawValue(), std::move(rows));
}

// A row followed by the block separator.
std::shared_ptr<TableViewSection> separated(MainV2Section order, Row row) {
    return section(order, {std::move(row), std::make_shared<KOZCommonSeparatorForBlockModel>()});
}

}  // namespace

std::shared_ptr<TableViewSection> verticals(KOZMainV2Protocol&, KOZMainV3VerticalButtonsTableViewCellModel::Action action) {
    return separated(MainV2Section::Case::verticals,
                     std::make_shared<KOZMainV3VerticalButtonsTableViewCellModel>(std::move(action)));
}

std::shared_ptr<TableViewSection> popularCitiesSection(KOZMainV2Protocol& feed, Handler<KOZMainV2CityProtocol> selectHandler) {
    if (feed.isHaveHistory()) return section(MainV2Section::Case::popularCities);
    return section(MainV2Section::Case::popularCities,
                   {std::make_shared<KOZMainV2PopularLocationsTableViewCellModel>(feed.popularCities(),
                                                                                 std::move(selectHandler))});
}

std::shared_ptr<TableViewSection> recentFlightsSection(KOZMainV2Protocol& feed, Handler<KOZFlightProtocol> selectHandler) {
    const auto logs = feed.recentFlightsLogs();
    if (logs.empty()) return section(MainV2Section::Case::recentlyFlights);
    std::vector<std::shared_ptr<KOZFlightProtocol>> flights(logs.begin(), logs.end());
    return separated(MainV2Section::Case::recentlyFlights,
                     std::make_shared<KOZMainV3RecentlyFlightTableViewCellModel>(std::move(flights), true,
                                                                                std::move(selectHandler)));
}

std::shared_ptr<TableViewSection> recentLocationSection(KOZMainV2Protocol& feed,
                                                        Handler<KOZMainV2LocationProtocol> selectHandler) {
    auto locations = feed.recentLocations();
    if (!feed.isHaveHistory() || locations.empty()) return section(MainV2Section::Case::recentlyLocations);
    return separated(MainV2Section::Case::recentlyLocations,
                     std::make_shared<KOZMainV2LocationsTableViewCellModel>(std::move(locations), feed.externalHotel(),
                                                                           true, std::move(selectHandler)));
}

std::shared_ptr<TableViewSection> recentOffersSection(KOZMainV2Protocol& feed, Handler<KOZOfferLeastProtocol> selectHandler) {
    auto offers = feed.recentOffers();
    if (!feed.isHaveHistory() || offers.empty()) return section(MainV2Section::Case::recentlyOffers);
    return separated(MainV2Section::Case::recentlyOffers,
                     std::make_shared<KOZMainV2OffersTableViewCellModel>(std::move(offers), std::move(selectHandler)));
}

std::shared_ptr<TableViewSection> nearbyOffersSection(
    KOZMainV2Protocol& feed, const std::optional<std::vector<std::shared_ptr<KOZOfferLeastProtocol>>>& offers,
    bool isAgreeGetAuthorizationLocation, Handler<KOZOfferLeastProtocol> selectHandler,
    std::function<void()> moreButtonHandler) {
    if (offers) feed.setNearbyOffers(*offers);
    if (!feed.isHaveHistory() || !feed.isTravelingAbroad()) return section(MainV2Section::Case::nearby);
    if (!isAgreeGetAuthorizationLocation)
        return separated(MainV2Section::Case::nearby, std::make_shared<KOZMainV2NearbyForNotAgreeTableViewCellModel>());
    auto nearby = feed.nearbyOffers();
    if (nearby.empty()) return section(MainV2Section::Case::nearby);
    return separated(MainV2Section::Case::nearby,
                     std::make_shared<KOZMainV2NearbyOffersTableViewCellModel>(
                         std::move(nearby), std::move(selectHandler), std::move(moreButtonHandler)));
}

std::shared_ptr<TableViewSection> kozSelectsSection(KOZMainV2Protocol& feed, Handler<KOZBannerProtocol> selectHandler) {
    auto boxes = feed.themeBoxes();
    if (!feed.isHaveHistory() || boxes.empty()) return section(MainV2Section::Case::kozSelects);
    return separated(MainV2Section::Case::kozSelects,
                     std::make_shared<KOZMainV2kozSelectsTableViewCellModel>(std::move(boxes), std::move(selectHandler)));
}

std::shared_ptr<TableViewSection> cfEventsSection(KOZMainV2Protocol& feed, Handler<KOZBannerProtocol> selectHandler) {
    const auto videos = feed.cfVod();
    if (videos.empty()) return section(MainV2Section::Case::events);
    return separated(MainV2Section::Case::events,
                     std::make_shared<KOZMainV2PlayEventsTableViewCellModel>(videos.front(), std::move(selectHandler)));
}

std::shared_ptr<TableViewSection> eventsSection(KOZMainV2Protocol& feed, Handler<KOZBannerProtocol> selectHandler) {
    auto events = feed.events();
    if (!feed.isHaveHistory() || events.empty()) return section(MainV2Section::Case::events);
    auto row = std::make_shared<KOZMainV2EventsTableViewCellModel>(std::move(events), std::move(selectHandler));
    if (isLogin()) return separated(MainV2Section::Case::events, row);
    return section(MainV2Section::Case::events, {row});
}

std::shared_ptr<TableViewSection> loginOrJoinSection(KOZMainV2Protocol& feed) {
    if (isLogin() || feed.isHaveHistory()) return section(MainV2Section::Case::join);
    return section(MainV2Section::Case::events, {std::make_shared<KOZMainV2JoinTableViewCellModel>()});
}

}  // namespace KOZMainV2Sections
