/*
 * Turns analytics choices into their fixed texts and hands finished events and clicks to
 * KOZStatisticsManager. The description() methods share one helper that uses the position of the
 * held case as an index into a table, so each table must follow the order of its variant in the
 * header. The special members of event and click are defined here once, which spares the files
 * that build and post values from generating them.
 */
#include "traveler/analytics/statistics/KOZStatistics.h"

namespace KOZStatistics {

namespace {
template <std::size_t N, class... T>
std::string_view describe(const std::variant<T...>& value, const std::array<std::string_view, N>& texts) {
    // Both counts are deduced from the arguments, so a case added without a text stops the build.
    // Order is not checked: swapping two cases in a variant still compiles and swaps their texts.
    static_assert(sizeof...(T) == N);
    // The views point at string literals, so the result outlives the temporary table. The variant
    // must hold a case, since a valueless one has no position in the table.
    return texts[value.index()];
}
}  // namespace

std::string_view event::WishListType::description() const {
    return describe(value, std::array<std::string_view, 2>{"main", "city"});
}

std::string_view event::OfferListType::description() const {
    // theme is index 2 and gives "Theme", while themes is index 5 and gives "Themes".
    return describe(value, std::array<std::string_view, 6>{"Offer", "NearBy", "Theme", "filterOffers", "Wishlist",
                                                           "Themes"});
}

std::string_view click::MainType::description() const {
    return describe(value, std::array<std::string_view, 13>{
                               "af_main_cover", "af_banner_main", "af_recent_viewed", "af_hotel_city",
                               "af_hotel_main", "af_banner_event", "af_recommendation_guide", "af_theme",
                               "af_recommendation_city", "af_recommendation_city_offer", "af_my_trip_city",
                               "af_my_trip_offer", "af_my_trip_hotel"});
}

std::string_view click::MainTypeV2::description() const {
    return describe(value, std::array<std::string_view, 11>{"af_main_cover", "af_banner_main", "af_recommendation_city",
                                                            "af_recent_viewed", "", "", "af_recent_flight_schedule",
                                                            "", "af_banner_event", "", ""});
}

std::string_view click::OfferListViewType::description() const {
    return describe(value, std::array<std::string_view, 9>{
                               "af_banner_list", "af_calendar_filter_submit", "af_list_filter_submit",
                               "af_list_ordering", "af_category", "af_calendar_filter", "af_list_filter",
                               "af_category_more", "af_instant_box_top"});
}

std::string_view click::OfferDetailType::description() const {
    return describe(value, std::array<std::string_view, 5>{"af_banner_offer", "af_guide_profile_click", "af_messenger",
                                                           "af_reservation", "click_offer"});
}

std::int64_t click::OfferDetailType::id() const {
    // The lambda is instantiated for every case, so each needs an id of the same type or the visit
    // does not compile.
    return std::visit([](const auto& c) { return c.id; }, value);
}

event::event(const event& other) = default;
event::event(event&& other) noexcept(std::is_nothrow_move_constructible_v<Value>) = default;
event& event::operator=(const event& other) = default;
event& event::operator=(event&& other) noexcept(std::is_nothrow_move_assignable_v<Value>) = default;
event::~event() = default;

click::click(const click& other) = default;
click::click(click&& other) noexcept(std::is_nothrow_move_constructible_v<Value>) = default;
click& click::operator=(const click& other) = default;
click& click::operator=(click&& other) noexcept(std::is_nothrow_move_assignable_v<Value>) = default;
click::~click() = default;

void event::post() const { KOZStatisticsManager::post(*this); }

void click::post() const { KOZStatisticsManager::post(*this); }

}  // namespace KOZStatistics
