/*
 * Turns statistics values into collector events and delivers them. The one-argument send tells an
 * event from a click by its runtime type; events are mapped by mapEvent, which hands its nested
 * list and search kinds to offerListView and searchEventQx, and clicks are mapped by
 * collectorClick. Both routes give an optional pair of type name and properties: an empty one ends
 * the matter, a filled one goes to the two-argument send. That second send is where the map is
 * cleaned and logged, then passed to Tallyra and after it to product analytics. Nothing is kept
 * between calls.
 */
#include "traveler/analytics/statistics/KOZQXStatisticsSender.h"

#include "platform/sdk/FIRAnalytics.h"
#include "platform/sdk/SDKError.h"
#include "platform/sdk/Tallyra.h"
#include "traveler/analytics/statistics/KOZStatisticsMapping.h"
#include "traveler/extensions/foundation/KOZLog.h"
#include "traveler/extensions/foundation/KOZLogRedaction.h"
#include "traveler/extensions/foundation/CoreExtensions.h"
#include "traveler/extensions/foundation/DictionaryExtensions.h"
#include "traveler/models/places/KOZCity.h"
#include "traveler/models/places/KOZCountry.h"
#include "traveler/models/catalogue/KOZOffer.h"

#include <cstdio>
#include <optional>
#include <utility>

namespace {

using namespace KOZStatistics;
using koz_statistics::Props;
namespace T = QxType;
namespace P = QxProp;
namespace C = QxChannel;

using Event = koz_statistics::MappedEvent;
using koz_statistics::mapped;

// A null city gives none instead of being dereferenced, so callers can hand the result straight to
// opt. An existing city with an empty key name still gives a present, empty text.
std::optional<std::string> keyName(const std::shared_ptr<KOZCityProtocol>& city) {
    return city ? std::optional<std::string>(city->keyName()) : std::nullopt;
}

// Translates the provider name of a share event into the collector's wording. The comparison is
// exact, including case: "url" becomes the raw value of ShareType's link case, while "URL" matches
// nothing and is returned unchanged, as is a provider that is not listed.
std::string shareTarget(const std::string& provider) {
    using Share = KOZQXStatisticsSender::ShareType;
    if (provider == "facebook") return std::string(Share(Share::Case::facebook).rawValue());
    if (provider == "kakao") return std::string(Share(Share::Case::kakaotalk).rawValue());
    if (provider == "url") return std::string(Share(Share::Case::link).rawValue());
    return provider;
}

// Maps the six ways of showing an offer list to the one type SHOW_OFFERS; the properties tell them
// apart. Five kinds name their channel with a constant, while filterOffers sets none and is
// recognised by its filter properties. There is no catch-all handler, so a kind added to
// OfferListType does not compile until it is mapped here.
Event offerListView(const event::OfferListType& type) {
    using L = event::OfferListType;
    return std::visit(
        KOZOverloaded{
            [](const L::offerList& c) {
                // Country and city treat null differently: a null country is set as an empty text,
                // while a null city becomes none through keyName and goes by opt.
                return mapped(T::SHOW_OFFERS, Props()
                                                .set(P::CHANNEL, C::OFFER_LIST)
                                                .set(P::COUNTRY, c.country ? c.country->keyName() : std::string())
                                                .opt(P::CITY, keyName(c.city)));
            },
            [](const L::nearBy& c) {
                return mapped(T::SHOW_OFFERS, Props()
                                                .set(P::CHANNEL, C::NEARBY)
                                                .set(P::COUNTRY, c.country ? c.country->keyName() : std::string())
                                                .opt(P::CITY, keyName(c.city)));
            },
            [](const L::theme& c) { return mapped(T::SHOW_OFFERS, Props().set(P::CHANNEL, C::THEME).set(P::ID, c.id)); },
            [](const L::filterOffers& c) {
                // The four list filters are added only if the event holds them, since
                // dereferencing an unset one would be invalid. The test is for presence, not
                // content, so a list that is present but empty is still joined and set. The
                // instant flag is turned into text first, unlike in apply_filter further down,
                // which sets its own value as it stands.
                Props props;
                props.set(P::INSTANT, ext::stringValue(c.instant)).set(P::START_DATE, c.start).set(P::END_DATE, c.end);
                if (c.transports) props.set(P::TRANSPORT, koz_statistics::plainJoin(*c.transports));
                if (c.services) props.set(P::SERVICE, koz_statistics::plainJoin(*c.services));
                if (c.languages) props.set(P::LANGUAGE, koz_statistics::plainJoin(*c.languages));
                if (c.popKeywords) props.set(P::POP_KEYWORD, koz_statistics::plainJoin(*c.popKeywords));
                props.opt(P::DURATION, c.duration);
                return mapped(T::SHOW_OFFERS, std::move(props));
            },
            [](const L::wishlist&) { return mapped(T::SHOW_OFFERS, Props().set(P::CHANNEL, C::WISHLIST)); },
            [](const L::themes&) { return mapped(T::SHOW_OFFERS, Props().set(P::CHANNEL, C::THEME_LIST)); },
        },
        type.value);
}

// Maps the nested search kinds. The event type depends on what the search led to, so showOffers
// and showOffer leave under the general SHOW_OFFERS and SHOW_OFFER types, and it is the channel,
// set in all four kinds, that carries where they came from.
Event searchEventQx(const event::SearchTypeQx& type) {
    using S = event::SearchTypeQx;
    return std::visit(
        KOZOverloaded{
            [](const S::search& c) { return mapped(T::SEARCH, Props().set(P::QUERY, c.q).set(P::CHANNEL, c.channel)); },
            [](const S::showOffers& c) {
                return mapped(T::SHOW_OFFERS,
                            Props().set(P::COUNTRY, c.country).opt(P::CITY, c.city).set(P::CHANNEL, c.channel));
            },
            [](const S::showOffer& c) { return mapped(T::SHOW_OFFER, Props().set(P::ID, c.id).set(P::CHANNEL, c.channel)); },
            [](const S::evaluateSearchResult& c) {
                return mapped(T::EVALUATE_SEARCH_RESULT, Props().set(P::SCORE, c.score).set(P::CHANNEL, c.channel));
            },
        },
        type.value);
}

// Picks the collector event for one statistics event, or none. The handlers written for a specific
// type win over the generic one at the end, so a new kind of event compiles without a change here
// and is silently not reported until it gets its own handler. The handlers that capture by
// reference do so to reach the place helper; they run before this method returns, so the reference
// stays valid.
Event mapEvent(const event& value) {
    using E = event;
    // Adds the optional country and city to properties the caller has already begun. It owns its
    // Props parameter and moves it out at the end; the deduced return type is a plain value, so
    // callers can keep chaining set on the result without referring to a dead parameter.
    auto place = [](Props props, const OptText& country, const OptText& city) {
        return std::move(props.opt(P::COUNTRY, country).opt(P::CITY, city));
    };
    return std::visit(
        KOZOverloaded{
            [](const E::successSignup& c) { return mapped(T::SUCCESS_SIGNUP, Props().set(P::BY, c.type.rawValue())); },
            [](const E::failSignup& c) {
                return mapped(T::FAIL_SIGNUP, Props().set(P::BY, c.type.rawValue()).set(P::REASON, c.error));
            },
            [](const E::successLogin& c) { return mapped(T::SUCCESS_LOGIN, Props().set(P::BY, c.type.rawValue())); },
            [](const E::failLogin& c) {
                return mapped(T::FAIL_LOGIN, Props().set(P::BY, c.type.rawValue()).set(P::REASON, c.error));
            },
            [](const E::successLogout&) { return mapped(T::SUCCESS_LOGOUT); },
            [](const E::failLogout& c) { return mapped(T::FAIL_LOGOUT, Props().set(P::REASON, c.error)); },
            [](const E::requestVerifyPhone& c) { return mapped("request_verify_phone", Props().set(P::CHANNEL, c.channel)); },
            [](const E::requestVerifyEmail& c) { return mapped("request_verify_email", Props().set(P::CHANNEL, c.channel)); },
            [](const E::successVerifyPhone& c) { return mapped("success_verify_phone", Props().set(P::CHANNEL, c.channel)); },
            [](const E::successVerifyEmail& c) { return mapped("success_verify_email", Props().set(P::CHANNEL, c.channel)); },
            [](const E::integrationSns& c) { return mapped("integration_sns", Props().set(P::BY, c.by)); },
            [](const E::separationSns& c) { return mapped("separation_sns", Props().set(P::BY, c.by)); },
            [](const E::startApp&) { return mapped(T::START_APP); },
            [](const E::terminateApp&) { return mapped(T::TERMINATE_APP); },
            [](const E::tutorialCompletion&) { return mapped(T::CLEAR_ONBOARDING); },
            [](const E::showTourTicket&) { return mapped(T::SHOW_TOUR_TICKET); },
            [](const E::addToWishlist& c) {
                // A null offer is reported with ID 0, so the event still goes out. The channel is
                // an enumeration here and is translated to the collector's constant; with
                // Case::none the property is never set. An offer with ID 42 and no channel
                // therefore yields ID 42 alone.
                Props props;
                props.set(P::ID, c.offer ? c.offer->ID() : 0);
                switch (c.channel.caseValue()) {
                case E::Channel::Case::list: props.set(P::CHANNEL, C::OFFER_LIST); break;
                case E::Channel::Case::offer: props.set(P::CHANNEL, C::OFFER); break;
                case E::Channel::Case::recommendation: props.set(P::CHANNEL, C::OFFER_RECOMMEND); break;
                case E::Channel::Case::none: break;
                }
                return mapped(T::ADD_TO_WISHLIST, std::move(props));
            },
            [](const E::addToWishlis& c) {
                // Gives the same event type as the handler above, but this event already carries
                // the channel as a value of its own and a bare ID, so neither a translation nor a
                // null check is needed.
                return mapped(T::ADD_TO_WISHLIST, Props().set(P::CHANNEL, c.channel).set(P::ID, c.id));
            },
            [](const E::offerListView& c) { return offerListView(c.type); },
            [](const E::purchase& c) -> Event {
                // The ID property holds the reservation's ID here, not the offer's as in the
                // wishlist and share events. Type, country, city, currency and price come from the
                // offer and are skipped when it is null; quantity and revenue come from the event
                // itself and are set either way, so a purchase without an offer is still counted.
                Props props;
                props.set(P::ID, c.reservationID);
                if (c.offer) {
                    props.set(P::TYPE, c.offer->type())
                        .opt(P::COUNTRY, koz_statistics::countryKey(*c.offer))
                        .opt(P::CITY, koz_statistics::cityKey(*c.offer))
                        .opt(P::CURRENCY, koz_statistics::priceCurrency(*c.offer));
                    // The price record goes by its amount, the part a collector can count.
                    if (c.offer->mainPrice()) props.opt(P::PRICE, koz_statistics::priceAmount(*c.offer));
                }
                props.set(P::QUANTITY, c.quantity).set(P::REVENUE, c.price);
                return mapped(T::PURCHASE_OFFER, std::move(props));
            },
            [](const E::share& c) {
                // A null offer gives ID 0, as for the wishlist. The target passes through
                // shareTarget so that provider names and the collector's share names may differ.
                return mapped(T::SHARE_OFFER,
                            Props().set(P::ID, c.offer ? c.offer->ID() : 0).set(P::TO, shareTarget(c.provider)));
            },
            [](const E::searchQx& c) { return searchEventQx(c.type); },
            [](const E::searchHotels& c) {
                return mapped(T::SEARCH_HOTELS, Props()
                                                  .set(P::CHANNEL, c.channel)
                                                  .set(P::START_DATE, c.startDate)
                                                  .set(P::END_DATE, c.endDate)
                                                  .set("adults", c.adults)
                                                  .set("children", c.children)
                                                  .set("rooms", c.rooms));
            },
            [](const E::showOffers& c) {
                // Unset, empty and negative values are filtered here, because a caller may use
                // them to mean that nothing was chosen. Zero counts as a real ID: with themeId -1
                // and landmark 0, only the landmark is set. Channel and group go by opt without
                // such a check. The event name is written as a literal, so changing the
                // SHOW_OFFERS constant would not change it.
                Props props;
                props.opt(P::CHANNEL, c.channel);
                if (c.countryKeyName && !c.countryKeyName->empty()) props.set(P::COUNTRY, *c.countryKeyName);
                if (c.cityKeyName && !c.cityKeyName->empty()) props.set(P::CITY, *c.cityKeyName);
                if (c.themeId && *c.themeId >= 0) props.set(P::THEME_ID, *c.themeId);
                props.opt(P::GROUP, c.group);
                if (c.landmark && *c.landmark >= 0) props.set(P::LANDMARK, *c.landmark);
                return mapped("show_offers", std::move(props));
            },
            [&](const E::clickOffersGroup& c) {
                return mapped("click_offers_group", place(Props(), c.countryKeyName, c.cityKeyName)
                                                      .set(P::CHANNEL, c.channel)
                                                      .set(P::GROUP, c.group));
            },
            [&](const E::clickCategory& c) {
                return mapped("click_category", place(Props().set(P::CATEGORY, c.category), c.countryKeyName,
                                                    c.cityKeyName)
                                                  .set(P::GROUP, c.group));
            },
            [&](const E::clickDateFilter& c) {
                return mapped("click_date_filter",
                            place(Props(), c.countryKeyName, c.cityKeyName).set(P::GROUP, c.group));
            },
            [&](const E::applyDateFilter& c) {
                // The dates are optional and go in before place adds country and city, which works
                // because place accepts properties that are already partly filled.
                return mapped("apply_date_filter",
                            place(Props().opt(P::START_DATE, c.startDate).opt(P::END_DATE, c.endDate),
                                  c.countryKeyName, c.cityKeyName));
            },
            [&](const E::clickLandmark& c) {
                return mapped("click_landmark", place(Props().set(P::CHANNEL, c.channel).set(P::ID, c.id),
                                                    c.countryKeyName, c.cityKeyName));
            },
            [&](const E::clickFilter& c) {
                return mapped("click_filter", place(Props(), c.countryKeyName, c.cityKeyName).set(P::GROUP, c.group));
            },
            [](const E::applyfilter& c) {
                // Group and instant are set in every case, but the tag only when it is present and
                // not empty, so that applying a filter without tags does not produce a tag
                // property made from nothing. The presence test must come first, as it guards the
                // dereference in the other one.
                Props props;
                props.set(P::GROUP, c.group).set(P::INSTANT, c.instant);
                if (c.tag && !c.tag->empty()) props.set(P::TAG, koz_statistics::foldJoin(*c.tag));
                return mapped("apply_filter", std::move(props));
            },
            [](const E::sortOffers& c) {
                return mapped("sort_offers", Props().set(P::CHANNEL, c.channel).set(P::ORDER, c.order));
            },
            [&](const E::applyTourFilter& c) {
                return mapped("apply_tour_filter",
                            place(Props().set(P::SERVICE, c.service), c.countryKeyName, c.cityKeyName));
            },
            [](const E::clickVertical& c) {
                return mapped(T::CLICK_VERTICAL, Props()
                                                   .set(P::CHANNEL, c.channel)
                                                   .opt(P::GROUP, c.group)
                                                   .opt(P::CITY, c.city)
                                                   .opt(P::COUNTRY, c.country));
            },
            [](const E::clickRecentFlightSchedule& c) {
                // The answers sender uses this same name for the click on a recent flight
                // schedule, a click that the collector's own mapping leaves out. Unlike there,
                // where airport codes are cut out of longer texts, departure and arrival are
                // passed on here just as the event holds them.
                return mapped("click_recent_flight_schedule", Props()
                                                                .set(P::CHANNEL, c.channel)
                                                                .set(P::START_DATE, c.startDate)
                                                                .set(P::END_DATE, c.endDate)
                                                                .set("departure", c.departure)
                                                                .set("arrival", c.arrival));
            },
            [](const E::clickPopularCity& c) {
                return mapped(T::CLICK_POPULAR_CITY, Props().set(P::CHANNEL, c.channel).set(P::CITY, c.city));
            },
            [](const E::clickBanner& c) {
                return mapped(T::CLICK_BANNER, Props().set(P::CHANNEL, c.channel).set(P::ID, c.id));
            },
            [](const E::clickOffer& c) {
                return mapped(T::CLICK_OFFER, Props().set(P::CHANNEL, c.channel).set(P::ID, c.id));
            },
            [](const E::clickSearch& c) {
                return mapped(T::CLICK_SEARCH,
                            Props().set(P::CHANNEL, c.channel).opt(P::CITY, c.city).opt(P::COUNTRY, c.country));
            },
            [](const E::clickHotel& c) { return mapped(T::CLICK_HOTEL, Props().set(P::GROUP, c.group)); },
            [](const E::clickOffersCity& c) {
                return mapped("click_offers_city", Props().set(P::CHANNEL, c.channel).set(P::CITY, c.city));
            },
            [](const E::clickMoreLodgingOffers& c) {
                return mapped("click_more_lodging_offers",
                            Props().set(P::CHANNEL, c.channel).opt(P::CITY, c.city).opt(P::COUNTRY, c.country));
            },
            [](const E::clickLodging& c) {
                return mapped(T::CLICK_LODGING, Props().set(P::CHANNEL, c.channel).set(P::ID, c.id));
            },
            [](const E::clickPopup& c) { return mapped("click_popup", Props().set(P::CHANNEL, c.channel)); },
            [](const E::clickClosePopup& c) { return mapped("click_close_popup", Props().set(P::CHANNEL, c.channel)); },
            // Nothing is sent for the rest.
            [](const auto&) -> Event { return std::nullopt; },
        },
        value.value);
}

}  // namespace

// Sorts the value by runtime type. A pointer cast gives null on a mismatch, so a value that is
// neither an event nor a click falls through both tests and nothing is sent. The same happens when
// the mapping returns none.
void KOZQXStatisticsSender::send(const KOZStatisticsManagerProtocol& value) {
    if (const auto* e = dynamic_cast<const event*>(&value)) {
        // The call with a name and a map selects the two-argument overload. As that one is
        // virtual, a subclass can replace the delivery and keep the mapping.
        if (auto mapped = mapEvent(*e)) send(mapped->first, mapped->second.map());
    }
    if (const auto* c = dynamic_cast<const click*>(&value)) {
        if (auto mapped = koz_statistics::collectorClick(*c)) send(mapped->first, mapped->second.map());
    }
}

// Delivers one named event. The steps share one try block, so an SDKException in any of them skips
// those that follow: if Tallyra::send throws, product analytics does not get the event, whereas a
// throw from logEvent comes after Tallyra's turn. Exceptions of other types are not caught here.
void KOZQXStatisticsSender::send(const std::string& key, const Variant::Map& parameter) {
    try {
        Variant::Map cleaned = ext::nullsRemoved(parameter);
        // Redaction is applied to the copy that is logged; both back-ends receive the cleaned map
        // itself.
        KOZLog("[KOZQXStatisticsSender] " + key + ", parameter: " + koz_log::redactedValue(Variant(cleaned)).describe());
        // An event without remaining properties is built from its name alone, so Tallyra gets no
        // empty map. The check uses the cleaned map because cleaning may have removed the last
        // entry. Product analytics is given the map even when it is empty.
        Tallyra::send(cleaned.empty() ? QxEvent(key) : QxEvent(key, cleaned));
        FIRAnalytics::logEvent(key, cleaned);
    } catch (const SDKException& exception) {
        // Joins the exception's details with a separator before each entry but the first: a=1 and
        // b=2 become "a=1, b=2".
        std::string info;
        for (const auto& [name, text] : exception.userInfo) info += (info.empty() ? "" : ", ") + name + "=" + text;
        std::printf("[KOZQXStatisticsSender] An error ocurred: Error Domain=%s Code=0 \"%s\" UserInfo={%s}\n",
                    exception.name.c_str(), exception.what(), info.c_str());
        // Standard output may be buffered, so the flush makes the message appear at once instead
        // of waiting for later output.
        std::fflush(stdout);
    }
}
