#include "traveler/analytics/screens/KOZStatistics2.h"

#include <array>
#include <utility>

namespace KOZStatistics2 {

namespace {

struct ScreenName {
    Screen::Case value;
    std::string_view name;
};
constexpr ScreenName kScreens[] = {
    {Screen::Case::tutorial, "tutorial"},
    {Screen::Case::home, "home"},
    {Screen::Case::wishlist, "wishlist"},
    {Screen::Case::wishlist_city, "wishlist_city"},
    {Screen::Case::message, "message"},
    {Screen::Case::message_detail, "message_detail"},
    {Screen::Case::mytrip, "mytrip"},
    {Screen::Case::register_review1, "register_review1"},
    {Screen::Case::register_review2, "register_review2"},
    {Screen::Case::mytrip_detail, "mytrip_detail"},
    {Screen::Case::tour_confirmation, "tour_confirmation"},
    {Screen::Case::tour_quotation, "tour_quotation"},
    {Screen::Case::receipt, "receipt"},
    {Screen::Case::e_voucher, "e_voucher"},
    {Screen::Case::e_ticket, "e_ticket"},
    {Screen::Case::payment_amount, "payment_amount"},
    {Screen::Case::buyer_info, "buyer_info"},
    {Screen::Case::profile_logout, "profile_logout"},
    {Screen::Case::profile_login, "profile_login"},
    {Screen::Case::notification, "notification"},
    {Screen::Case::my_point, "my_point"},
    {Screen::Case::my_coupon, "my_coupon"},
    {Screen::Case::last_trip, "last_trip"},
    {Screen::Case::cancel_trip, "cancel_trip"},
    {Screen::Case::register_coupon, "register_coupon"},
    {Screen::Case::cs_center, "cs_center"},
    {Screen::Case::profile_setting, "profile_setting"},
    {Screen::Case::profile_setting_changephone, "profile_setting_changephone"},
    {Screen::Case::profile_setting_verifyphone, "profile_setting_verifyphone"},
    {Screen::Case::profile_setting_verifyemail, "profile_setting_verifyemail"},
    {Screen::Case::profile_setting_changepassword, "profile_setting_changepassword"},
    {Screen::Case::notification_setting, "notification_setting"},
    {Screen::Case::search_entry, "search_entry"},
    {Screen::Case::search_instant, "search_instant"},
    {Screen::Case::search_result, "search_result"},
    {Screen::Case::tourticket_main, "tourticket_main"},
    {Screen::Case::flight_main, "flight_main"},
    {Screen::Case::flight_search, "flight_search"},
    {Screen::Case::flight_detail, "flight_detail"},
    {Screen::Case::flight_myreservation, "flight_myreservation"},
    {Screen::Case::accommodation_hotelmain, "accommodation_hotelmain"},
    {Screen::Case::accommodation_lodgemain, "accommodation_lodgemain"},
    {Screen::Case::accommodation_lodgelist, "accommodation_lodgelist"},
    {Screen::Case::hotdeal_main, "hotdeal_main"},
    {Screen::Case::new_country, "new_country"},
    {Screen::Case::new_city, "new_city"},
    {Screen::Case::landmark, "landmark"},
    {Screen::Case::landmark_list, "landmark_list"},
    {Screen::Case::offerlist_tourticket, "offerlist_tourticket"},
    {Screen::Case::offerlist_accommodation, "offerlist_accommodation"},
    {Screen::Case::offerlist_airtel, "offerlist_airtel"},
    {Screen::Case::offer_detail, "offer_detail"},
    {Screen::Case::reservation, "reservation"},
    {Screen::Case::purchase, "purchase"},
    {Screen::Case::invite, "invite"},
    {Screen::Case::theme, "theme"},
    {Screen::Case::theme_detail, "theme_detail"},
    {Screen::Case::start, "start"},
    {Screen::Case::login, "login"},
    {Screen::Case::login_email, "login_email"},
    {Screen::Case::signup, "signup"},
    {Screen::Case::signup_facebook, "signup_facebook"},
    {Screen::Case::signup_facebook_phone, "signup_facebook_phone"},
    {Screen::Case::signup_naver, "signup_naver"},
    {Screen::Case::signup_naver_phone, "signup_naver_phone"},
    {Screen::Case::authentication, "authentication"},
    {Screen::Case::verifyphone, "verifyphone "},
    {Screen::Case::faq, "faq"},
    {Screen::Case::terms, "terms"},
    {Screen::Case::invite_terms, "invite_terms"},
    {Screen::Case::cr_policy, "cr_policy"},
    {Screen::Case::request_cancel, "request_cancel"},
};

struct EventName {
    Event::Case value;
    std::string_view name;
};
constexpr EventName kEvents[] = {
    {Event::Case::first_open, "first_open"},
    {Event::Case::app_start, "app_start"},
    {Event::Case::click_banner, "click_banner"},
    {Event::Case::click_login, "click_login"},
    {Event::Case::click_signup, "click_signup"},
    {Event::Case::click_start, "click_start"},
    {Event::Case::show_popup, "show_popup"},
    {Event::Case::click_popup, "click_popup"},
    {Event::Case::click_search, "click_search"},
    {Event::Case::select_navigation, "select_navigation"},
    {Event::Case::select_flight, "select_flight"},
    {Event::Case::select_offer, "select_offer"},
    {Event::Case::add_to_wishlist, "add_to_wishlist"},
    {Event::Case::enter_newcountry, "enter_newcountry"},
    {Event::Case::enter_newcity, "enter_newcity"},
    {Event::Case::enter_hotel, "enter_hotel"},
    {Event::Case::select_kozselects, "select_kozselects"},
    {Event::Case::gnb_home, "gnb_home"},
    {Event::Case::gnb_wishlist, "gnb_wishlist"},
    {Event::Case::gnb_message, "gnb_message"},
    {Event::Case::gnb_mytrip, "gnb_mytrip"},
    {Event::Case::gnb_profile, "gnb_profile"},
    {Event::Case::apply_cityfilter, "apply_cityfilter"},
    {Event::Case::apply_offerfilter, "apply_offerfilter"},
    {Event::Case::select_wishcity, "select_wishcity"},
    {Event::Case::click_appbar, "click_appbar"},
    {Event::Case::select_schedule, "select_schedule"},
    {Event::Case::select_message, "select_message"},
    {Event::Case::select_reservation, "select_reservation"},
    {Event::Case::click_next, "click_next"},
    {Event::Case::click_regiterphoto, "click_regiterphoto"},
    {Event::Case::click_complete, "click_complete"},
    {Event::Case::register_review, "register_review"},
    {Event::Case::click_guide, "click_guide"},
    {Event::Case::click_message, "click_message"},
    {Event::Case::click_voucher, "click_voucher"},
    {Event::Case::click_confirmation, "click_confirmation"},
    {Event::Case::click_userinfo, "click_userinfo"},
    {Event::Case::click_price, "click_price"},
    {Event::Case::click_receipt, "click_receipt"},
    {Event::Case::click_crpolicy, "click_crpolicy"},
    {Event::Case::click_requestcancel, "click_requestcancel"},
    {Event::Case::share_mail, "share_mail"},
    {Event::Case::try_login, "try_login"},
    {Event::Case::login, "login"},
    {Event::Case::click_cs, "click_cs"},
    {Event::Case::click_faq, "click_faq"},
    {Event::Case::click_terms, "click_terms"},
    {Event::Case::click_setting, "click_setting"},
    {Event::Case::click_point, "click_point"},
    {Event::Case::click_coupon, "click_coupon"},
    {Event::Case::click_review, "click_review"},
    {Event::Case::click_canceltrip, "click_canceltrip"},
    {Event::Case::click_invite, "click_invite"},
    {Event::Case::select_notification, "select_notification"},
    {Event::Case::click_attention, "click_attention"},
    {Event::Case::click_register, "click_register"},
    {Event::Case::register_coupon, "register_coupon"},
    {Event::Case::click_nomalcall, "click_nomalcall"},
    {Event::Case::click_nomalemail, "click_nomalemail"},
    {Event::Case::click_flightcall, "click_flightcall"},
    {Event::Case::click_flightemail, "click_flightemail"},
    {Event::Case::click_changename, "click_changename"},
    {Event::Case::click_verifyphone, "click_verifyphone"},
    {Event::Case::click_verifiemail, "click_verifiemail"},
    {Event::Case::click_changepassword, "click_changepassword"},
    {Event::Case::link_account, "link_account"},
    {Event::Case::click_notificationsetting, "click_notificationsetting"},
    {Event::Case::click_logout, "click_logout"},
    {Event::Case::click_verifycode, "click_verifycode"},
    {Event::Case::click_reverifycode, "click_reverifycode"},
    {Event::Case::change_phone, "change_phone"},
    {Event::Case::click_sendemail, "click_sendemail"},
    {Event::Case::click_resendemail, "click_resendemail"},
    {Event::Case::verify_email, "verify_email"},
    {Event::Case::change_password, "change_password"},
    {Event::Case::setting_notification, "setting_notification"},
    {Event::Case::click_instant, "click_instant"},
    {Event::Case::search, "search"},
    {Event::Case::delete_recentsearch, "delete_recentsearch"},
    {Event::Case::apply_filter, "apply_filter"},
    {Event::Case::select_region, "select_region"},
    {Event::Case::click_more, "click_more"},
    {Event::Case::select_theme, "select_theme"},
    {Event::Case::click_moretheme, "click_moretheme"},
    {Event::Case::select_hotel, "select_hotel"},
    {Event::Case::click_morelodge, "click_morelodge"},
    {Event::Case::click_moretour, "click_moretour"},
    {Event::Case::select_guide, "select_guide"},
    {Event::Case::select_review, "select_review"},
    {Event::Case::select_landmark, "select_landmark"},
    {Event::Case::click_morelandmark, "click_morelandmark"},
    {Event::Case::click_moreguidetour, "click_moreguidetour"},
    {Event::Case::click_moreticket, "click_moreticket"},
    {Event::Case::click_moreactivity, "click_moreactivity"},
    {Event::Case::click_moresnap, "click_moresnap"},
    {Event::Case::click_morerestaurant, "click_morerestaurant"},
    {Event::Case::click_moreentertain, "click_moreentertain"},
    {Event::Case::click_moreutility, "click_moreutility"},
    {Event::Case::click_totaltrip, "click_totaltrip"},
    {Event::Case::click_moreairtel, "click_moreairtel"},
    {Event::Case::show_section, "show_section"},
    {Event::Case::view_item, "view_item"},
    {Event::Case::share, "share"},
    {Event::Case::swipe_photo, "swipe_photo"},
    {Event::Case::click_photo, "click_photo"},
    {Event::Case::click_video, "click_video"},
    {Event::Case::click_reviewevent, "click_reviewevent"},
    {Event::Case::click_moredetail, "click_moredetail"},
    {Event::Case::click_course, "click_course"},
    {Event::Case::click_pricedetail, "click_pricedetail"},
    {Event::Case::click_reservation, "click_reservation"},
    {Event::Case::click_purchase, "click_purchase"},
    {Event::Case::ecommerce_purchase, "ecommerce_purchase"},
    {Event::Case::click_viewamout, "click_viewamout"},
    {Event::Case::share_kakao, "share_kakao"},
    {Event::Case::share_facebook, "share_facebook"},
    {Event::Case::share_link, "share_link"},
    {Event::Case::click_findpassword, "click_findpassword"},
    {Event::Case::sign_up, "sign_up"},
    {Event::Case::verify_phone, "verify_phone"},
};

constexpr auto kScreenCases = [] {
    std::array<Screen::Case, std::size(kScreens)> cases{};
    for (std::size_t i = 0; i < cases.size(); ++i) cases[i] = kScreens[i].value;
    return cases;
}();
constexpr auto kEventCases = [] {
    std::array<Event::Case, std::size(kEvents)> cases{};
    for (std::size_t i = 0; i < cases.size(); ++i) cases[i] = kEvents[i].value;
    return cases;
}();

}  // namespace

// The tables follow the declaration order, so a case's position is its index.
std::string_view Screen::identifier(Case value) {
    auto index = static_cast<std::size_t>(std::to_underlying(value));
    return index < std::size(kScreens) ? kScreens[index].name : std::string_view();
}

std::span<const Screen::Case> Screen::allCases() { return kScreenCases; }

std::string_view Event::identifier(Case value) {
    auto index = static_cast<std::size_t>(std::to_underlying(value));
    return index < std::size(kEvents) ? kEvents[index].name : std::string_view();
}

std::span<const Event::Case> Event::allCases() { return kEventCases; }

}  // namespace KOZStatistics2
