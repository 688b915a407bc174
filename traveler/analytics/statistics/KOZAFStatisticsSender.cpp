/*
 * Turns analytics values into AppsFlyer events in two steps: a mapping to an optional pair of name
 * and properties, then a send that logs and tracks the pair. The dispatching send tests the value
 * as an event and as a click, and the matching mapper visits the variant held inside. An empty
 * result from a mapper means that nothing is logged or tracked. Prices, currencies and places come
 * from the koz_statistics helpers, and the mappers keep nothing between calls.
 */
#include "traveler/analytics/statistics/KOZAFStatisticsSender.h"

#include "platform/sdk/AppsFlyerTracker.h"
#include "traveler/analytics/statistics/KOZStatistics.h"
#include "traveler/analytics/statistics/KOZStatisticsMapping.h"
#include "traveler/config/vocabulary/Constants.h"
#include "traveler/extensions/foundation/KOZLog.h"
#include "traveler/extensions/foundation/KOZLogRedaction.h"
#include "traveler/models/places/KOZCity.h"
#include "traveler/models/places/KOZCountry.h"
#include "traveler/models/trips/KOZFlight.h"
#include "traveler/models/catalogue/KOZOffer.h"

namespace {

using namespace KOZStatistics;
using koz_statistics::MappedEvent;
using koz_statistics::mapped;
using koz_statistics::Props;

// Gives the offer's price as text, so af_price is a string wherever this is used. An offer without
// an amount yields "0", which keeps the key present. The offer is taken by reference, so callers
// check their pointer first.
std::string priceText(const KOZOfferLeastProtocol& offer) {
    auto amount = koz_statistics::priceAmount(offer);
    return amount ? std::to_string(*amount) : std::string("0");
}


// Chooses a branch by overload resolution: a lambda that names the alternative's type wins over
// the generic one at the end, which returns nullopt. A new event alternative therefore compiles
// without a change here and sends nothing until it gets its own lambda. std::visit needs the same
// return type from each branch, so a lambda without a written one relies on mapped returning
// MappedEvent.
MappedEvent mapAttributionEvent(const event& value) {
    using E = event;
    return std::visit(
        KOZOverloaded{
            [](const E::successSignup& c) {
                return mapped("af_complete_registration", Props().set("af_registration_method", c.type.rawValue()));
            },
            [](const E::successLogin&) { return mapped("af_login"); },
            [](const E::addToWishlist& c) -> MappedEvent {
                Props props;
                // Without an offer the content, price and currency keys are left out, but the
                // event still goes out with its quantity and channel.
                if (c.offer) {
                    props.set("af_content_id", c.offer->ID())
                        .set("af_content_type", c.offer->type())
                        .set("af_price", priceText(*c.offer))
                        .set("af_currency", koz_statistics::priceCurrencyOrKRW(*c.offer));
                }
                // The quantity is fixed at one per wish. Both keys are set outside the null check
                // because neither depends on the offer.
                props.set("af_quantity", 1).set("af_channel", c.channel.rawValue());
                return mapped("af_add_to_wishlist", std::move(props));
            },
            [](const E::offerListView& c) {
                Variant::List ids;
                // Order and duplicates are kept: ids 7, 7, 9 become a list of three. No ids give
                // an empty list, and the key is still set.
                for (auto id : c.offerIDs) ids.emplace_back(id);
                Props props;
                props.set("ad_content_list", Variant(std::move(ids))).set("af_content_type", c.type.description());
                using L = E::OfferListType;
                // get_if returns null when another alternative is held, so list kinds other than
                // these two add no further keys and are still sent.
                if (const auto* list = std::get_if<L::offerList>(&c.type.value)) {
                    // A missing country is sent as an empty string, while a missing city leaves
                    // its key out.
                    props.set("af_country", list->country ? list->country->keyName() : std::string());
                    if (list->city) props.set("af_city", list->city->keyName());
                } else if (const auto* theme = std::get_if<L::theme>(&c.type.value)) {
                    props.set("af_content_id", theme->id);
                }
                return mapped("af_list_view", std::move(props));
            },
            [](const E::purchase& c) -> MappedEvent {
                Props props;
                // Revenue comes from the purchase and af_price from the offer, so the two can
                // differ. Revenue, quantity and order id are set even when there is no offer.
                props.set("af_revenue", c.price);
                if (c.offer) {
                    props.set("af_content_type", c.offer->type())
                        .set("af_content_id", c.offer->ID())
                        .set("af_price", priceText(*c.offer))
                        .set("af_currency", koz_statistics::priceCurrencyOrKRW(*c.offer))
                        .opt("af_city", koz_statistics::cityKey(*c.offer))
                        .opt("af_country", koz_statistics::countryKey(*c.offer));
                }
                props.set("af_quantity", c.quantity).set("af_order_id", c.reservationID);
                return mapped("af_purchase", std::move(props));
            },
            [](const E::share& c) {
                // A share without an offer is still reported, with content id 0.
                return mapped("af_share", Props().set("af_content_id", c.offer ? c.offer->ID() : 0));
            },
            [](const E::search& c) {
                return mapped("af_search", Props()
                                             .set("af_content_type", c.type.rawValue())
                                             .opt("af_search_string", c.text)
                                             .opt("af_city", c.cityKeyName)
                                             .opt("af_country", c.countryKeyName));
            },
            [](const E::contentView& c) -> MappedEvent {
                Props props;
                if (c.offer) {
                    props.set("af_price", priceText(*c.offer))
                        .set("af_content_id", c.offer->ID())
                        .set("af_content_type", c.offer->type())
                        .set("af_currency", koz_statistics::priceCurrencyOrKRW(*c.offer))
                        .opt("af_city", koz_statistics::cityKey(*c.offer))
                        .opt("af_country", koz_statistics::countryKey(*c.offer));
                }
                // With no offer the view is sent with an empty property map.
                return mapped("af_content_view", std::move(props));
            },
            [](const E::tutorialCompletion&) { return mapped("af_tutorial_completion"); },
            [](const E::openedPushNotification&) { return mapped("af_opened_from_push_notification"); },
            [](const auto&) -> MappedEvent { return std::nullopt; },
        },
        value.value);
}

// Works like mapAttributionEvent, but several branches take the event name from the click type's
// own description or raw value. Changing one of those texts renames the tracked event.
MappedEvent mapClick(const click& value) {
    using K = click;
    return std::visit(
        KOZOverloaded{
            [](const K::main& c) {
                Props props;
                // Only a cover click carries an id. The other main clicks send their name with no
                // properties.
                if (const auto* cover = std::get_if<K::MainType::mainCover>(&c.type.value)) {
                    props.set("af_cover_id", cover->id);
                }
                return mapped(c.type.description(), std::move(props));
            },
            [](const K::mainV2& c) -> MappedEvent {
                const auto* schedule = std::get_if<K::MainTypeV2::recentViewedFlightSchedule>(&c.type.value);
                // Of the second-generation main clicks only the recently viewed flight schedule is
                // reported, and the rest stop here.
                if (!schedule) return std::nullopt;
                Props props;
                // A schedule without a flight still sends the click, just without dates, airports
                // and passenger count.
                if (const auto& flight = schedule->flight) {
                    props.set("start_date", flight->departureDate())
                        .set("end_date", flight->arrivalDate())
                        .set("departure", flight->departureAirport())
                        .set("arrival", flight->arrivalAirport())
                        .set("num_of_passengers", flight->numberOfPassengers());
                }
                return mapped(c.type.description(), std::move(props));
            },
            [](const K::offer& c) -> MappedEvent {
                Props props;
                if (c.offer) {
                    // The amount goes in as an optional here, not through priceText, so no "0"
                    // text is substituted for a missing one.
                    props.opt("af_price", koz_statistics::priceAmount(*c.offer))
                        .set("af_content_type", c.offer->type())
                        .set("af_content_id", c.offer->ID())
                        .set("af_currency", Constants::Currency::krw)
                        .opt("af_city", koz_statistics::cityKey(*c.offer))
                        .opt("af_country", koz_statistics::countryKey(*c.offer));
                }
                props.set("af_channel", c.channel.rawValue());
                return mapped("af_offer_view_click", std::move(props));
            },
            [](const K::offerListView& c) {
                using O = K::OfferListViewType;
                Props props;
                // The inner visit only fills props, which it captures by reference. Types caught
                // by its empty generic lambda add nothing, yet the click is still sent below.
                std::visit(KOZOverloaded{
                               [&](const O::calendarFilterSubmit& f) {
                                   props.opt("start_date", f.start).opt("end_date", f.end);
                               },
                               [&](const O::listFilterSubmit& f) {
                                   // Each filter group is tested before it is dereferenced. An
                                   // absent group leaves its key out, so a submit with only
                                   // languages set adds no transport or service_option key.
                                   if (f.transports) props.set("transport", koz_statistics::plainJoin(*f.transports));
                                   if (f.services) props.set("service_option", koz_statistics::plainJoin(*f.services));
                                   if (f.languages) props.set("language", koz_statistics::plainJoin(*f.languages));
                                   props.opt("duration", f.duration);
                               },
                               [&](const O::listOrdering& f) { props.set("af_ordering", f.ordering); },
                               [&](const O::category& f) { props.set("id", f.code); },
                               [](const auto&) {},
                           },
                           c.type.value);
                return mapped(c.type.description(), std::move(props));
            },
            [](const K::offerDetail& c) {
                Props props;
                using O = K::OfferDetailType;
                // The id is asked for only on messenger and reservation clicks. Other detail
                // clicks are sent by name alone.
                if (std::holds_alternative<O::messenger>(c.type.value) ||
                    std::holds_alternative<O::reservation>(c.type.value)) {
                    props.set("af_content_id", c.type.id());
                }
                return mapped(c.type.description(), std::move(props));
            },
            [](const K::verification& c) { return mapped(c.type.rawValue()); },
            [](const K::notificationCenter& c) { return mapped(c.type.rawValue()); },
            [](const K::review& c) {
                Props props;
                if (const auto* write = std::get_if<K::ReviewType::write>(&c.type.value)) {
                    props.set("af_review_type", write->type.rawValue());
                }
                return mapped("af_review", std::move(props));
            },
            [](const K::search&) {
                return mapped(K::SearchType(K::SearchType::Case::nearByListClick).rawValue());
            },
            [](const auto&) -> MappedEvent { return std::nullopt; },
        },
        value.value);
}

}  // namespace

void KOZAFStatisticsSender::send(const KOZStatisticsManagerProtocol& value) {
    // A failed dynamic_cast on a pointer gives null and does not throw, so a value that is neither
    // event nor click passes through without effect.
    if (const auto* e = dynamic_cast<const event*>(&value)) {
        // Two arguments select the virtual key-and-map overload, so a subclass that overrides it
        // receives the mapped events. The local variable hides the imported function mapped inside
        // this statement.
        if (auto mapped = mapAttributionEvent(*e)) send(mapped->first, mapped->second.map());
    }
    if (const auto* c = dynamic_cast<const click*>(&value)) {
        if (auto mapped = mapClick(*c)) send(mapped->first, mapped->second.map());
    }
}

void KOZAFStatisticsSender::send(const std::string& key, const Variant::Map& parameter) {
    // The log line gets the redacted form while the tracker gets the original map. Dropping
    // redactedValue would write raw values, such as search texts and order ids, to the log.
    KOZLog("[KOZAFStatisticsSender] " + key + ", parameter: " + koz_log::redactedValue(Variant(parameter)).describe());
    AppsFlyerTracker::sharedTracker().trackEvent(key, parameter);
}
