/*
 * Names the request parameters at compile time; nothing here is computed or kept at run time.
 * Request builders turn a constant into a std::string to key a parameter map, and KOZWriteKeys
 * reads the same constants when it recognises a write. The text, not the constant's name, is what
 * enters the map. That text is also what the secret checks in KOZWriteKeys.cpp look at, so
 * changing one can change whether a write may be kept as well as what is sent.
 */
#pragma once

#include <string_view>

// The request parameter names of the marketplace API, one constant per key,
// so request builders write Param::email rather than a spelled-out text.
// Each text is the constant's own name, except param_id ("id"),
// reservation_user_id ("reservation[user_id]") and guideTourKey
// ("guide_tour"). experience, hot_deal and hotel are values, not keys: the
// offer-list groups sent under "group".
struct Param {
    // The type only scopes the constants, so no object of it can be made.
    Param() = delete;

    static constexpr std::string_view param_id = "id";
    static constexpr std::string_view offer_id = "offer_id";
    static constexpr std::string_view user_id = "user_id";
    static constexpr std::string_view guide_id = "guide_id";
    static constexpr std::string_view rooms = "rooms";
    static constexpr std::string_view start_date = "start_date";
    static constexpr std::string_view end_date = "end_date";
    static constexpr std::string_view description = "description";
    // One flat key with the brackets in its text: in the map it is a single entry, not a
    // "reservation" map holding "user_id".
    static constexpr std::string_view reservation_user_id = "reservation[user_id]";
    static constexpr std::string_view order = "order";
    static constexpr std::string_view page = "page";
    static constexpr std::string_view per = "per";
    static constexpr std::string_view email = "email";
    static constexpr std::string_view username = "username";
    static constexpr std::string_view password = "password";
    static constexpr std::string_view newsletter = "newsletter";
    static constexpr std::string_view provider = "provider";
    // The text contains "token", so KOZWriteKeys::holdsSecret is true for any write carrying it,
    // at whatever depth.
    static constexpr std::string_view access_token = "access_token";
    static constexpr std::string_view sms_subscription = "sms_subscription";
    static constexpr std::string_view email_subscription = "email_subscription";
    static constexpr std::string_view push_subscription = "push_subscription";
    static constexpr std::string_view location_data_agree = "location_data_agree";
    static constexpr std::string_view status = "status";
    static constexpr std::string_view attention = "attention";
    static constexpr std::string_view meeting_point = "meeting_point";
    static constexpr std::string_view meeting_time = "meeting_time";
    static constexpr std::string_view course_description = "course_description";
    static constexpr std::string_view including_service = "including_service";
    static constexpr std::string_view excluding_service = "excluding_service";
    static constexpr std::string_view title = "title";
    // Contains "code", one of the words namesAKeptSecret searches for, so a write with this key
    // counts as holding a secret.
    static constexpr std::string_view price_currency_code = "price_currency_code";
    static constexpr std::string_view price_amount = "price_amount";
    static constexpr std::string_view quantity = "quantity";
    static constexpr std::string_view orders_attributes = "orders_attributes";
    static constexpr std::string_view reservation = "reservation";
    static constexpr std::string_view check = "check";
    static constexpr std::string_view messages = "messages";
    static constexpr std::string_view content = "content";
    static constexpr std::string_view current_chatted_at = "current_chatted_at";
    static constexpr std::string_view dates = "dates";
    static constexpr std::string_view status_updated_at = "status_updated_at";
    static constexpr std::string_view begin_at = "begin_at";
    static constexpr std::string_view reservations = "reservations";
    static constexpr std::string_view receive_sms = "receive_sms";
    static constexpr std::string_view receive_email = "receive_email";
    static constexpr std::string_view guideTourKey = "guide_tour";
    static constexpr std::string_view ignore_wait_confirm = "ignore_wait_confirm";
    static constexpr std::string_view device_key = "device_key";
    // KOZWriteKeys::applicationsOwn takes a PUT /auth as the application's own only when this is
    // its single parameter: with a second key beside it the size is 2 and the write counts as the
    // traveller's.
    static constexpr std::string_view push_token = "push_token";
    static constexpr std::string_view platform = "platform";
    static constexpr std::string_view push = "push";
    static constexpr std::string_view experience = "experience";
    static constexpr std::string_view hot_deal = "hot_deal";
    // Serves as a key too: countryPopularCitiesNew::getPopularCities puts "true" under it.
    static constexpr std::string_view hotel = "hotel";
    static constexpr std::string_view group = "group";
    static constexpr std::string_view country = "country";
    static constexpr std::string_view city = "city";
    static constexpr std::string_view category = "category";
};
