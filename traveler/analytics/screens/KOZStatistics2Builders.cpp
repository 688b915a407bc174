/*
 * Turns the arguments of each analytics call into a KOZStatisticsData: the subject (a Screen or
 * Event case with its values) and the map of parameters to send. Most event builders just list
 * their arguments and hand them to record(), which fills both sides from one list. Arguments may
 * be marked as not sent, which keeps them in the case but out of the map. Two builders then add
 * the query items of a link to the finished map, and this must come after record() so that the
 * named arguments win. Screen builders assemble their map directly, without a screen name entry.
 */
#include "traveler/analytics/screens/KOZStatistics2Builders.h"

#include "platform/foundation/url/URL.h"
#include "traveler/analytics/screens/StatPropertyKey.h"
#include "traveler/extensions/foundation/URLExtensions.h"

#include <initializer_list>
#include <utility>
#include <vector>

namespace KOZStatistics2 {

namespace {

using K = StatPropertyKey;

// One argument of an event: its wire key, which is also the label of the
// case's value, and its value. The key is named once, so the parameters and
// the case cannot disagree on it.
struct Argument {
    // Borrowed, not copied. The same view becomes the label inside the Event, which outlives this
    // Argument, so it must refer to lasting text such as the StatPropertyKey constants.
    std::string_view key;
    // Being an aggregate with a default for the last member, an Argument can be written as {key,
    // value} in the builders; it is then sent.
    Variant value;
    // False: the case carries the value but the parameters leave it out.
    bool sent = true;
};

// An absent optional is not sent; the case then carries `absent`.
template <class T>
Argument ifPresent(std::string_view key, const std::optional<T>& value, Variant absent = Variant()) {
    // Presence alone decides, not content: an optional holding an empty string or 0 is sent as it
    // is. With theme_id empty and `absent` set to -1, the case gets -1 and the map gets no entry,
    // so a reader of the parameters sees a missing key, not a made-up id.
    return value ? Argument{key, Variant(*value)} : Argument{key, std::move(absent), false};
}

// Carried by the case only: a link whose query items are sent in its place.
Argument linkOnly(std::string_view key, std::string_view link) { return {key, Variant(link), false}; }
// For links that may be missing: the case gets the text or a null Variant, and neither is sent.
// The argument's type picks the overload, so pass a std::string_view or an optional explicitly; a
// plain std::string converts to both and does not compile.
Argument linkOnly(std::string_view key, const std::optional<std::string>& link) {
    return {key, link ? Variant(*link) : Variant(), false};
}

// The record of an event on `screen`: the screen first, then each argument
// sent under its key, and every argument as the case's value, in order.
KOZStatisticsData record(Event::Case value, std::string_view screen, std::initializer_list<Argument> arguments) {
    // The map owns its keys as std::string, hence the conversion from the constant. Setting the
    // screen name before the link helpers run also keeps a query item of the same name from taking
    // its place.
    Variant::Map param{{std::string(K::screenName), Variant(screen)}};
    std::vector<Event::Value> values;
    // The final size is known, because each argument gives one value whether it is sent or not.
    values.reserve(arguments.size());
    for (const Argument& argument : arguments) {
        // A later argument overwrites an earlier entry with the same key, and that includes the
        // screen name, so a builder's keys should be distinct. Arguments marked as not sent leave
        // their key free, which allows a link's query item to fill it later.
        if (argument.sent) param.insert_or_assign(std::string(argument.key), argument.value);
        // Done outside the test above so that positions stay fixed. With five arguments of which
        // two are not sent, the Event still has five values, while the map has four entries: the
        // screen name and three arguments.
        values.push_back({argument.key, argument.value});
    }
    // Both containers are moved because they are finished here; neither is read again.
    return KOZStatisticsData(Event(value, std::move(values)), std::move(param));
}

// A link's query items come from outside: they fill only keys not set already.
void mergeConcatenatedQuery(KOZStatisticsData& data, std::string_view link) {
    // A link that does not parse adds nothing, and the record goes out with its named arguments
    // alone.
    auto url = URL::fromString(link);
    if (!url) return;
    // try_emplace leaves an existing key untouched, so a link carrying an item named like the
    // section key cannot replace the section the caller gave. Should a name come up twice in the
    // result, the first one stays. The parameters must already be set, since they are dereferenced
    // directly. The case's values are not touched: what comes from the link shows up in the
    // parameters alone.
    for (auto& [name, value] : ext::queryItemsConcat(*url)) data.param->try_emplace(name, Variant(value));
}

// Works like mergeConcatenatedQuery, with two differences: the link may be absent, which leaves
// the record as it is, and the items come from queryItemsWithArray instead of queryItemsConcat.
// Keep each builder on its own helper, because swapping them can change the form in which values
// are sent.
void mergeQueryWithArrays(KOZStatisticsData& data, const std::optional<std::string>& link) {
    if (!link) return;
    auto url = URL::fromString(*link);
    if (!url) return;
    for (auto& [name, value] : ext::queryItemsWithArray(*url)) data.param->try_emplace(name, value);
}

}  // namespace

// For events with no arguments: the case has an empty value list and the map holds one entry, the
// screen name. The result matches record() called with an empty list.
KOZStatisticsData EventBuilder::screenOnly(Event::Case value, std::string_view screen) {
    return KOZStatisticsData(Event(value), Variant::Map{{std::string(K::screenName), Variant(screen)}});
}

// The screen is itself the subject here, so no screen name is put into the parameters, unlike in
// the events. The key is sent under countryName and also copied into the Screen, which keeps its
// own string after the caller's view is gone.
KOZStatisticsData ScreenBuilder::new_country(std::string_view county_key) {
    Variant::Map param{{std::string(K::countryName), Variant(county_key)}};
    return KOZStatisticsData(Screen(Screen::Case::new_country, std::string(county_key)), std::move(param));
}

// The country key stays in the case: a city page sends only its city.
KOZStatisticsData ScreenBuilder::new_city(std::string_view county_key, std::string_view city_key) {
    // For the keys "FR" and "Paris" the map is just {cityName: "Paris"}. The Screen has both, so
    // equal city keys in two countries stay distinct as subjects although their parameters match.
    Variant::Map param{{std::string(K::cityName), Variant(city_key)}};
    return KOZStatisticsData(Screen(Screen::Case::new_city, std::string(county_key), std::string(city_key)),
                             std::move(param));
}

KOZStatisticsData EventBuilder::click_banner(std::string_view screen, std::string_view banner_name,
                                             std::int64_t banner_id) {
    // The inner braces each build an Argument, whose Variant takes the type of the C++ argument:
    // text for the name, a 64-bit integer for the id. Changing a parameter's type here changes the
    // type that is sent.
    return record(Event::Case::click_banner, screen, {{K::bannerName, banner_name}, {K::bannerId, banner_id}});
}

KOZStatisticsData EventBuilder::show_popup(std::string_view screen, std::string_view popup_name) {
    return record(Event::Case::show_popup, screen, {{K::popupName, popup_name}});
}

KOZStatisticsData EventBuilder::click_popup(std::string_view screen, std::string_view popup_name,
                                            std::string_view button_name) {
    return record(Event::Case::click_popup, screen, {{K::popupName, popup_name}, {K::buttonName, button_name}});
}

KOZStatisticsData EventBuilder::select_navigation(std::string_view screen, std::string_view navigation_type,
                                                  std::string_view navigation_name) {
    return record(Event::Case::select_navigation, screen,
                  {{K::navigationType, navigation_type}, {K::navigationName, navigation_name}});
}

KOZStatisticsData EventBuilder::select_flight(std::string_view screen, std::string_view section_name,
                                              std::string_view surl) {
    // The link itself goes into the case but not into the parameters; its query items are sent
    // instead. With a section "top" and a link ending in ?a=1, the map receives the screen name,
    // the section name and an entry for a, while the Event has two values: the section and the
    // whole link.
    auto data = record(Event::Case::select_flight, screen, {{K::sectionName, section_name}, linkOnly(K::surl, surl)});
    mergeConcatenatedQuery(data, surl);
    return data;
}

KOZStatisticsData EventBuilder::select_offer(std::string_view screen, std::string_view section_name,
                                             std::int64_t item_id, std::string_view item_category,
                                             std::string_view content_type) {
    return record(Event::Case::select_offer, screen,
                  {{K::sectionName, section_name}, {K::itemId, item_id}, {K::itemCategory, item_category},
                   {K::contentType, content_type}});
}

KOZStatisticsData EventBuilder::add_to_wishlist(std::string_view screen, std::optional<std::string> section_name,
                                                std::optional<std::int64_t> theme_id, std::int64_t item_id,
                                                std::string_view item_category, std::string_view content_type) {
    // The two optionals are treated differently in the case: a missing section becomes null, a
    // missing theme id becomes -1. With both missing and item_id 7, the Event has five values
    // (null, -1, 7, category, type), and the map has four entries: screen name, item id, category
    // and type.
    return record(Event::Case::add_to_wishlist, screen,
                  {ifPresent(K::sectionName, section_name), ifPresent(K::themeId, theme_id, Variant(std::int64_t{-1})),
                   {K::itemId, item_id}, {K::itemCategory, item_category}, {K::contentType, content_type}});
}

KOZStatisticsData EventBuilder::enter_newcountry(std::string_view screen, std::string_view section_name,
                                                 std::string_view enter_name, std::string_view country_name) {
    return record(Event::Case::enter_newcountry, screen,
                  {{K::sectionName, section_name}, {K::enterName, enter_name}, {K::countryName, country_name}});
}

KOZStatisticsData EventBuilder::enter_newcity(std::string_view screen, std::string_view section_name,
                                              std::string_view enter_name, std::string_view country_name,
                                              std::string_view city_name) {
    // Sends the country beside the city, whereas the new_city screen sends the city alone.
    return record(Event::Case::enter_newcity, screen,
                  {{K::sectionName, section_name}, {K::enterName, enter_name}, {K::countryName, country_name},
                   {K::cityName, city_name}});
}

KOZStatisticsData EventBuilder::enter_hotel(std::string_view screen, std::string_view section_name,
                                            std::string_view enter_name, std::optional<std::string> country_name,
                                            std::optional<std::string> city_name, std::optional<std::string> link,
                                            std::optional<std::string> url) {
    // `link` and `url` are handled separately: `link` is sent whole when present, while `url`
    // stays in the case and contributes its query items. A missing country or city leaves its key
    // free, so an item of that name in `url` can supply the parameter, though the case's value
    // stays null. When the caller does give the city, that value is kept.
    auto data = record(Event::Case::enter_hotel, screen,
                       {{K::sectionName, section_name}, {K::enterName, enter_name},
                        ifPresent(K::countryName, country_name), ifPresent(K::cityName, city_name),
                        ifPresent(K::link, link), linkOnly(K::url, url)});
    // Has to follow record(): filling the map from the link first would let record-style
    // assignment and link items compete for the same keys.
    mergeQueryWithArrays(data, url);
    return data;
}

KOZStatisticsData EventBuilder::select_kozselects(std::string_view screen, std::string_view selects_name) {
    return record(Event::Case::select_kozselects, screen, {{K::selectsName, selects_name}});
}

KOZStatisticsData EventBuilder::select_wishcity(std::string_view screen, std::string_view country_name,
                                                std::string_view city_name) {
    return record(Event::Case::select_wishcity, screen, {{K::countryName, country_name}, {K::cityName, city_name}});
}

KOZStatisticsData EventBuilder::click_appbar(std::string_view screen, std::string_view button_name) {
    return record(Event::Case::click_appbar, screen, {{K::buttonName, button_name}});
}

KOZStatisticsData EventBuilder::click_next(std::string_view screen, std::string_view section_name) {
    return record(Event::Case::click_next, screen, {{K::sectionName, section_name}});
}

KOZStatisticsData EventBuilder::register_review(std::string_view screen, std::int64_t item_id) {
    return record(Event::Case::register_review, screen, {{K::itemId, item_id}});
}

// try_login, login and sign_up send their method under the same key, so the steps can be compared
// by method; the case alone tells them apart.
KOZStatisticsData EventBuilder::try_login(std::string_view screen, std::string_view sign_up_method) {
    return record(Event::Case::try_login, screen, {{K::signUpMethod, sign_up_method}});
}

KOZStatisticsData EventBuilder::login(std::string_view screen, std::string_view sign_up_method) {
    return record(Event::Case::login, screen, {{K::signUpMethod, sign_up_method}});
}

// The item id is text here but a 64-bit integer in the other builders that send K::itemId, so code
// reading that key has to expect both types.
KOZStatisticsData EventBuilder::select_notification(std::string_view screen, std::string_view item_id) {
    return record(Event::Case::select_notification, screen, {{K::itemId, item_id}});
}

KOZStatisticsData EventBuilder::register_coupon(std::string_view screen, std::string_view coupon_code) {
    return record(Event::Case::register_coupon, screen, {{K::couponCode, coupon_code}});
}

// The status is sent as a boolean, and false is sent like true: a plain argument is not left out
// for its value.
KOZStatisticsData EventBuilder::link_account(std::string_view screen, std::string_view link_name, bool link_status) {
    return record(Event::Case::link_account, screen, {{K::linkName, link_name}, {K::linkStatus, link_status}});
}

KOZStatisticsData EventBuilder::setting_notification(std::string_view screen, std::string_view notice_type,
                                                     bool notice_status) {
    return record(Event::Case::setting_notification, screen,
                  {{K::noticeType, notice_type}, {K::noticeStatus, notice_status}});
}

KOZStatisticsData EventBuilder::search(std::string_view screen, std::string_view search_term,
                                       std::string_view search_type) {
    return record(Event::Case::search, screen, {{K::searchTerm, search_term}, {K::searchType, search_type}});
}

// The whole map becomes a single nested value under the filterDetail key. Its entries are not
// spread into the parameters, so a filter key cannot collide with the screen name or the filter
// type.
KOZStatisticsData EventBuilder::apply_filter(std::string_view screen, std::string_view filter_type,
                                             const Variant::Map& filter_detail) {
    return record(Event::Case::apply_filter, screen, {{K::filterType, filter_type}, {K::filterDetail, filter_detail}});
}

// None of these arguments is optional, so a level that does not apply arrives as the text the
// caller passed, even when empty, and its key is still sent.
KOZStatisticsData EventBuilder::select_region(std::string_view screen, std::string_view section_name,
                                              std::string_view country_name, std::string_view city_name,
                                              std::string_view one_step, std::string_view two_step) {
    return record(Event::Case::select_region, screen,
                  {{K::sectionName, section_name}, {K::countryName, country_name}, {K::cityName, city_name},
                   {K::oneStep, one_step}, {K::twoStep, two_step}});
}

KOZStatisticsData EventBuilder::click_more(std::string_view screen, std::string_view section_name) {
    return record(Event::Case::click_more, screen, {{K::sectionName, section_name}});
}

KOZStatisticsData EventBuilder::select_theme(std::string_view screen, std::string_view section_name,
                                             std::int64_t theme_id) {
    return record(Event::Case::select_theme, screen, {{K::sectionName, section_name}, {K::themeId, theme_id}});
}

KOZStatisticsData EventBuilder::click_moretheme(std::string_view screen, std::string_view section_name) {
    return record(Event::Case::click_moretheme, screen, {{K::sectionName, section_name}});
}

KOZStatisticsData EventBuilder::select_hotel(std::string_view screen, std::string_view section_name,
                                             std::int64_t hotel_id, std::string_view country_name,
                                             std::string_view city_name) {
    return record(Event::Case::select_hotel, screen,
                  {{K::sectionName, section_name}, {K::hotelId, hotel_id}, {K::countryName, country_name},
                   {K::cityName, city_name}});
}

KOZStatisticsData EventBuilder::click_morelodge(std::string_view screen, std::string_view section_name) {
    return record(Event::Case::click_morelodge, screen, {{K::sectionName, section_name}});
}

KOZStatisticsData EventBuilder::select_guide(std::string_view screen, std::string_view section_name,
                                             std::int64_t guide_id) {
    return record(Event::Case::select_guide, screen, {{K::sectionName, section_name}, {K::guideId, guide_id}});
}

KOZStatisticsData EventBuilder::select_review(std::string_view screen, std::string_view section_name,
                                              std::int64_t review_id) {
    return record(Event::Case::select_review, screen, {{K::sectionName, section_name}, {K::reviewId, review_id}});
}

KOZStatisticsData EventBuilder::select_landmark(std::string_view screen, std::string_view section_name,
                                                std::string_view landmark_name) {
    return record(Event::Case::select_landmark, screen,
                  {{K::sectionName, section_name}, {K::landmarkName, landmark_name}});
}

KOZStatisticsData EventBuilder::show_section(std::string_view screen, std::string_view section_name) {
    return record(Event::Case::show_section, screen, {{K::sectionName, section_name}});
}

// Three arguments give three values in the case and four parameters, the fourth being the screen
// name. click_reservation, click_purchase and click_viewamout take the same list, so a change to
// how an item is described belongs in all of them.
KOZStatisticsData EventBuilder::view_item(std::string_view screen, std::int64_t item_id,
                                          std::string_view item_category, std::string_view content_type) {
    return record(Event::Case::view_item, screen,
                  {{K::itemId, item_id}, {K::itemCategory, item_category}, {K::contentType, content_type}});
}

KOZStatisticsData EventBuilder::share(std::string_view screen, std::int64_t item_id) {
    return record(Event::Case::share, screen, {{K::itemId, item_id}});
}

KOZStatisticsData EventBuilder::click_reservation(std::string_view screen, std::int64_t item_id,
                                                  std::string_view item_category, std::string_view content_type) {
    return record(Event::Case::click_reservation, screen,
                  {{K::itemId, item_id}, {K::itemCategory, item_category}, {K::contentType, content_type}});
}

KOZStatisticsData EventBuilder::click_purchase(std::string_view screen, std::int64_t item_id,
                                               std::string_view item_category, std::string_view content_type) {
    return record(Event::Case::click_purchase, screen,
                  {{K::itemId, item_id}, {K::itemCategory, item_category}, {K::contentType, content_type}});
}

// The amount and the quantity pass through unchanged and are not multiplied: a value of 50.0 with
// a quantity of 2 is sent as 50.0 and 2. The currency is separate text, so it has to match the
// amount the caller passes.
KOZStatisticsData EventBuilder::ecommerce_purchase(std::string_view screen, std::int64_t item_id,
                                                   std::string_view item_category, std::string_view content_type,
                                                   double value, std::string_view currency,
                                                   std::int64_t item_quantity) {
    return record(Event::Case::ecommerce_purchase, screen,
                  {{K::itemId, item_id}, {K::itemCategory, item_category}, {K::contentType, content_type},
                   {K::value, value}, {K::currency, currency}, {K::itemQuantity, item_quantity}});
}

KOZStatisticsData EventBuilder::click_viewamout(std::string_view screen, std::int64_t item_id,
                                                std::string_view item_category, std::string_view content_type) {
    return record(Event::Case::click_viewamout, screen,
                  {{K::itemId, item_id}, {K::itemCategory, item_category}, {K::contentType, content_type}});
}

// The same shape as login, recorded under its own case so that a new account is not counted as a
// login.
KOZStatisticsData EventBuilder::sign_up(std::string_view screen, std::string_view sign_up_method) {
    return record(Event::Case::sign_up, screen, {{K::signUpMethod, sign_up_method}});
}

}  // namespace KOZStatistics2
