/*
 * Turns screen views and user events into KOZStatisticsData records and leaves sending to the
 * caller. A factory wraps either a Screen or an Event, and the alternative held by the record's
 * variant decides which branch KOZStatisticsData::post() takes. The map a factory fills is not yet
 * what goes out: post() first removes empty texts and, for screens, adds the current and previous
 * screen names. The builders keep no state; the previous name is read from lastScreenName() at
 * posting time, so the order of posting and storing names matters. Callers reach the factories
 * through Screen::make and Event::make, defined at the end once both builder types are complete.
 */
#pragma once

#include "traveler/analytics/screens/KOZStatisticsData.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace KOZStatistics2 {

// One factory per screen, named like it: the record of that screen's view,
// without parameters except new_country ("country_name") and new_city
// ("city_name"). Post it at once, then store the screen's name with
// ext::setCurrentScreenName. Pure; any thread.
struct ScreenBuilder {
    // Screen::tutorial converts to the variant that the record's constructor takes, and `param`
    // keeps its default, std::nullopt. For a screen, post() treats that as an empty map, so the
    // report still carries two entries: screen_name from identifier() and previous_screen_name.
    static KOZStatisticsData tutorial() { return KOZStatisticsData(Screen::tutorial); }
    // Example of the order: with "A" stored as the last name, posting this record sends "A" as
    // previous_screen_name. If the new name were stored before the post, previous_screen_name
    // would be the name just stored and "A" would be lost.
    static KOZStatisticsData home() { return KOZStatisticsData(Screen::home); }
    static KOZStatisticsData wishlist() { return KOZStatisticsData(Screen::wishlist); }
    static KOZStatisticsData wishlist_city() { return KOZStatisticsData(Screen::wishlist_city); }
    static KOZStatisticsData message() { return KOZStatisticsData(Screen::message); }
    static KOZStatisticsData message_detail() { return KOZStatisticsData(Screen::message_detail); }
    static KOZStatisticsData mytrip() { return KOZStatisticsData(Screen::mytrip); }
    // register_review1 and register_review2 are separate views and need a post each. Nothing in
    // the records links them; the second names the first as its predecessor only if the first
    // one's name was stored in between.
    static KOZStatisticsData register_review1() { return KOZStatisticsData(Screen::register_review1); }
    static KOZStatisticsData register_review2() { return KOZStatisticsData(Screen::register_review2); }
    static KOZStatisticsData mytrip_detail() { return KOZStatisticsData(Screen::mytrip_detail); }
    static KOZStatisticsData tour_confirmation() { return KOZStatisticsData(Screen::tour_confirmation); }
    static KOZStatisticsData tour_quotation() { return KOZStatisticsData(Screen::tour_quotation); }
    static KOZStatisticsData receipt() { return KOZStatisticsData(Screen::receipt); }
    static KOZStatisticsData e_voucher() { return KOZStatisticsData(Screen::e_voucher); }
    static KOZStatisticsData e_ticket() { return KOZStatisticsData(Screen::e_ticket); }
    static KOZStatisticsData payment_amount() { return KOZStatisticsData(Screen::payment_amount); }
    static KOZStatisticsData buyer_info() { return KOZStatisticsData(Screen::buyer_info); }
    static KOZStatisticsData profile_logout() { return KOZStatisticsData(Screen::profile_logout); }
    static KOZStatisticsData profile_login() { return KOZStatisticsData(Screen::profile_login); }
    static KOZStatisticsData notification() { return KOZStatisticsData(Screen::notification); }
    static KOZStatisticsData my_point() { return KOZStatisticsData(Screen::my_point); }
    static KOZStatisticsData my_coupon() { return KOZStatisticsData(Screen::my_coupon); }
    static KOZStatisticsData last_trip() { return KOZStatisticsData(Screen::last_trip); }
    static KOZStatisticsData cancel_trip() { return KOZStatisticsData(Screen::cancel_trip); }
    // EventBuilder has a factory of the same name. This one takes no arguments and is sent as a
    // screen view, while the other takes a screen and a code and is sent under the event's own
    // name.
    static KOZStatisticsData register_coupon() { return KOZStatisticsData(Screen::register_coupon); }
    static KOZStatisticsData cs_center() { return KOZStatisticsData(Screen::cs_center); }
    static KOZStatisticsData profile_setting() { return KOZStatisticsData(Screen::profile_setting); }
    static KOZStatisticsData profile_setting_changephone() {
        return KOZStatisticsData(Screen::profile_setting_changephone);
    }
    static KOZStatisticsData profile_setting_verifyphone() {
        return KOZStatisticsData(Screen::profile_setting_verifyphone);
    }
    static KOZStatisticsData profile_setting_verifyemail() {
        return KOZStatisticsData(Screen::profile_setting_verifyemail);
    }
    static KOZStatisticsData profile_setting_changepassword() {
        return KOZStatisticsData(Screen::profile_setting_changepassword);
    }
    static KOZStatisticsData notification_setting() { return KOZStatisticsData(Screen::notification_setting); }
    static KOZStatisticsData search_entry() { return KOZStatisticsData(Screen::search_entry); }
    static KOZStatisticsData search_instant() { return KOZStatisticsData(Screen::search_instant); }
    static KOZStatisticsData search_result() { return KOZStatisticsData(Screen::search_result); }
    static KOZStatisticsData tourticket_main() { return KOZStatisticsData(Screen::tourticket_main); }
    static KOZStatisticsData flight_main() { return KOZStatisticsData(Screen::flight_main); }
    static KOZStatisticsData flight_search() { return KOZStatisticsData(Screen::flight_search); }
    static KOZStatisticsData flight_detail() { return KOZStatisticsData(Screen::flight_detail); }
    static KOZStatisticsData flight_myreservation() { return KOZStatisticsData(Screen::flight_myreservation); }
    static KOZStatisticsData accommodation_hotelmain() { return KOZStatisticsData(Screen::accommodation_hotelmain); }
    static KOZStatisticsData accommodation_lodgemain() { return KOZStatisticsData(Screen::accommodation_lodgemain); }
    static KOZStatisticsData accommodation_lodgelist() { return KOZStatisticsData(Screen::accommodation_lodgelist); }
    static KOZStatisticsData hotdeal_main() { return KOZStatisticsData(Screen::hotdeal_main); }
    // The default "" is a text, not an absent value. An empty text in the map is removed by
    // post(), so a call without the argument reports the view with its two screen names and no
    // country.
    static KOZStatisticsData new_country(std::string_view county_key = "");
    // Arguments are positional, so a city without a country needs an explicit "" first:
    // new_city("", "X") reports city_name "X" and no country_name. Both are plain text views, so
    // the compiler accepts them in swapped order.
    static KOZStatisticsData new_city(std::string_view county_key = "", std::string_view city_key = "");
    static KOZStatisticsData landmark() { return KOZStatisticsData(Screen::landmark); }
    static KOZStatisticsData landmark_list() { return KOZStatisticsData(Screen::landmark_list); }
    static KOZStatisticsData offerlist_tourticket() { return KOZStatisticsData(Screen::offerlist_tourticket); }
    static KOZStatisticsData offerlist_accommodation() { return KOZStatisticsData(Screen::offerlist_accommodation); }
    static KOZStatisticsData offerlist_airtel() { return KOZStatisticsData(Screen::offerlist_airtel); }
    static KOZStatisticsData offer_detail() { return KOZStatisticsData(Screen::offer_detail); }
    static KOZStatisticsData reservation() { return KOZStatisticsData(Screen::reservation); }
    static KOZStatisticsData purchase() { return KOZStatisticsData(Screen::purchase); }
    static KOZStatisticsData invite() { return KOZStatisticsData(Screen::invite); }
    static KOZStatisticsData theme() { return KOZStatisticsData(Screen::theme); }
    static KOZStatisticsData theme_detail() { return KOZStatisticsData(Screen::theme_detail); }
    static KOZStatisticsData start() { return KOZStatisticsData(Screen::start); }
    static KOZStatisticsData login() { return KOZStatisticsData(Screen::login); }
    static KOZStatisticsData login_email() { return KOZStatisticsData(Screen::login_email); }
    static KOZStatisticsData signup() { return KOZStatisticsData(Screen::signup); }
    static KOZStatisticsData signup_facebook() { return KOZStatisticsData(Screen::signup_facebook); }
    static KOZStatisticsData signup_facebook_phone() { return KOZStatisticsData(Screen::signup_facebook_phone); }
    static KOZStatisticsData signup_naver() { return KOZStatisticsData(Screen::signup_naver); }
    static KOZStatisticsData signup_naver_phone() { return KOZStatisticsData(Screen::signup_naver_phone); }
    static KOZStatisticsData authentication() { return KOZStatisticsData(Screen::authentication); }
    static KOZStatisticsData verifyphone() { return KOZStatisticsData(Screen::verifyphone); }
    static KOZStatisticsData faq() { return KOZStatisticsData(Screen::faq); }
    static KOZStatisticsData terms() { return KOZStatisticsData(Screen::terms); }
    static KOZStatisticsData invite_terms() { return KOZStatisticsData(Screen::invite_terms); }
    static KOZStatisticsData cr_policy() { return KOZStatisticsData(Screen::cr_policy); }
    static KOZStatisticsData request_cancel() { return KOZStatisticsData(Screen::request_cancel); }
};

// One factory per event, named like it and like its wire name. The first
// argument is the name of the screen the event happens on (a screen's
// identifier()), stored under "firebase_screen"; every further argument is
// stored under the key of its own name, with its own type (integers stay
// integers, flags flags), an empty text as empty text (posting drops it), an
// absent optional not at all. first_open and app_start carry no parameters.
//
// select_flight adds the query items of `surl` and enter_hotel those of `url`
// (ext::queryItemsConcat, ext::queryItemsWithArray), only under keys the
// factory has not set itself: a link cannot replace the screen, section or
// place the caller names. A link that does not parse adds nothing. Pure;
// any thread.
struct EventBuilder {
    // Start-up, tabs, home, lists, wish list, trips, reviews and reservations.
    static KOZStatisticsData first_open() { return KOZStatisticsData(Event(Event::Case::first_open)); }
    // The Case is wrapped in an Event because that is the type the record's variant holds. With
    // `param` absent, post() logs the bare name and returns early, calling the logEvent form
    // without parameters. A record holding an empty map would take the later path and pass that
    // map.
    static KOZStatisticsData app_start() { return KOZStatisticsData(Event(Event::Case::app_start)); }
    // An empty name and a zero id are treated differently on posting, since only empty texts are
    // removed. click_banner("home", "", 0) sends firebase_screen "home" and banner_id 0, but no
    // banner_name.
    static KOZStatisticsData click_banner(std::string_view screen, std::string_view banner_name,
                                          std::int64_t banner_id);
    // Passes its Case to the private helper declared at the end of the struct; member bodies see
    // the whole class, so the order of declaration does not matter. The map holds the screen
    // alone. If `screen` is empty, post() removes that entry too and sends the event with an empty
    // map.
    static KOZStatisticsData click_login(std::string_view screen) {
        return screenOnly(Event::Case::click_login, screen);
    }
    // Calling a factory only builds the record. Nothing is sent until post() is called on the
    // result, and a discarded result compiles like any other, so a forgotten post() shows up only
    // as a missing event.
    static KOZStatisticsData click_signup(std::string_view screen) {
        return screenOnly(Event::Case::click_signup, screen);
    }
    static KOZStatisticsData click_start(std::string_view screen) {
        return screenOnly(Event::Case::click_start, screen);
    }
    static KOZStatisticsData show_popup(std::string_view screen, std::string_view popup_name);
    // No popup state is kept between show_popup and this event. A click can be matched to its
    // showing only if the caller passes the same popup_name to both.
    static KOZStatisticsData click_popup(std::string_view screen, std::string_view popup_name,
                                         std::string_view button_name);
    static KOZStatisticsData click_search(std::string_view screen) {
        return screenOnly(Event::Case::click_search, screen);
    }
    // Three text views in a row: the compiler cannot tell a type from a name, so swapped arguments
    // build a valid record with the values under the wrong keys.
    static KOZStatisticsData select_navigation(std::string_view screen, std::string_view navigation_type,
                                               std::string_view navigation_name);
    // Example of the merge rule: with section_name "deals" and a link whose query is
    // section_name=x&seats=2, the record keeps "deals" and gains an entry for seats. Renaming or
    // adding a parameter here therefore also changes which query items the link can contribute.
    static KOZStatisticsData select_flight(std::string_view screen, std::string_view section_name,
                                           std::string_view surl);
    static KOZStatisticsData select_offer(std::string_view screen, std::string_view section_name,
                                          std::int64_t item_id, std::string_view item_category,
                                          std::string_view content_type);
    // The optionals have no defaults, so the caller must write std::nullopt to leave a key out. A
    // theme_id of 0 is a real value and is sent as 0. A plain integer converts to the optional, so
    // swapping theme_id and item_id compiles. A std::string_view does not convert implicitly to
    // std::optional<std::string>; build a std::string from it first.
    static KOZStatisticsData add_to_wishlist(std::string_view screen, std::optional<std::string> section_name,
                                             std::optional<std::int64_t> theme_id, std::int64_t item_id,
                                             std::string_view item_category, std::string_view content_type);
    static KOZStatisticsData enter_newcountry(std::string_view screen, std::string_view section_name,
                                              std::string_view enter_name, std::string_view country_name);
    static KOZStatisticsData enter_newcity(std::string_view screen, std::string_view section_name,
                                           std::string_view enter_name, std::string_view country_name,
                                           std::string_view city_name);
    // Absent and empty differ once `url` is given. By the rule above, a city_name left at
    // std::nullopt sets no key, so a city_name item in the link's query may fill it. A city_name
    // of "" does set the key and keeps the link's value out, and post() then removes the empty
    // text, so no city is sent. To pass `url`, the three optionals before it must be written out.
    static KOZStatisticsData enter_hotel(std::string_view screen, std::string_view section_name,
                                         std::string_view enter_name,
                                         std::optional<std::string> country_name = std::nullopt,
                                         std::optional<std::string> city_name = std::nullopt,
                                         std::optional<std::string> link = std::nullopt,
                                         std::optional<std::string> url = std::nullopt);
    static KOZStatisticsData select_kozselects(std::string_view screen, std::string_view selects_name);
    // Events do not consult the stored screen name: in post() only the screen branch reads
    // lastScreenName(). The caller has to pass the right screen here, and a stale argument is
    // reported as it stands.
    static KOZStatisticsData gnb_home(std::string_view screen) { return screenOnly(Event::Case::gnb_home, screen); }
    static KOZStatisticsData gnb_wishlist(std::string_view screen) {
        return screenOnly(Event::Case::gnb_wishlist, screen);
    }
    static KOZStatisticsData gnb_message(std::string_view screen) {
        return screenOnly(Event::Case::gnb_message, screen);
    }
    static KOZStatisticsData gnb_mytrip(std::string_view screen) {
        return screenOnly(Event::Case::gnb_mytrip, screen);
    }
    static KOZStatisticsData gnb_profile(std::string_view screen) {
        return screenOnly(Event::Case::gnb_profile, screen);
    }
    static KOZStatisticsData apply_cityfilter(std::string_view screen) {
        return screenOnly(Event::Case::apply_cityfilter, screen);
    }
    static KOZStatisticsData apply_offerfilter(std::string_view screen) {
        return screenOnly(Event::Case::apply_offerfilter, screen);
    }
    // The views have to be valid only for the duration of the call, so temporaries are fine as
    // arguments. Variant gives out its text as a std::string, so the record does not point into
    // the caller's buffer. A null `const char*` must not be passed, because building a
    // std::string_view from one is undefined.
    static KOZStatisticsData select_wishcity(std::string_view screen, std::string_view country_name,
                                             std::string_view city_name);
    static KOZStatisticsData click_appbar(std::string_view screen, std::string_view button_name);
    static KOZStatisticsData select_schedule(std::string_view screen) {
        return screenOnly(Event::Case::select_schedule, screen);
    }
    static KOZStatisticsData select_message(std::string_view screen) {
        return screenOnly(Event::Case::select_message, screen);
    }
    static KOZStatisticsData select_reservation(std::string_view screen) {
        return screenOnly(Event::Case::select_reservation, screen);
    }
    // Without a section this ends up like a screen-only event: click_next("home") puts
    // section_name "" in the map, and post() sends just firebase_screen "home".
    static KOZStatisticsData click_next(std::string_view screen, std::string_view section_name = "");
    // The name sent comes from Event::identifier() for this Case, not from the function's name.
    // Renaming the function affects callers only; changing what identifier() returns would split
    // the event's data into an old and a new name.
    static KOZStatisticsData click_regiterphoto(std::string_view screen) {
        return screenOnly(Event::Case::click_regiterphoto, screen);
    }
    static KOZStatisticsData click_complete(std::string_view screen) {
        return screenOnly(Event::Case::click_complete, screen);
    }
    static KOZStatisticsData register_review(std::string_view screen, std::int64_t item_id);
    static KOZStatisticsData click_guide(std::string_view screen) {
        return screenOnly(Event::Case::click_guide, screen);
    }
    static KOZStatisticsData click_message(std::string_view screen) {
        return screenOnly(Event::Case::click_message, screen);
    }
    static KOZStatisticsData click_voucher(std::string_view screen) {
        return screenOnly(Event::Case::click_voucher, screen);
    }
    static KOZStatisticsData click_confirmation(std::string_view screen) {
        return screenOnly(Event::Case::click_confirmation, screen);
    }
    static KOZStatisticsData click_userinfo(std::string_view screen) {
        return screenOnly(Event::Case::click_userinfo, screen);
    }
    static KOZStatisticsData click_price(std::string_view screen) {
        return screenOnly(Event::Case::click_price, screen);
    }
    static KOZStatisticsData click_receipt(std::string_view screen) {
        return screenOnly(Event::Case::click_receipt, screen);
    }
    static KOZStatisticsData click_crpolicy(std::string_view screen) {
        return screenOnly(Event::Case::click_crpolicy, screen);
    }
    static KOZStatisticsData click_requestcancel(std::string_view screen) {
        return screenOnly(Event::Case::click_requestcancel, screen);
    }
    static KOZStatisticsData share_mail(std::string_view screen) {
        return screenOnly(Event::Case::share_mail, screen);
    }

    // Login and sign-up, profile and settings, verification, rewards and
    // notifications, search, lists and places, offer detail and purchase.
    static KOZStatisticsData try_login(std::string_view screen, std::string_view sign_up_method);
    // Takes the same arguments as try_login but is a separate record, and neither implies the
    // other. Reporting an attempt and then a login takes two posts, with the same sign_up_method
    // in both if they are to be compared. ScreenBuilder::login is the view of the login screen,
    // not this event.
    static KOZStatisticsData login(std::string_view screen, std::string_view sign_up_method);
    static KOZStatisticsData click_cs(std::string_view screen) { return screenOnly(Event::Case::click_cs, screen); }
    static KOZStatisticsData click_faq(std::string_view screen) { return screenOnly(Event::Case::click_faq, screen); }
    static KOZStatisticsData click_terms(std::string_view screen) {
        return screenOnly(Event::Case::click_terms, screen);
    }
    static KOZStatisticsData click_setting(std::string_view screen) {
        return screenOnly(Event::Case::click_setting, screen);
    }
    static KOZStatisticsData click_point(std::string_view screen) {
        return screenOnly(Event::Case::click_point, screen);
    }
    static KOZStatisticsData click_coupon(std::string_view screen) {
        return screenOnly(Event::Case::click_coupon, screen);
    }
    static KOZStatisticsData click_review(std::string_view screen) {
        return screenOnly(Event::Case::click_review, screen);
    }
    static KOZStatisticsData click_canceltrip(std::string_view screen) {
        return screenOnly(Event::Case::click_canceltrip, screen);
    }
    static KOZStatisticsData click_invite(std::string_view screen) {
        return screenOnly(Event::Case::click_invite, screen);
    }
    // Here item_id is text, while register_review, share and the offer events take it as an
    // integer. So an empty id is removed on posting, where a numeric 0 would be kept, and the same
    // key holds a different type depending on the event.
    static KOZStatisticsData select_notification(std::string_view screen, std::string_view item_id);
    static KOZStatisticsData click_attention(std::string_view screen) {
        return screenOnly(Event::Case::click_attention, screen);
    }
    static KOZStatisticsData click_register(std::string_view screen) {
        return screenOnly(Event::Case::click_register, screen);
    }
    // post() redacts only the copy it writes to the log; the event itself carries the code as
    // given. An empty code is removed, which leaves an event with the screen alone.
    static KOZStatisticsData register_coupon(std::string_view screen, std::string_view coupon_code);
    static KOZStatisticsData click_nomalcall(std::string_view screen) {
        return screenOnly(Event::Case::click_nomalcall, screen);
    }
    static KOZStatisticsData click_nomalemail(std::string_view screen) {
        return screenOnly(Event::Case::click_nomalemail, screen);
    }
    static KOZStatisticsData click_flightcall(std::string_view screen) {
        return screenOnly(Event::Case::click_flightcall, screen);
    }
    static KOZStatisticsData click_flightemail(std::string_view screen) {
        return screenOnly(Event::Case::click_flightemail, screen);
    }
    static KOZStatisticsData click_changename(std::string_view screen) {
        return screenOnly(Event::Case::click_changename, screen);
    }
    static KOZStatisticsData click_verifyphone(std::string_view screen) {
        return screenOnly(Event::Case::click_verifyphone, screen);
    }
    static KOZStatisticsData click_verifiemail(std::string_view screen) {
        return screenOnly(Event::Case::click_verifiemail, screen);
    }
    static KOZStatisticsData click_changepassword(std::string_view screen) {
        return screenOnly(Event::Case::click_changepassword, screen);
    }
    // A link_status of false is kept, because post() removes empty texts and nothing else.
    // Unlinking is therefore reported explicitly and not as a missing key.
    static KOZStatisticsData link_account(std::string_view screen, std::string_view link_name, bool link_status);
    static KOZStatisticsData click_notificationsetting(std::string_view screen) {
        return screenOnly(Event::Case::click_notificationsetting, screen);
    }
    static KOZStatisticsData click_logout(std::string_view screen) {
        return screenOnly(Event::Case::click_logout, screen);
    }
    static KOZStatisticsData click_verifycode(std::string_view screen) {
        return screenOnly(Event::Case::click_verifycode, screen);
    }
    static KOZStatisticsData click_reverifycode(std::string_view screen) {
        return screenOnly(Event::Case::click_reverifycode, screen);
    }
    static KOZStatisticsData change_phone(std::string_view screen) {
        return screenOnly(Event::Case::change_phone, screen);
    }
    static KOZStatisticsData click_sendemail(std::string_view screen) {
        return screenOnly(Event::Case::click_sendemail, screen);
    }
    static KOZStatisticsData click_resendemail(std::string_view screen) {
        return screenOnly(Event::Case::click_resendemail, screen);
    }
    static KOZStatisticsData verify_email(std::string_view screen) {
        return screenOnly(Event::Case::verify_email, screen);
    }
    static KOZStatisticsData change_password(std::string_view screen) {
        return screenOnly(Event::Case::change_password, screen);
    }
    // notice_status is a bool, and a pointer converts to bool implicitly: a text literal such as
    // "off" in the last place would compile and count as true. Pass a real flag; false is sent
    // like true.
    static KOZStatisticsData setting_notification(std::string_view screen, std::string_view notice_type,
                                                  bool notice_status);
    static KOZStatisticsData click_instant(std::string_view screen) {
        return screenOnly(Event::Case::click_instant, screen);
    }
    // Only the empty term is removed. A term of one blank is not empty and is sent as it is, so
    // any trimming has to happen before the call.
    static KOZStatisticsData search(std::string_view screen, std::string_view search_term,
                                    std::string_view search_type);
    static KOZStatisticsData delete_recentsearch(std::string_view screen) {
        return screenOnly(Event::Case::delete_recentsearch, screen);
    }
    // filter_detail is a map inside the parameter map, and post() cleans the top level only. With
    // filter_type "" and filter_detail {"min": ""}, the filter_type entry goes while the nested
    // "min" stays with its empty text. A caller who does not want empty filter values reported
    // must leave them out of the map.
    static KOZStatisticsData apply_filter(std::string_view screen, std::string_view filter_type,
                                          const Variant::Map& filter_detail);
    // The four trailing places are optional but positional, so earlier ones must be filled with ""
    // to reach a later one. select_region("home", "list", "", "", "A") sends firebase_screen,
    // section_name and one_step; the two empty names and the defaulted two_step are removed on
    // posting.
    static KOZStatisticsData select_region(std::string_view screen, std::string_view section_name,
                                           std::string_view country_name = "", std::string_view city_name = "",
                                           std::string_view one_step = "", std::string_view two_step = "");
    static KOZStatisticsData click_more(std::string_view screen, std::string_view section_name);
    static KOZStatisticsData select_theme(std::string_view screen, std::string_view section_name,
                                          std::int64_t theme_id);
    static KOZStatisticsData click_moretheme(std::string_view screen, std::string_view section_name);
    // Country and city are required here, unlike the optionals of enter_hotel. Pass "" for an
    // unknown one: post() removes it, so the key is missing from the event just as it is for
    // std::nullopt there.
    static KOZStatisticsData select_hotel(std::string_view screen, std::string_view section_name,
                                          std::int64_t hotel_id, std::string_view country_name,
                                          std::string_view city_name);
    // section_name may be left out here, unlike in click_more and click_moretheme, where the
    // caller has to supply one. The default "" is removed on posting.
    static KOZStatisticsData click_morelodge(std::string_view screen, std::string_view section_name = "");
    static KOZStatisticsData click_moretour(std::string_view screen) {
        return screenOnly(Event::Case::click_moretour, screen);
    }
    // The number is reported as guide_id, not item_id, just as select_review uses review_id and
    // select_theme theme_id. A query over item_id does not find these events.
    static KOZStatisticsData select_guide(std::string_view screen, std::string_view section_name,
                                          std::int64_t guide_id);
    static KOZStatisticsData select_review(std::string_view screen, std::string_view section_name,
                                           std::int64_t review_id);
    // A landmark is identified by its text, not by a number. An empty landmark_name is removed on
    // posting, and the event then no longer tells which landmark was chosen.
    static KOZStatisticsData select_landmark(std::string_view screen, std::string_view section_name,
                                             std::string_view landmark_name);
    static KOZStatisticsData click_morelandmark(std::string_view screen) {
        return screenOnly(Event::Case::click_morelandmark, screen);
    }
    static KOZStatisticsData click_moreguidetour(std::string_view screen) {
        return screenOnly(Event::Case::click_moreguidetour, screen);
    }
    static KOZStatisticsData click_moreticket(std::string_view screen) {
        return screenOnly(Event::Case::click_moreticket, screen);
    }
    static KOZStatisticsData click_moreactivity(std::string_view screen) {
        return screenOnly(Event::Case::click_moreactivity, screen);
    }
    static KOZStatisticsData click_moresnap(std::string_view screen) {
        return screenOnly(Event::Case::click_moresnap, screen);
    }
    static KOZStatisticsData click_morerestaurant(std::string_view screen) {
        return screenOnly(Event::Case::click_morerestaurant, screen);
    }
    static KOZStatisticsData click_moreentertain(std::string_view screen) {
        return screenOnly(Event::Case::click_moreentertain, screen);
    }
    static KOZStatisticsData click_moreutility(std::string_view screen) {
        return screenOnly(Event::Case::click_moreutility, screen);
    }
    static KOZStatisticsData click_totaltrip(std::string_view screen) {
        return screenOnly(Event::Case::click_totaltrip, screen);
    }
    static KOZStatisticsData click_moreairtel(std::string_view screen) {
        return screenOnly(Event::Case::click_moreairtel, screen);
    }
    // Neither the factories nor post() remember earlier reports, so two calls for the same section
    // send two events. A caller that wants one report per appearance has to keep track of that
    // itself.
    static KOZStatisticsData show_section(std::string_view screen, std::string_view section_name);
    // click_reservation, click_purchase and click_viewamout take the same four arguments in the
    // same order. Passing the same item_id, item_category and content_type to each lets the events
    // about one item be matched; nothing here checks that they agree.
    static KOZStatisticsData view_item(std::string_view screen, std::int64_t item_id, std::string_view item_category,
                                       std::string_view content_type);
    // Carries the item's id, while share_mail, share_kakao, share_facebook and share_link take the
    // screen alone. Those four do not say which item was shared, so this event is needed where the
    // item matters.
    static KOZStatisticsData share(std::string_view screen, std::int64_t item_id);
    static KOZStatisticsData swipe_photo(std::string_view screen) {
        return screenOnly(Event::Case::swipe_photo, screen);
    }
    static KOZStatisticsData click_photo(std::string_view screen) {
        return screenOnly(Event::Case::click_photo, screen);
    }
    static KOZStatisticsData click_video(std::string_view screen) {
        return screenOnly(Event::Case::click_video, screen);
    }
    static KOZStatisticsData click_reviewevent(std::string_view screen) {
        return screenOnly(Event::Case::click_reviewevent, screen);
    }
    static KOZStatisticsData click_moredetail(std::string_view screen) {
        return screenOnly(Event::Case::click_moredetail, screen);
    }
    static KOZStatisticsData click_course(std::string_view screen) {
        return screenOnly(Event::Case::click_course, screen);
    }
    static KOZStatisticsData click_pricedetail(std::string_view screen) {
        return screenOnly(Event::Case::click_pricedetail, screen);
    }
    static KOZStatisticsData click_reservation(std::string_view screen, std::int64_t item_id,
                                               std::string_view item_category, std::string_view content_type);
    static KOZStatisticsData click_purchase(std::string_view screen, std::int64_t item_id,
                                            std::string_view item_category, std::string_view content_type);
    // item_id, value and item_quantity are all numbers, and C++ converts between them implicitly,
    // so a wrong order can compile: 29.9 passed as item_quantity becomes 29. An empty currency is
    // removed on posting while value stays, which leaves an amount without its unit, so supply
    // both. A value or quantity of 0 is sent as 0.
    static KOZStatisticsData ecommerce_purchase(std::string_view screen, std::int64_t item_id,
                                                std::string_view item_category, std::string_view content_type,
                                                double value, std::string_view currency, std::int64_t item_quantity);
    static KOZStatisticsData click_viewamout(std::string_view screen, std::int64_t item_id,
                                             std::string_view item_category, std::string_view content_type);
    static KOZStatisticsData share_kakao(std::string_view screen) {
        return screenOnly(Event::Case::share_kakao, screen);
    }
    static KOZStatisticsData share_facebook(std::string_view screen) {
        return screenOnly(Event::Case::share_facebook, screen);
    }
    static KOZStatisticsData share_link(std::string_view screen) {
        return screenOnly(Event::Case::share_link, screen);
    }
    static KOZStatisticsData click_findpassword(std::string_view screen) {
        return screenOnly(Event::Case::click_findpassword, screen);
    }
    // Shares the sign_up_method argument with login and try_login, so use one spelling per method
    // across all three or their figures will not group. ScreenBuilder::signup and click_signup
    // report the view and the tap and carry no method.
    static KOZStatisticsData sign_up(std::string_view screen, std::string_view sign_up_method);
    // Takes no phone number, so the record holds only the screen. Keep it apart from
    // click_verifyphone, which is a different event, and from ScreenBuilder::verifyphone, which is
    // a screen view.
    static KOZStatisticsData verify_phone(std::string_view screen) {
        return screenOnly(Event::Case::verify_phone, screen);
    }

private:
    // The events whose only parameter is the screen.
    static KOZStatisticsData screenOnly(Event::Case value, std::string_view screen);
};

// Defined here because an object needs a complete type, and ScreenBuilder cannot be complete
// earlier: its factories return KOZStatisticsData, whose variant in turn needs Screen and Event
// complete. `inline` lets each source file include this definition and still share one object.
// Code that writes Screen::make.home() must include this header.
inline const ScreenBuilder Screen::make{};
// The object is empty and its public functions are static, so Event::make.app_start() equals
// EventBuilder::app_start(). There is nothing to initialise at run time, and calls made while
// other globals are being constructed do not depend on this object's initialisation.
inline const EventBuilder Event::make{};

}  // namespace KOZStatistics2
