/*
 * Declares the event type, the static calls that take events, and the text constants to fill them
 * with. A sender builds a QxEvent from a name and optional properties and passes it to
 * Tallyra::send, which appends it to the list sentEvents hands back. The user id and the set-up
 * are kept beside that list and are not written into the events. The constants are
 * std::string_view while QxEvent takes std::string, so a caller converts:
 * QxEvent(std::string(QxType::START_APP)). Separate namespaces let one name serve twice, as CITY
 * does for a key and a channel.
 */
#pragma once

#include "platform/foundation/values/Variant.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The in-house event collector stand-in. Events are recorded in order where a
// test reads them; nothing leaves the process. Main thread only.
//
// The constant families below are the collector's vocabulary: every sender
// that names a constant uses these texts, so one table serves them all. A
// constant's text is its name in lower case, declared as
//   inline constexpr std::string_view START_APP = "start_app";
struct QxEvent {
    // Free text: nothing here checks it against the QxType constants, so a misspelt name is
    // recorded as given.
    std::string name;
    // No map and an empty map differ: the one-argument constructor leaves this unset, the other
    // stores the map it gets even when that has no entries.
    std::optional<Variant::Map> properties;

    // Explicit, so a bare string does not turn into an event where send expects one.
    explicit QxEvent(std::string eventName) : name(std::move(eventName)) {}
    // Not explicit, so send({name, props}) compiles. Both arguments are taken by value and moved
    // in; moving them at the call saves a copy.
    QxEvent(std::string eventName, Variant::Map props) : name(std::move(eventName)), properties(std::move(props)) {}
};

// Every call works on one shared record, so no object is needed, and what one test leaves is seen
// by the next until resetForTesting.
class Tallyra {
public:
    // Throws when a raise is armed, and the event is then not recorded. The enabled flag is not
    // consulted: an event sent after setEnabled(false) still joins the list.
    static void send(const QxEvent& event);
    // Replaces the kept id; nullopt clears it. Events already sent stay as they are, since none
    // carries the id.
    static void setUserId(const std::optional<std::string>& userId);
    // Class-level set-up at launch: the service's name and the device.
    static void setup(const std::string& serviceName, const std::optional<std::string>& deviceId);
    // May come before or after setup: the flag lives in Setup, which this creates when there is
    // none, and setup carries the flag over when it fills in the rest.
    static void setEnabled(bool enabled);
    // A Setup that exists does not prove that setup ran: setEnabled alone makes one with an empty
    // serviceName and no deviceId.
    struct Setup {
        std::string serviceName;
        std::optional<std::string> deviceId;
        // Starts false, so setup alone leaves the flag off until setEnabled(true).
        bool enabled = false;
    };
    // Gives nullopt until setup or setEnabled is called, and again after resetForTesting. The
    // reference is to the live record, so later calls show through it.
    static const std::optional<Setup>& setupForTesting();

    // Gives nullopt both when no id was ever set and when it was cleared; the two cannot be told
    // apart here.
    static const std::optional<std::string>& userIdForTesting();
    // The live list, in the order sent. The reference stays good, but an iterator or a reference
    // to one event may dangle after the next send, as the vector can move its elements; copy an
    // event to keep it.
    static const std::vector<QxEvent>& sentEvents();
    // Drops the user id, the set-up and an armed raise along with the events.
    static void resetForTesting();
    // The next send raises an SDKException with this name instead of
    // recording the event, as the library does when it refuses one.
    static void raiseOnNextSendForTesting(std::string exceptionName);
};

// Event types.
namespace QxType {
// Being inline, each constant is one object however many source files include this header.
inline constexpr std::string_view ACCEPT_NOTIFICATION_AD_SUB = "accept_notification_ad_sub";
inline constexpr std::string_view ADD_TO_SCHEDULE = "add_to_schedule";
inline constexpr std::string_view ADD_TO_WISHLIST = "add_to_wishlist";
inline constexpr std::string_view CLEAR_ONBOARDING = "clear_onboarding";
inline constexpr std::string_view CLICK_BANNER = "click_banner";
inline constexpr std::string_view CLICK_CALENDAR = "click_calendar";
inline constexpr std::string_view CLICK_CALENDAR_OF_HOTELS = "click_calendar_of_hotels";
inline constexpr std::string_view CLICK_CITY = "click_city";
// Only the word order sets this apart from CLICK_HOTELS_OF_CITY: click_city_of_hotels against
// click_hotels_of_city.
inline constexpr std::string_view CLICK_CITY_OF_HOTELS = "click_city_of_hotels";
inline constexpr std::string_view CLICK_CITY_OF_LODGING = "click_city_of_lodging";
inline constexpr std::string_view CLICK_CITY_SELECTOR = "click_city_selector";
inline constexpr std::string_view CLICK_DELETE_CITY = "click_delete_city";
inline constexpr std::string_view CLICK_EVENT_BANNER = "click_event_banner";
inline constexpr std::string_view CLICK_GUIDE = "click_guide";
inline constexpr std::string_view CLICK_HOTDEAL_BANNER = "click_hotdeal_banner";
inline constexpr std::string_view CLICK_HOTDEAL_CATEGORY = "click_hotdeal_category";
// Compare event names whole: a prefix test for click_hotel would also take click_hotels,
// click_hotel_tab and click_hotels_of_city.
inline constexpr std::string_view CLICK_HOTEL = "click_hotel";
inline constexpr std::string_view CLICK_HOTELS = "click_hotels";
inline constexpr std::string_view CLICK_HOTELS_OF_CITY = "click_hotels_of_city";
inline constexpr std::string_view CLICK_HOTEL_TAB = "click_hotel_tab";
inline constexpr std::string_view CLICK_INVITATION_LINK = "click_invitation_link";
inline constexpr std::string_view CLICK_INVITE_FRIEND_BANNER = "click_invite_friend_banner";
inline constexpr std::string_view CLICK_LANDMARK = "click_landmark";
inline constexpr std::string_view CLICK_LANDMARKS_OF_CITY = "click_landmarks_of_city";
inline constexpr std::string_view CLICK_LODGING = "click_lodging";
inline constexpr std::string_view CLICK_LODGINGS_OF_CITY = "click_lodgings_of_city";
inline constexpr std::string_view CLICK_LODGING_TAB = "click_lodging_tab";
inline constexpr std::string_view CLICK_MAIN_BANNER = "click_main_banner";
inline constexpr std::string_view CLICK_MAIN_COVER = "click_main_cover";
inline constexpr std::string_view CLICK_MAKE_RESERVATION = "click_make_reservation";
inline constexpr std::string_view CLICK_MESSENGER = "click_messenger";
inline constexpr std::string_view CLICK_NEARBY = "click_nearby";
inline constexpr std::string_view CLICK_NOTIFICATION = "click_notification";
inline constexpr std::string_view CLICK_NOTIFICATION_MENU = "click_notification_menu";
inline constexpr std::string_view CLICK_NOTIFICATION_SETTING = "click_notification_setting";
inline constexpr std::string_view CLICK_OFFER = "click_offer";
inline constexpr std::string_view CLICK_OFFERS_CALENDAR_FILTER = "click_offers_calendar_filter";
inline constexpr std::string_view CLICK_OFFERS_CATEGORY = "click_offers_category";
inline constexpr std::string_view CLICK_OFFERS_CATEGORY_MORE = "click_offers_category_more";
inline constexpr std::string_view CLICK_OFFERS_FILTER = "click_offers_filter";
inline constexpr std::string_view CLICK_OFFERS_GROUP = "click_offers_group";
inline constexpr std::string_view CLICK_OFFERS_OF_AIRTEL = "click_offers_of_airtel";
// A separate event from CLICK_OFFERS_CATEGORY; the "of" is part of the text.
inline constexpr std::string_view CLICK_OFFERS_OF_CATEGORY = "click_offers_of_category";
inline constexpr std::string_view CLICK_OFFERS_OF_CITY = "click_offers_of_city";
inline constexpr std::string_view CLICK_OFFER_BANNER = "click_offer_banner";
inline constexpr std::string_view CLICK_PEOPLE_OF_HOTELS = "click_people_of_hotels";
inline constexpr std::string_view CLICK_POPULAR_CITY = "click_popular_city";
inline constexpr std::string_view CLICK_REVIEW = "click_review";
inline constexpr std::string_view CLICK_SEARCH = "click_search";
// Spelt sign_in here but login in FAIL_LOGIN and SUCCESS_LOGIN, so a text search for one misses
// the other.
inline constexpr std::string_view CLICK_SIGN_IN_BTN = "click_sign_in_btn";
inline constexpr std::string_view CLICK_STORE_REVIEW_POPUP = "click_store_review_popup";
inline constexpr std::string_view CLICK_THEME = "click_theme";
inline constexpr std::string_view CLICK_VERTICAL = "click_vertical";
inline constexpr std::string_view CLICK_WISHLIST_CALENDAR_SUBMIT = "click_wishlist_calendar_submit";
inline constexpr std::string_view CLICK_WISHLIST_CALENDAR_VIEW = "click_wishlist_calendar_view";
inline constexpr std::string_view CLICK_WRITE_REVIEW = "click_write_review";
inline constexpr std::string_view EVALUATE_SEARCH_RESULT = "evaluate_search_result";
// Login, logout and signup each have a fail and a success text, so the event name alone tells the
// outcome.
inline constexpr std::string_view FAIL_LOGIN = "fail_login";
inline constexpr std::string_view FAIL_LOGOUT = "fail_logout";
inline constexpr std::string_view FAIL_SIGNUP = "fail_signup";
inline constexpr std::string_view FILTER_OFFERS = "filter_offers";
inline constexpr std::string_view PURCHASE_OFFER = "purchase_offer";
// Has no "to", unlike ADD_TO_SCHEDULE, so neither text can be made from the other by swapping the
// verb.
inline constexpr std::string_view REMOVE_SCHEDULE = "remove_schedule";
inline constexpr std::string_view SEARCH = "search";
inline constexpr std::string_view SEARCH_HOTELS = "search_hotels";
inline constexpr std::string_view SHARE_OFFER = "share_offer";
inline constexpr std::string_view SHOW_ACCOMMODATION = "show_accommodation";
inline constexpr std::string_view SHOW_CITY = "show_city";
inline constexpr std::string_view SHOW_COUNTRY = "show_country";
inline constexpr std::string_view SHOW_OFFER = "show_offer";
// One letter from SHOW_OFFER; both compile, so a slip records the wrong event without an error.
inline constexpr std::string_view SHOW_OFFERS = "show_offers";
inline constexpr std::string_view SHOW_STORE_REVIEW_POPUP = "show_store_review_popup";
inline constexpr std::string_view SHOW_TOUR_TICKET = "show_tour_ticket";
inline constexpr std::string_view SORT_OFFERS = "sort_offers";
inline constexpr std::string_view START_APP = "start_app";
inline constexpr std::string_view SUCCESS_LOGIN = "success_login";
inline constexpr std::string_view SUCCESS_LOGOUT = "success_logout";
inline constexpr std::string_view SUCCESS_SIGNUP = "success_signup";
inline constexpr std::string_view TERMINATE_APP = "terminate_app";
}  // namespace QxType

// Property keys.
namespace QxProp {
inline constexpr std::string_view BY = "by";
inline constexpr std::string_view CATEGORY = "category";
inline constexpr std::string_view CHANNEL = "channel";
inline constexpr std::string_view CITY = "city";
inline constexpr std::string_view CITY_AIRTEL = "city_airtel";
inline constexpr std::string_view CITY_BESTSELLER = "city_bestseller";
inline constexpr std::string_view CITY_RECOMMEND = "city_recommend";
// Stands outside the alphabetical order, after the CITY names. Look here before adding it again: a
// second AIRTEL in this namespace would not compile.
inline constexpr std::string_view AIRTEL = "airtel";
inline constexpr std::string_view COUNTRY = "country";
inline constexpr std::string_view COUNTRY_POPULAR = "country_popular";
inline constexpr std::string_view CURRENCY = "currency";
inline constexpr std::string_view DURATION = "duration";
inline constexpr std::string_view END_DATE = "end_date";
inline constexpr std::string_view GROUP = "group";
inline constexpr std::string_view ID = "id";
inline constexpr std::string_view INSTANT = "instant";
inline constexpr std::string_view LANDMARK = "landmark";
inline constexpr std::string_view LANDMARK_LIST = "landmark_list";
inline constexpr std::string_view LANGUAGE = "language";
inline constexpr std::string_view ORDER = "order";
inline constexpr std::string_view POP_KEYWORD = "pop_keyword";
inline constexpr std::string_view PRICE = "price";
// The upper case keeps the name clear of the C++ keyword; the text is the plain word.
inline constexpr std::string_view PRIVATE = "private";
inline constexpr std::string_view QUANTITY = "quantity";
inline constexpr std::string_view QUERY = "query";
inline constexpr std::string_view REASON = "reason";
inline constexpr std::string_view RESULT = "result";
inline constexpr std::string_view REVENUE = "revenue";
inline constexpr std::string_view SCORE = "score";
inline constexpr std::string_view SERVICE = "service";
inline constexpr std::string_view START_DATE = "start_date";
inline constexpr std::string_view TAG = "tag";
inline constexpr std::string_view THEME_ID = "theme_id";
inline constexpr std::string_view TOUR_TICKET = "tour_ticket";
// TOURTICKET is one word here and two in TOUR_TICKET, and the texts differ the same way. Aligning
// the names and their texts would change what is recorded.
inline constexpr std::string_view TOURTICKET_MAIN = "tourticket_main";
inline constexpr std::string_view TO = "to";
inline constexpr std::string_view TRANSPORT = "transport";
// A key inside an event's properties; the event's own kind is its name, from QxType.
inline constexpr std::string_view TYPE = "type";
}  // namespace QxProp

// Channel values.
namespace QxChannel {
// AIRTEL, CITY, COUNTRY, TOUR_TICKET and TOURTICKET_MAIN are in QxProp too, with equal texts. Keep
// the qualifier: with using-directives for both namespaces the bare names are ambiguous.
inline constexpr std::string_view ACCOMMODATION = "accommodation";
inline constexpr std::string_view AIRTEL = "airtel";
inline constexpr std::string_view CITY = "city";
inline constexpr std::string_view COUNTRY = "country";
inline constexpr std::string_view FLIGHT = "flight";
inline constexpr std::string_view HOTDEAL = "hotdeal";
inline constexpr std::string_view HOTEL = "hotel";
inline constexpr std::string_view HOTEL_HOME = "hotel_home";
inline constexpr std::string_view LODGING = "lodging";
inline constexpr std::string_view LODGING_HOME = "lodging_home";
// Equality with main does not cover main_nearby, main_recent, main_recommend or main_review_popup;
// each is a value of its own.
inline constexpr std::string_view MAIN = "main";
inline constexpr std::string_view MAIN_NEARBY = "main_nearby";
inline constexpr std::string_view MAIN_RECENT = "main_recent";
inline constexpr std::string_view MAIN_RECOMMEND = "main_recommend";
inline constexpr std::string_view MAIN_REVIEW_POPUP = "main_review_popup";
inline constexpr std::string_view NEARBY = "nearby";
inline constexpr std::string_view OFFER = "offer";
inline constexpr std::string_view OFFER_LIST = "offer_list";
inline constexpr std::string_view OFFER_RECOMMEND = "offer_recommend";
inline constexpr std::string_view PROFILE = "profile";
inline constexpr std::string_view RESERVATION = "reservation";
// Plural where RESERVATION is singular, so a prefix of "reservation_" does not match it.
inline constexpr std::string_view RESERVATIONS_PAST = "reservations_past";
inline constexpr std::string_view SEARCH_ALL = "search_all";
inline constexpr std::string_view SEARCH_REVIEW = "search_review";
inline constexpr std::string_view THEME = "theme";
inline constexpr std::string_view THEME_LIST = "theme_list";
inline constexpr std::string_view TOUR_TICKET = "tour_ticket";
inline constexpr std::string_view TOURTICKET_MAIN = "tourticket_main";
inline constexpr std::string_view WISHLIST = "wishlist";
// MAIN, OFFER and WISHLIST each have their own RECOMMEND value; no single text here covers all
// three.
inline constexpr std::string_view WISHLIST_RECOMMEND = "wishlist_recommend";
}  // namespace QxChannel
