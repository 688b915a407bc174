/*
 * Gives an analytics record its subject: either a screen that was viewed or an action taken on
 * one. A Screen is a case with up to two place keys, and an Event is a case with an ordered list
 * of labelled values. Both are filled by their constructors and then read through const accessors,
 * so copies can be passed around without coordination. The builders pair a subject with a separate
 * parameter map in a KOZStatisticsData. The subject supplies the name through identifier(), while
 * the map holds what is sent beside it. Screens that need no keys also exist as ready-made
 * constants.
 */
#pragma once

#include "platform/foundation/Variant.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The subjects of second-generation analytics records (KOZStatisticsData):
// the screens that report their views and the events that report user
// actions. Each has a wire name, identifier(), which is what the
// product-analytics service receives: the case's own name, except the phone
// number screen `verifyphone`, sent as "verifyphone " with a trailing blank.
// The values a case carries never reach the wire. Plain immutable values,
// made by the builders (KOZStatistics2Builders.h); any thread.
namespace KOZStatistics2 {

// A declaration is enough here, because an alias and the declaration of a static member both
// accept an incomplete type. Code that calls through `make` needs the full builder type from
// KOZStatistics2Builders.h.
struct ScreenBuilder;
struct EventBuilder;

// A screen is its case plus two strings that stay empty unless the case is about a place. The keys
// take no part in the name: two new_city screens for different cities share one identifier() yet
// compare unequal.
class Screen {
public:
    // An enumerator's spelling doubles as the wire name, so renaming one here together with its
    // identifier starts a new series on the service's side instead of continuing the old one. A
    // new enumerator has to be matched in identifier(Case) and allCases(). Being scoped, these
    // names do not clash with the static Screen constants of the same spelling: Screen::home is a
    // Screen, Screen::Case::home a Case.
    enum class Case {
        tutorial, home, wishlist, wishlist_city, message, message_detail,
        mytrip, register_review1, register_review2, mytrip_detail, tour_confirmation, tour_quotation,
        receipt, e_voucher, e_ticket, payment_amount, buyer_info, profile_logout,
        profile_login, notification, my_point, my_coupon, last_trip, cancel_trip,
        register_coupon, cs_center, profile_setting, profile_setting_changephone, profile_setting_verifyphone,
        profile_setting_verifyemail,
        profile_setting_changepassword, notification_setting, search_entry, search_instant, search_result,
        tourticket_main,
        flight_main, flight_search, flight_detail, flight_myreservation, accommodation_hotelmain,
        accommodation_lodgemain,
        accommodation_lodgelist, hotdeal_main, new_country, new_city, landmark, landmark_list,
        offerlist_tourticket, offerlist_accommodation, offerlist_airtel, offer_detail, reservation, purchase,
        invite, theme, theme_detail, start, login, login_email,
        signup, signup_facebook, signup_facebook_phone, signup_naver, signup_naver_phone, authentication,
        verifyphone, faq, terms, invite_terms, cr_policy, request_cancel
    };

    // Nothing here ties the keys to the case, so the caller must pass what the case calls for: one
    // key for new_country, both for new_city, none otherwise. The constructor is explicit so that
    // a bare Case does not silently turn into a Screen where one is expected.
    explicit Screen(Case value, std::string county_key = {}, std::string city_key = {})
        : case_(value), county_key_(std::move(county_key)), city_key_(std::move(city_key)) {}

    Case caseValue() const { return case_; }
    // Passes the case alone to the static overload, which also serves code that has a Case but no
    // Screen, such as a loop over allCases().
    std::string_view identifier() const { return identifier(case_); }
    static std::string_view identifier(Case value);
    // Carried by new_country (the country key) and new_city (both keys).
    const std::string& county_key() const { return county_key_; }
    // Empty on a new_country screen, which is built with the country key alone. The reference
    // points into this object, so copy the string if it has to outlive the Screen.
    const std::string& city_key() const { return city_key_; }
    // The span does not own the cases it shows. It includes no keys, so new_country and new_city
    // cannot be rebuilt as complete screens from it.
    static std::span<const Case> allCases();

    // The screens without values, for naming the screen an event happens on:
    // KOZStatistics2::Screen::home.identifier().
    static const Screen tutorial;
    static const Screen home;
    static const Screen wishlist;
    static const Screen wishlist_city;
    static const Screen message;
    static const Screen message_detail;
    static const Screen mytrip;
    static const Screen register_review1;
    static const Screen register_review2;
    static const Screen mytrip_detail;
    static const Screen tour_confirmation;
    static const Screen tour_quotation;
    static const Screen receipt;
    static const Screen e_voucher;
    static const Screen e_ticket;
    static const Screen payment_amount;
    static const Screen buyer_info;
    static const Screen profile_logout;
    static const Screen profile_login;
    static const Screen notification;
    static const Screen my_point;
    static const Screen my_coupon;
    static const Screen last_trip;
    static const Screen cancel_trip;
    static const Screen register_coupon;
    static const Screen cs_center;
    static const Screen profile_setting;
    static const Screen profile_setting_changephone;
    static const Screen profile_setting_verifyphone;
    static const Screen profile_setting_verifyemail;
    static const Screen profile_setting_changepassword;
    static const Screen notification_setting;
    static const Screen search_entry;
    static const Screen search_instant;
    static const Screen search_result;
    static const Screen tourticket_main;
    static const Screen flight_main;
    static const Screen flight_search;
    static const Screen flight_detail;
    static const Screen flight_myreservation;
    static const Screen accommodation_hotelmain;
    static const Screen accommodation_lodgemain;
    static const Screen accommodation_lodgelist;
    static const Screen hotdeal_main;
    // Case lists new_country and new_city just before landmark, but they have no constant here: a
    // shared instance could not hold the keys that differ from one place to the next. Get them
    // from the builder.
    static const Screen landmark;
    static const Screen landmark_list;
    static const Screen offerlist_tourticket;
    static const Screen offerlist_accommodation;
    static const Screen offerlist_airtel;
    static const Screen offer_detail;
    static const Screen reservation;
    static const Screen purchase;
    static const Screen invite;
    static const Screen theme;
    static const Screen theme_detail;
    static const Screen start;
    static const Screen login;
    static const Screen login_email;
    static const Screen signup;
    static const Screen signup_facebook;
    static const Screen signup_facebook_phone;
    static const Screen signup_naver;
    static const Screen signup_naver_phone;
    static const Screen authentication;
    static const Screen verifyphone;
    static const Screen faq;
    static const Screen terms;
    static const Screen invite_terms;
    static const Screen cr_policy;
    static const Screen request_cancel;

    // The builders: KOZStatistics2::Screen::make.home().
    using Builder = ScreenBuilder;
    // Lets call sites write Screen::make.home() without naming the builder type. It is the entry
    // to complete records, whereas the constants above are bare subjects with no parameters.
    static const ScreenBuilder make;

    // Compares the case and both keys, so new_city with keys "FR" and "Paris" differs from
    // new_city with keys "IT" and "Paris". Comparing caseValue() instead ignores the place.
    friend bool operator==(const Screen&, const Screen&) = default;

private:
    Case case_;
    // An empty string stands for "no key"; a key that was passed in empty looks the same as one
    // left out.
    std::string county_key_;
    std::string city_key_;
};

// The constants are defined after the class because Screen is still incomplete inside its own
// body, where they can only be declared. Marking them inline lets several source files include
// this header and still share one object per constant. A new screen without keys takes three
// matching edits: the enumerator, the declaration in the class and the definition here.
inline const Screen Screen::tutorial{Screen::Case::tutorial};
inline const Screen Screen::home{Screen::Case::home};
inline const Screen Screen::wishlist{Screen::Case::wishlist};
inline const Screen Screen::wishlist_city{Screen::Case::wishlist_city};
inline const Screen Screen::message{Screen::Case::message};
inline const Screen Screen::message_detail{Screen::Case::message_detail};
inline const Screen Screen::mytrip{Screen::Case::mytrip};
inline const Screen Screen::register_review1{Screen::Case::register_review1};
inline const Screen Screen::register_review2{Screen::Case::register_review2};
inline const Screen Screen::mytrip_detail{Screen::Case::mytrip_detail};
inline const Screen Screen::tour_confirmation{Screen::Case::tour_confirmation};
inline const Screen Screen::tour_quotation{Screen::Case::tour_quotation};
inline const Screen Screen::receipt{Screen::Case::receipt};
inline const Screen Screen::e_voucher{Screen::Case::e_voucher};
inline const Screen Screen::e_ticket{Screen::Case::e_ticket};
inline const Screen Screen::payment_amount{Screen::Case::payment_amount};
inline const Screen Screen::buyer_info{Screen::Case::buyer_info};
inline const Screen Screen::profile_logout{Screen::Case::profile_logout};
inline const Screen Screen::profile_login{Screen::Case::profile_login};
inline const Screen Screen::notification{Screen::Case::notification};
inline const Screen Screen::my_point{Screen::Case::my_point};
inline const Screen Screen::my_coupon{Screen::Case::my_coupon};
inline const Screen Screen::last_trip{Screen::Case::last_trip};
inline const Screen Screen::cancel_trip{Screen::Case::cancel_trip};
inline const Screen Screen::register_coupon{Screen::Case::register_coupon};
inline const Screen Screen::cs_center{Screen::Case::cs_center};
inline const Screen Screen::profile_setting{Screen::Case::profile_setting};
inline const Screen Screen::profile_setting_changephone{Screen::Case::profile_setting_changephone};
inline const Screen Screen::profile_setting_verifyphone{Screen::Case::profile_setting_verifyphone};
inline const Screen Screen::profile_setting_verifyemail{Screen::Case::profile_setting_verifyemail};
inline const Screen Screen::profile_setting_changepassword{Screen::Case::profile_setting_changepassword};
inline const Screen Screen::notification_setting{Screen::Case::notification_setting};
inline const Screen Screen::search_entry{Screen::Case::search_entry};
inline const Screen Screen::search_instant{Screen::Case::search_instant};
inline const Screen Screen::search_result{Screen::Case::search_result};
inline const Screen Screen::tourticket_main{Screen::Case::tourticket_main};
inline const Screen Screen::flight_main{Screen::Case::flight_main};
inline const Screen Screen::flight_search{Screen::Case::flight_search};
inline const Screen Screen::flight_detail{Screen::Case::flight_detail};
inline const Screen Screen::flight_myreservation{Screen::Case::flight_myreservation};
inline const Screen Screen::accommodation_hotelmain{Screen::Case::accommodation_hotelmain};
inline const Screen Screen::accommodation_lodgemain{Screen::Case::accommodation_lodgemain};
inline const Screen Screen::accommodation_lodgelist{Screen::Case::accommodation_lodgelist};
inline const Screen Screen::hotdeal_main{Screen::Case::hotdeal_main};
inline const Screen Screen::landmark{Screen::Case::landmark};
inline const Screen Screen::landmark_list{Screen::Case::landmark_list};
inline const Screen Screen::offerlist_tourticket{Screen::Case::offerlist_tourticket};
inline const Screen Screen::offerlist_accommodation{Screen::Case::offerlist_accommodation};
inline const Screen Screen::offerlist_airtel{Screen::Case::offerlist_airtel};
inline const Screen Screen::offer_detail{Screen::Case::offer_detail};
inline const Screen Screen::reservation{Screen::Case::reservation};
inline const Screen Screen::purchase{Screen::Case::purchase};
inline const Screen Screen::invite{Screen::Case::invite};
inline const Screen Screen::theme{Screen::Case::theme};
inline const Screen Screen::theme_detail{Screen::Case::theme_detail};
inline const Screen Screen::start{Screen::Case::start};
inline const Screen Screen::login{Screen::Case::login};
inline const Screen Screen::login_email{Screen::Case::login_email};
inline const Screen Screen::signup{Screen::Case::signup};
inline const Screen Screen::signup_facebook{Screen::Case::signup_facebook};
inline const Screen Screen::signup_facebook_phone{Screen::Case::signup_facebook_phone};
inline const Screen Screen::signup_naver{Screen::Case::signup_naver};
inline const Screen Screen::signup_naver_phone{Screen::Case::signup_naver_phone};
inline const Screen Screen::authentication{Screen::Case::authentication};
inline const Screen Screen::verifyphone{Screen::Case::verifyphone};
inline const Screen Screen::faq{Screen::Case::faq};
inline const Screen Screen::terms{Screen::Case::terms};
inline const Screen Screen::invite_terms{Screen::Case::invite_terms};
inline const Screen Screen::cr_policy{Screen::Case::cr_policy};
inline const Screen Screen::request_cancel{Screen::Case::request_cancel};

// An event holds its case and the arguments it was built with, but not the screen it happened on,
// which goes into the record's parameters. The same action with the same arguments on two screens
// therefore gives equal Events. Unlike Screen, there are no ready-made constants.
class Event {
public:
    // Here too the spelling is the wire name. login and register_coupon are cases of both Screen
    // and Event, so the identifier text alone does not tell a viewed screen from an action; keep
    // the type with it.
    enum class Case {
        first_open, app_start, click_banner, click_login, click_signup,
        click_start, show_popup, click_popup, click_search, select_navigation,
        select_flight, select_offer, add_to_wishlist, enter_newcountry, enter_newcity,
        enter_hotel, select_kozselects, gnb_home, gnb_wishlist, gnb_message,
        gnb_mytrip, gnb_profile, apply_cityfilter, apply_offerfilter, select_wishcity,
        click_appbar, select_schedule, select_message, select_reservation, click_next,
        click_regiterphoto, click_complete, register_review, click_guide, click_message,
        click_voucher, click_confirmation, click_userinfo, click_price, click_receipt,
        click_crpolicy, click_requestcancel, share_mail, try_login, login,
        click_cs, click_faq, click_terms, click_setting, click_point,
        click_coupon, click_review, click_canceltrip, click_invite, select_notification,
        click_attention, click_register, register_coupon, click_nomalcall, click_nomalemail,
        click_flightcall, click_flightemail, click_changename, click_verifyphone, click_verifiemail,
        click_changepassword, link_account, click_notificationsetting, click_logout, click_verifycode,
        click_reverifycode, change_phone, click_sendemail, click_resendemail, verify_email,
        change_password, setting_notification, click_instant, search, delete_recentsearch,
        apply_filter, select_region, click_more, select_theme, click_moretheme,
        select_hotel, click_morelodge, click_moretour, select_guide, select_review,
        select_landmark, click_morelandmark, click_moreguidetour, click_moreticket, click_moreactivity,
        click_moresnap, click_morerestaurant, click_moreentertain, click_moreutility, click_totaltrip,
        click_moreairtel, show_section, view_item, share, swipe_photo,
        click_photo, click_video, click_reviewevent, click_moredetail, click_course,
        click_pricedetail, click_reservation, click_purchase, ecommerce_purchase, click_viewamout,
        share_kakao, share_facebook, share_link, click_findpassword, sign_up,
        verify_phone
    };

    // One associated value, under the label the builder's argument bears. An
    // absent optional is the null Variant.
    struct Value {
        // A view that owns no characters, so the text behind it must outlive the Event and its
        // copies. The builders pass StatPropertyKey constants; a label taken from a temporary
        // string would dangle.
        std::string_view label;
        // Null is not the only sign of an absent argument: add_to_wishlist stores -1 for a missing
        // theme id. Code reading the values has to know the case's own convention.
        Variant value;
        friend bool operator==(const Value&, const Value&) = default;
    };

    // Takes the values by value and moves them in, so a caller that hands over its vector avoids a
    // copy. The empty default fits events that carry nothing beyond their screen. Labels are not
    // checked against the case.
    explicit Event(Case value, std::vector<Value> values = {}) : case_(value), values_(std::move(values)) {}

    Case caseValue() const { return case_; }
    // Values come in the order of the builder's arguments, including those the parameters omit.
    // For select_offer that is section name, item id, item category, content type. The reference
    // lasts as long as the Event.
    const std::vector<Value>& associatedValues() const { return values_; }
    std::string_view identifier() const { return identifier(case_); }
    // Depends on the case alone, so associated values have no effect on the name the service
    // receives.
    static std::string_view identifier(Case value);
    static std::span<const Case> allCases();
    // Events reach the service only through their record; this does nothing.
    void post() const {}

    using Builder = EventBuilder;
    static const EventBuilder make;

    // The values are compared position by position, label and value both, so the same pairs in
    // another order make a different Event. An absent argument still takes its place in the list
    // and counts in the comparison.
    friend bool operator==(const Event&, const Event&) = default;

private:
    Case case_;
    std::vector<Value> values_;
};

}  // namespace KOZStatistics2
