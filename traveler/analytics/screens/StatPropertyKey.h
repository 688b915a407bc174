#pragma once

#include <string_view>

// The parameter keys of second-generation analytics, as the product-analytics
// service receives them, letter for letter: "firebase_screen" (not
// "screen_name"), and the irregular "botton_name", "chagename",
// "chagepassword", "verifiphone" and "verifiemail" beside the regular
// ones. The event and screen builders put their arguments under these keys
// and label the event's values with the same ones; nothing else reads them.
// `surl` and `url` only label links whose query items are sent in their
// place. Compile-time constants: any thread.
struct StatPropertyKey {
    static constexpr std::string_view screenName = "firebase_screen";
    static constexpr std::string_view bannerName = "banner_name";
    static constexpr std::string_view popupName = "popup_name";
    static constexpr std::string_view navigationType = "navigation_type";
    static constexpr std::string_view sectionName = "section_name";
    static constexpr std::string_view selectsName = "selects_name";
    static constexpr std::string_view countryName = "country_name";
    static constexpr std::string_view buttonName = "button_name";
    static constexpr std::string_view themeId = "theme_id";
    static constexpr std::string_view itemId = "item_id";
    static constexpr std::string_view signUpMethod = "sign_up_method";
    static constexpr std::string_view noticeId = "notice_id";
    static constexpr std::string_view couponCode = "coupon_code";
    static constexpr std::string_view chagename = "chagename";
    static constexpr std::string_view verifiphone = "verifiphone";
    static constexpr std::string_view verifiemail = "verifiemail";
    static constexpr std::string_view chagepassword = "chagepassword";
    static constexpr std::string_view linkName = "link_name";
    static constexpr std::string_view noticeType = "notice_type";
    static constexpr std::string_view searchTerm = "search_term";
    static constexpr std::string_view filterType = "filter_type";
    static constexpr std::string_view clickMorerestaurant = "click_morerestaurant";
    static constexpr std::string_view clickMoreentertainment = "click_moreentertainment";
    static constexpr std::string_view bannerId = "banner_id";
    static constexpr std::string_view bottonName = "botton_name";
    static constexpr std::string_view navigationName = "navigation_name";
    static constexpr std::string_view flightId = "flight_id";
    static constexpr std::string_view enterName = "enter_name";
    static constexpr std::string_view cityName = "city_name";
    static constexpr std::string_view linkStatus = "link_status";
    static constexpr std::string_view noticeStatus = "notice_status";
    static constexpr std::string_view searchType = "search_type";
    static constexpr std::string_view filterDetail = "filter_detail";
    static constexpr std::string_view hotelId = "hotel_id";
    static constexpr std::string_view oneStep = "one_step";
    static constexpr std::string_view guideId = "guide_id";
    static constexpr std::string_view reviewId = "review_id";
    static constexpr std::string_view landmarkName = "landmark_name";
    static constexpr std::string_view itemCategory = "item_category";
    static constexpr std::string_view twoStep = "two_step";
    static constexpr std::string_view contentType = "content_type";
    static constexpr std::string_view value = "value";
    static constexpr std::string_view currency = "currency";
    static constexpr std::string_view itemQuantity = "item_quantity";
    static constexpr std::string_view login_email = "login_email";
    static constexpr std::string_view surl = "surl";
    static constexpr std::string_view link = "link";
    static constexpr std::string_view url = "url";
};
