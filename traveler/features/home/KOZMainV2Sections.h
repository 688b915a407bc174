#pragma once

#include "traveler/features/home/rows/KOZMainV3VerticalButtonsTableViewCell.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class KOZBannerProtocol;
class KOZFlightProtocol;
class KOZMainV2CityProtocol;
class KOZMainV2LocationProtocol;
class KOZMainV2Protocol;
class KOZOfferLeastProtocol;
class TableViewSection;

// The home sections' sort orders.
class MainV2Section {
public:
    enum class Case : std::uint8_t {
        verticals, reservationCityOffers, insuranceBanner, popularCities, nearby, recentlyFlights,
        recentlyOffers, recentlyLocations, kozSelects, events, join
    };
    constexpr MainV2Section(Case value) : value_(value) {}
    constexpr int rawValue() const { return static_cast<int>(value_); }
    static std::optional<MainV2Section> fromRawValue(int raw);
    constexpr Case value() const { return value_; }
    friend constexpr bool operator==(MainV2Section, MainV2Section) = default;

private:
    Case value_;
};

// The section builders of the home feed: each turns one feed, with the
// handlers and flags the home view model passes, into one section of its
// sort order, empty when its condition does not hold. They keep no state
// and post nothing. Main thread only.
namespace KOZMainV2Sections {

template <class T>
using Handler = std::function<void(std::shared_ptr<T>)>;

std::shared_ptr<TableViewSection> verticals(KOZMainV2Protocol& feed,
                                            KOZMainV3VerticalButtonsTableViewCellModel::Action action = nullptr);
std::shared_ptr<TableViewSection> popularCitiesSection(KOZMainV2Protocol& feed,
                                                       Handler<KOZMainV2CityProtocol> selectHandler = nullptr);
std::shared_ptr<TableViewSection> recentFlightsSection(KOZMainV2Protocol& feed,
                                                       Handler<KOZFlightProtocol> selectHandler = nullptr);
std::shared_ptr<TableViewSection> recentLocationSection(KOZMainV2Protocol& feed,
                                                        Handler<KOZMainV2LocationProtocol> selectHandler = nullptr);
std::shared_ptr<TableViewSection> recentOffersSection(KOZMainV2Protocol& feed,
                                                      Handler<KOZOfferLeastProtocol> selectHandler = nullptr);
// Given `offers` replace the feed's nearby offers first.
std::shared_ptr<TableViewSection> nearbyOffersSection(
    KOZMainV2Protocol& feed, const std::optional<std::vector<std::shared_ptr<KOZOfferLeastProtocol>>>& offers = std::nullopt,
    bool isAgreeGetAuthorizationLocation = false, Handler<KOZOfferLeastProtocol> selectHandler = nullptr,
    std::function<void()> moreButtonHandler = nullptr);
std::shared_ptr<TableViewSection> kozSelectsSection(KOZMainV2Protocol& feed,
                                                    Handler<KOZBannerProtocol> selectHandler = nullptr);
std::shared_ptr<TableViewSection> cfEventsSection(KOZMainV2Protocol& feed,
                                                  Handler<KOZBannerProtocol> selectHandler = nullptr);
std::shared_ptr<TableViewSection> eventsSection(KOZMainV2Protocol& feed, Handler<KOZBannerProtocol> selectHandler = nullptr);
std::shared_ptr<TableViewSection> loginOrJoinSection(KOZMainV2Protocol& feed);

}  // namespace KOZMainV2Sections
