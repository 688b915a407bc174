/*
 * Reports analytics values to Answers, using its dedicated calls for sign-ups, logins, purchases,
 * shares, searches, ratings and content views, and custom events for the rest. There is no
 * intermediate name-and-map pair: sendEvent visits the event and calls Answers directly. Events
 * that hold a nested variant go to a helper that visits a second time. Clicks are not interpreted
 * here and are passed whole to answersClick.
 */
#include "traveler/analytics/statistics/KOZFabricStatisticsSender.h"

#include "platform/sdk/Answers.h"
#include "platform/sdk/Tallyra.h"
#include "traveler/analytics/statistics/KOZStatistics.h"
#include "traveler/analytics/statistics/KOZStatisticsMapping.h"
#include "traveler/config/Constants.h"
#include "traveler/models/KOZCity.h"
#include "traveler/models/KOZCountry.h"
#include "traveler/models/KOZOffer.h"
#include "traveler/models/KOZWishList.h"
#include "traveler/models/common/KOZTheme.h"

namespace koz_statistics {
// Must stay outside the unnamed namespace below, where the same declaration would name a different
// function with internal linkage. The signature has to match the definition, since a mismatch
// shows up only at link time.
void answersClick(const KOZStatistics::click& value);
}

namespace {

using namespace KOZStatistics;
using koz_statistics::Props;
namespace P = QxProp;

// Prefers the offer's own currency and falls back to the krw constant, so callers have a text to
// pass on. It takes a reference, so the offer pointer must be checked before the call.
std::string currency(const KOZOfferLeastProtocol& offer) {
    return koz_statistics::priceCurrency(offer).value_or(std::string(Constants::Currency::krw));
}

// Wraps offer ids as a list value, keeping order and duplicates: 12, 5 stays 12, 5. An empty
// vector gives an empty list, so ContentIDs is present even for a page without offers.
Variant ids(const std::vector<std::int64_t>& offerIDs) {
    Variant::List list;
    for (auto id : offerIDs) list.emplace_back(id);
    return Variant(std::move(list));
}

// Gives each reported list kind its own custom event name. There is no generic branch, so a new
// alternative in OfferListType stops compilation until it is handled. That is why filterOffers,
// which reports nothing, has an empty lambda of its own.
void offerListView(const event::offerListView& c) {
    using L = event::OfferListType;
    std::visit(KOZOverloaded{
                   [](const L::offerList& t) {
                       // This kind reports place only, not the offer ids. A missing country
                       // becomes an empty string, while the city is handed over as an optional.
                       Answers::logCustomEvent("OfferListView",
                                               Props()
                                                   .set("country", t.country ? t.country->keyName() : std::string())
                                                   .opt("city", t.city ? std::optional(t.city->keyName()) : std::nullopt)
                                                   .map());
                   },
                   [&](const L::nearBy&) { Answers::logCustomEvent("NearByListView", Props().set("ContentIDs", ids(c.offerIDs)).map()); },
                   [&](const L::theme& t) {
                       // The two keys differ by one letter: ContentIDs lists the offers and
                       // ContentID holds the theme's own id.
                       Answers::logCustomEvent("ThemeOfferListView",
                                               Props().set("ContentIDs", ids(c.offerIDs)).set("ContentID", t.id).map());
                   },
                   [&](const L::wishlist&) { Answers::logCustomEvent("WishListView", Props().set("ContentIDs", ids(c.offerIDs)).map()); },
                   [&](const L::themes&) { Answers::logCustomEvent("ThemeListView", Props().set("ContentIDs", ids(c.offerIDs)).map()); },
                   [](const L::filterOffers&) {},
               },
               c.type.value);
}

// Splits search activity over three Answers calls: the query itself is a search, opening results
// is a custom event, and scoring the results is a rating. The channel goes along with each of
// them. All alternatives must be handled, as no generic branch catches the rest.
void searchQx(const event::SearchTypeQx& type) {
    using S = event::SearchTypeQx;
    std::visit(KOZOverloaded{
                   [](const S::search& t) {
                       Answers::logSearch(t.q, Props().set("result", t.result).set(P::CHANNEL, t.channel).map());
                   },
                   [](const S::showOffers& t) {
                       Answers::logCustomEvent(
                           "show_offerlist_in_search",
                           Props().set(P::COUNTRY, t.country).opt(P::CITY, t.city).set(P::CHANNEL, t.channel).map());
                   },
                   [](const S::showOffer& t) {
                       Answers::logCustomEvent("show_offer_in_search",
                                               Props().set(P::ID, t.id).set(P::CHANNEL, t.channel).map());
                   },
                   [](const S::evaluateSearchResult& t) {
                       // The score is the rating, and the two QxType constants label what was
                       // rated. The nullopt fills the argument before the attributes, because no
                       // third label is given.
                       Answers::logRating(t.score, std::string(QxType::SEARCH),
                                          std::string(QxType::EVALUATE_SEARCH_RESULT), std::nullopt,
                                          Props().set(P::CHANNEL, t.channel).map());
                   },
               },
               type.value);
}

// Captures type by reference because both branches also need its description as the second
// argument. Missing wish-list data shortens the reported list but does not stop the event.
void wishList(const event::WishListType& type) {
    using W = event::WishListType;
    std::visit(KOZOverloaded{
                   [&](const W::main& t) {
                       std::vector<std::string> cities;
                       if (t.cities) {
                           // An absent group list is replaced by an empty vector. value_or returns
                           // by value and the range-for keeps that temporary alive for the whole
                           // loop, so the loop does not refer to a destroyed object.
                           for (const auto& group : t.cities->wishlistsGroups().value_or(
                                    std::vector<std::shared_ptr<KOZWishlistCityProtocol>>{})) {
                               // Null groups and groups without a city are skipped. Three groups
                               // of which one is null and one has no city give a single name.
                               if (auto city = group ? group->city() : nullptr) cities.push_back(city->keyName());
                           }
                       }
                       Answers::logContentView("wishlist", std::string(type.description()), std::nullopt,
                                               Props().set("cities", koz_statistics::textList(cities)).map());
                   },
                   [&](const W::city& t) {
                       std::vector<std::string> offers;
                       if (t.offers) {
                           for (const auto& offer :
                                t.offers->similarOffers().value_or(std::vector<std::shared_ptr<KOZOfferProtocol>>{})) {
                               // Ids are turned into text because textList is given strings. Null
                               // offers are skipped.
                               if (offer) offers.push_back(std::to_string(offer->ID()));
                           }
                       }
                       // The wish list's city serves as the content id. Without one the view is
                       // still logged, with no id.
                       Answers::logContentView("wishlist", std::string(type.description()),
                                               t.city ? std::optional(t.city->keyName()) : std::nullopt,
                                               Props().set("offers", koz_statistics::textList(offers)).map());
                   },
               },
               type.value);
}

void offerList(const event::ListType& type) {
    using L = event::ListType;
    std::visit(KOZOverloaded{
                   [](const L::landmarks& t) {
                       std::optional<std::string> id;
                       // The city wins when both places are set, being the narrower one. With
                       // neither, id stays empty and the view is logged without it.
                       if (t.city) id = t.city->keyName();
                       else if (t.country) id = t.country->keyName();
                       Answers::logContentView("list_view", std::string("landmark_list"), id);
                   },
                   [](const L::landmark& t) {
                       Answers::logContentView("list_view", std::string("landmark_offer_list"), t.name, t.filters);
                   },
                   [](const L::theme& t) {
                       // A missing theme is reported as "0", not dropped.
                       Answers::logContentView("list_view", std::string("theme_offer_list"),
                                               std::to_string(t.theme ? t.theme->ID() : 0));
                   },
                   [](const L::themes&) { Answers::logContentView("list_view", std::string("theme_list"), std::nullopt); },
                   [](const L::nearby&) {
                       Answers::logContentView("list_view", std::string("nearby_offer_list"), std::nullopt);
                   },
               },
               type.value);
}

// Routes each event to an Answers call or to one of the helpers above. Unlike most of those
// helpers' visits, this one ends in an empty generic lambda, so an event type not listed here is
// ignored without a compile error.
void sendEvent(const event& value) {
    using E = event;
    std::visit(
        KOZOverloaded{
            [](const E::successSignup& c) { Answers::logSignUp(std::string(c.type.rawValue()), true); },
            [](const E::failSignup& c) {
                Answers::logSignUp(std::string(c.type.rawValue()), false, Props().set("error", c.error).map());
            },
            [](const E::successLogin&) { Answers::logLogin("", true); },
            [](const E::failLogin& c) { Answers::logLogin("", false, Props().set("error", c.error).map()); },
            [](const E::addToWishlist& c) {
                // A wish without an offer is dropped here, whereas the attribution sender still
                // reports it. Purchases and shares below follow the same rule.
                if (!c.offer) return;
                // Wishes are reported through the add-to-cart call. The amount is converted to
                // double, and an offer without one counts as 0.
                Answers::logAddToCart(static_cast<double>(koz_statistics::priceAmount(*c.offer).value_or(0)),
                                      currency(*c.offer), c.offer->title(), c.offer->type(),
                                      std::to_string(c.offer->ID()));
            },
            [](const E::offerListView& c) { offerListView(c); },
            [](const E::purchase& c) {
                if (!c.offer) return;
                // The purchase price is passed both as the call's main amount and as the revenue
                // attribute, so a change to one must be made to the other. Currency, title and
                // place come from the offer.
                Answers::logPurchase(c.price, currency(*c.offer), true, c.offer->title(), c.offer->type(),
                                     std::to_string(c.offer->ID()),
                                     Props()
                                         .set("quantity", c.quantity)
                                         .set("reservationId", c.reservationID)
                                         .set("revenue", c.price)
                                         .opt("city", koz_statistics::cityKey(*c.offer))
                                         .opt("country", koz_statistics::countryKey(*c.offer))
                                         .map());
            },
            [](const E::share& c) {
                if (!c.offer) return;
                Answers::logShare(c.provider, c.offer->title(), c.offer->type(), std::to_string(c.offer->ID()));
            },
            [](const E::search& c) {
                Answers::logSearch(c.text, Props()
                                               .set("contentType", c.type.rawValue())
                                               .opt("city", c.cityKeyName)
                                               .opt("country", c.countryKeyName)
                                               .map());
            },
            [](const E::searchQx& c) { searchQx(c.type); },
            [](const E::contentView& c) {
                if (c.offer) Answers::logContentView("offer_detail", c.offer->type(), std::to_string(c.offer->ID()));
            },
            [](const E::offerDetail& c) {
                // Makes the same call as the contentView branch, so posting both events for one
                // page logs two views.
                if (c.offer) Answers::logContentView("offer_detail", c.offer->type(), std::to_string(c.offer->ID()));
            },
            [](const E::newCountryCity& c) {
                // The city takes precedence over the country. With neither set, the view is still
                // logged under the country channel with an empty id.
                if (c.city) {
                    Answers::logContentView("new_country_city", std::string(QxChannel::CITY), c.city->keyName());
                } else {
                    Answers::logContentView("new_country_city", std::string(QxChannel::COUNTRY),
                                            c.country ? c.country->keyName() : std::string());
                }
            },
            [](const E::flight& c) { Answers::logContentView("flight_webview", c.type.path, std::nullopt); },
            [](const E::home& c) { Answers::logContentView("home", std::string(c.type.rawValue()), std::nullopt); },
            [](const E::wishList& c) { wishList(c.type); },
            [](const E::offerListV3& c) {
                std::string type = c.city ? std::string(P::CITY) : std::string(P::COUNTRY);
                std::string id = c.city ? c.city->keyName() : (c.country ? c.country->keyName() : std::string());
                // With no city and no country, or with an empty key name, the view is dropped.
                // This also covers the case where type was set to the country text only because
                // there was no city.
                if (id.empty()) return;
                Answers::logContentView("offer_list_v3", type, id, c.filters);
            },
            [](const E::offerList& c) { offerList(c.type); },
            [](const auto&) {},
        },
        value.value);
}

}  // namespace

void KOZFabricStatisticsSender::send(const KOZStatisticsManagerProtocol& value) {
    // Both tests run independently, and a value matching neither type is ignored because a failed
    // pointer cast gives null.
    if (const auto* e = dynamic_cast<const event*>(&value)) sendEvent(*e);
    if (const auto* c = dynamic_cast<const click*>(&value)) koz_statistics::answersClick(*c);
}
