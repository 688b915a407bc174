/*
 * Supplies a fixed vocabulary of value texts as compile-time string views, with no functions and
 * no mutable state. A caller refers to a constant by name, so a name that is not declared here
 * fails to compile, where a mistyped literal would be sent unnoticed. The views point at string
 * literals, which live as long as the program, so they can be copied and stored without owning
 * anything. Because each text equals its member name and member names are unique, no two constants
 * carry the same text.
 */
#pragma once

#include <string_view>

// The fixed parameter values that screens hand to the analytics builders as
// names of sections, banners, buttons, popups, navigation entries, sign-up
// methods, filters and search kinds. Each constant's text is its own name,
// irregular forms included ("county_card" beside "country_card",
// "theme_tirp" beside "theme_trip", "recommand_trip"). Values are only
// ever passed as arguments, never used as keys. Compile-time constants.
struct StatPropertyValue {
    // A static constexpr member is implicitly inline since C++17, so the header can be included in
    // many translation units without a separate definition. The view also stores its length, 11
    // here, so readers need not scan for a terminator. Both points hold for the rest of the
    // struct.
    static constexpr std::string_view pushsetting = "pushsetting";
    static constexpr std::string_view later = "later";
    static constexpr std::string_view get_benefits = "get_benefits";
    static constexpr std::string_view layer = "layer";
    // The name main is reserved only at global scope, so it is legal as a class member and is
    // reached as StatPropertyValue::main.
    static constexpr std::string_view main = "main";
    static constexpr std::string_view vertical = "vertical";
    static constexpr std::string_view recent_flight = "recent_flight";
    static constexpr std::string_view recent_offer = "recent_offer";
    static constexpr std::string_view recent_region = "recent_region";
    static constexpr std::string_view county_card = "county_card";
    static constexpr std::string_view invites = "invites";
    static constexpr std::string_view rentercar = "rentercar";
    static constexpr std::string_view theme = "theme";
    static constexpr std::string_view checklist = "checklist";
    static constexpr std::string_view video = "video";
    static constexpr std::string_view event = "event";
    static constexpr std::string_view wishlist = "wishlist";
    static constexpr std::string_view with_tour = "with_tour";
    static constexpr std::string_view delete_all = "delete_all";
    static constexpr std::string_view similar_tour = "similar_tour";
    static constexpr std::string_view flight_reservation = "flight_reservation";
    static constexpr std::string_view trip_review = "trip_review";
    static constexpr std::string_view cs = "cs";
    static constexpr std::string_view mytrip_detail = "mytrip_detail";
    static constexpr std::string_view facebook = "facebook";
    static constexpr std::string_view naver = "naver";
    static constexpr std::string_view email = "email";
    static constexpr std::string_view notification = "notification";
    // A separate value from pushsetting above. Texts are told apart by exact spelling, so swapping
    // one constant for the other changes what is reported.
    static constexpr std::string_view notification_setting = "notification_setting";
    static constexpr std::string_view confirm = "confirm";
    static constexpr std::string_view reservation = "reservation";
    static constexpr std::string_view app_push = "app_push";
    static constexpr std::string_view schedule = "schedule";
    static constexpr std::string_view filter = "filter";
    static constexpr std::string_view order = "order";
    static constexpr std::string_view region = "region";
    static constexpr std::string_view trip_goods = "trip_goods";
    static constexpr std::string_view search_icon = "search_icon";
    static constexpr std::string_view search = "search";
    static constexpr std::string_view popular_region = "popular_region";
    static constexpr std::string_view popular_guidetour = "popular_guidetour";
    static constexpr std::string_view popular_ticket = "popular_ticket";
    static constexpr std::string_view popular_activity = "popular_activity";
    static constexpr std::string_view theme_trip = "theme_trip";
    static constexpr std::string_view hotel_main = "hotel_main";
    static constexpr std::string_view popular_hotel = "popular_hotel";
    static constexpr std::string_view lodge_main = "lodge_main";
    static constexpr std::string_view region_navigation = "region_navigation";
    static constexpr std::string_view popular_lodge = "popular_lodge";
    static constexpr std::string_view list = "list";
    static constexpr std::string_view lodge_list = "lodge_list";
    static constexpr std::string_view hotdeal_navigation = "hotdeal_navigation";
    static constexpr std::string_view hotdeal_main = "hotdeal_main";
    static constexpr std::string_view city_popular_trip = "city_popular_trip";
    static constexpr std::string_view hotel_reservation = "hotel_reservation";
    static constexpr std::string_view kozuna_guide = "kozuna_guide";
    static constexpr std::string_view tourlist = "tourlist";
    static constexpr std::string_view recommand_trip = "recommand_trip";
    static constexpr std::string_view landmark = "landmark";
    // The best_ and popular_ families share only the endings guidetour, ticket and activity. Snap,
    // restaurant, entertainment and utility exist only under best_, and region, hotel and lodge
    // only under popular_, so a name cannot be formed by swapping the prefix.
    static constexpr std::string_view best_guidetour = "best_guidetour";
    static constexpr std::string_view best_ticket = "best_ticket";
    static constexpr std::string_view best_activity = "best_activity";
    static constexpr std::string_view best_snap = "best_snap";
    static constexpr std::string_view best_restaurant = "best_restaurant";
    static constexpr std::string_view best_entertainment = "best_entertainment";
    static constexpr std::string_view best_utility = "best_utility";
    static constexpr std::string_view airtel = "airtel";
    static constexpr std::string_view landmark_list = "landmark_list";
    static constexpr std::string_view total = "total";
    static constexpr std::string_view offer_detail = "offer_detail";
    static constexpr std::string_view with_offer = "with_offer";
    // Renaming such a constant leaves the sent text as it was, while editing the literal starts a
    // new value and separates it from data already collected under the old one.
    static constexpr std::string_view recommand_hotel = "recommand_hotel";
    static constexpr std::string_view price_confirm = "price_confirm";
    static constexpr std::string_view hotel = "hotel";
    static constexpr std::string_view theme_list = "theme_list";
    static constexpr std::string_view tour_ticket = "tour_ticket";
    static constexpr std::string_view flight = "flight";
    static constexpr std::string_view accommodation = "accommodation";
    static constexpr std::string_view hotdeal = "hotdeal";
    static constexpr std::string_view country_card = "country_card";
    static constexpr std::string_view city_card = "city_card";
    // Holds the same two words as hotel_reservation in the opposite order, and is a different
    // value. Check which of the two a screen passes before replacing either.
    static constexpr std::string_view reservation_hotel = "reservation_hotel";
    static constexpr std::string_view more_trip = "more_trip";
    static constexpr std::string_view search_hotel = "search_hotel";
    static constexpr std::string_view save = "save";
    static constexpr std::string_view recent = "recent";
    static constexpr std::string_view recommand = "recommand";
    static constexpr std::string_view search_box = "search_box";
    static constexpr std::string_view more_hotel = "more_hotel";
    static constexpr std::string_view show_detail = "show_detail";
    static constexpr std::string_view close = "close";
    // Passing this sends the words "price_amount", not a number. Likewise price_currency_code
    // below is a label and holds no currency code.
    static constexpr std::string_view price_amount = "price_amount";
    static constexpr std::string_view price_currency_code = "price_currency_code";
    static constexpr std::string_view home = "home";
    static constexpr std::string_view theme_tirp = "theme_tirp";
    // Position in the struct carries no meaning, since C++ has no built-in loop over static
    // members. A new value can go anywhere as long as its name is new.
    static constexpr std::string_view search_instant = "search_instant";
};
