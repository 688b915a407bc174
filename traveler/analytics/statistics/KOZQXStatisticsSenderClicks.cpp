/*
 * Translates each click into the collector's type name and properties, or into none.
 * collectorClick looks at the outer kind of click and passes its nested type to the function for
 * that group, which visits the nested kinds and builds the result, mostly through the small
 * property helpers at the top. The result has two readers: the collector sender, and the answers
 * sender, which reuses it for many of its custom events. A changed name or property here can
 * therefore show up in both services. The functions are pure mappings without shared state, so the
 * order of calls does not matter.
 */
#include "platform/sdk/Tallyra.h"
#include "traveler/analytics/statistics/KOZStatistics.h"
#include "traveler/analytics/statistics/KOZStatisticsMapping.h"
#include "traveler/models/KOZOffer.h"

// The collector's mapping of clicks: one event per click, or none for the
// clicks it does not report.
namespace koz_statistics {

namespace {

using namespace KOZStatistics;
namespace T = QxType;
namespace P = QxProp;
namespace C = QxChannel;
using Event = MappedEvent;

// Builds the commonest pair of properties. As with the helpers below, the chain works on a
// temporary, and std::move lets the returned value take over its contents before the temporary
// ends with the statement.
Props idChannel(std::int64_t id, const std::string& channel) { return std::move(Props().set(P::ID, id).set(P::CHANNEL, channel)); }
// The country is required and the city optional, which fits clicks that can lead to a whole
// country. Groups whose country is optional too build their properties by hand instead.
Props place(const std::string& country, const OptText& city, const std::string& channel) {
    return std::move(Props().set(P::COUNTRY, country).opt(P::CITY, city).set(P::CHANNEL, channel));
}
Props channelOnly(const std::string& channel) { return std::move(Props().set(P::CHANNEL, channel)); }
Props channelCity(const std::string& channel, const OptText& city) {
    return std::move(Props().set(P::CHANNEL, channel).opt(P::CITY, city));
}
// Both dates are optional and independent of each other, so a click made with just a start date
// can be reported as well.
Props channelDates(const std::string& channel, const OptText& start, const OptText& end) {
    return std::move(Props().set(P::CHANNEL, channel).opt(P::START_DATE, start).opt(P::END_DATE, end));
}

// Maps clicks on the first form of the main screen. Several places share an event type:
// recentViewed, recommendationCity and myTripCity all become CLICK_CITY and differ only in the
// channel the click brings along, so that channel must not be dropped. The answers sender builds
// its own event for this group, so changes here reach the collector alone. The name main is
// allowed because the function lives inside a namespace.
Event main(const click::MainType& type) {
    using M = click::MainType;
    return std::visit(
        KOZOverloaded{
            [](const M::mainCover& c) { return mapped(T::CLICK_MAIN_COVER, Props().set(P::ID, c.id)); },
            [](const M::bannerMain& c) { return mapped(T::CLICK_MAIN_BANNER, Props().set(P::ID, c.id)); },
            [](const M::recentViewed& c) { return mapped(T::CLICK_CITY, place(c.country, c.city, c.channel)); },
            [](const M::hotelCity& c) { return mapped(T::CLICK_HOTELS_OF_CITY, idChannel(c.id, c.channel)); },
            [](const M::hotelMain& c) { return mapped(T::CLICK_HOTELS, channelOnly(c.channel)); },
            [](const M::bannerEvent& c) { return mapped(T::CLICK_EVENT_BANNER, idChannel(c.id, c.channel)); },
            [](const M::recommendationGuide& c) { return mapped(T::CLICK_GUIDE, idChannel(c.id, c.channel)); },
            [](const M::theme& c) { return mapped(T::CLICK_THEME, idChannel(c.id, c.channel)); },
            [](const M::recommendationCity& c) { return mapped(T::CLICK_CITY, place(c.country, c.city, c.channel)); },
            [](const M::recommendationCityOffer& c) { return mapped(T::CLICK_OFFER, idChannel(c.id, c.channel)); },
            [](const M::myTripCity& c) { return mapped(T::CLICK_CITY, place(c.country, c.city, c.channel)); },
            [](const M::myTripOffer& c) { return mapped(T::CLICK_OFFER, idChannel(c.id, c.channel)); },
            [](const M::myTripHotel& c) {
                // The city goes under CITY here, while hotelCity above reports the same event type
                // with a numeric ID. Whoever reads CLICK_HOTELS_OF_CITY has to expect either
                // property.
                return mapped(T::CLICK_HOTELS_OF_CITY, Props().set(P::CITY, c.city).set(P::CHANNEL, c.channel));
            },
        },
        type.value);
}

// Maps clicks on the second form of the main screen. The answers sender reuses these results,
// except for the flight schedule, which it handles before asking for this mapping. Returning none
// here means that it sends nothing either, and a result without properties, such as the one for
// signInButton, goes out there without attributes. The two event banner kinds give identical
// events, so they cannot be told apart afterwards.
Event mainV2(const click::MainTypeV2& type) {
    using M = click::MainTypeV2;
    return std::visit(
        KOZOverloaded{
            [](const M::mainCover& c) { return mapped(T::CLICK_MAIN_COVER, Props().set(P::ID, c.id)); },
            [](const M::bannerMain& c) { return mapped(T::CLICK_MAIN_BANNER, Props().set(P::ID, c.id)); },
            [](const M::recommendationCity& c) { return mapped(T::CLICK_CITY, place(c.country, c.city, c.channel)); },
            [](const M::recentViewedCity& c) { return mapped(T::CLICK_CITY, place(c.country, c.city, c.channel)); },
            [](const M::recentViewedHotelOfCity& c) {
                // The optional city value is stored under ID, not CITY, in contrast to the
                // wishlist's click of the same event type.
                return mapped(T::CLICK_HOTELS_OF_CITY, Props().opt(P::ID, c.city).set(P::CHANNEL, c.channel));
            },
            [](const M::recentViewedOffer& c) { return mapped(T::CLICK_OFFER, idChannel(c.id, c.channel)); },
            // A nameless event would reach both back-ends: this click reports nothing.
            [](const M::recentViewedFlightSchedule&) -> Event { return std::nullopt; },
            [](const M::nearOffer& c) { return mapped(T::CLICK_OFFER, idChannel(c.id, c.channel)); },
            [](const M::eventBanner& c) { return mapped(T::CLICK_EVENT_BANNER, Props().set(P::ID, c.id)); },
            [](const M::eventBannerKOZ& c) { return mapped(T::CLICK_EVENT_BANNER, Props().set(P::ID, c.id)); },
            [](const M::signInButton&) { return mapped(T::CLICK_SIGN_IN_BTN); },
        },
        type.value);
}

// Maps clicks in the wishlist. Opening a city or one of its offers is reported with the general
// CLICK_CITY and CLICK_OFFER types, told apart by channel, while deleting a city and the two
// calendar actions have types of their own and need no properties. The answers sender reuses these
// results as they are.
Event wishlist(const click::WishlistType& type) {
    using W = click::WishlistType;
    return std::visit(
        KOZOverloaded{
            [](const W::cityGroup& c) {
                return mapped(T::CLICK_CITY,
                            Props().set(P::COUNTRY, c.country).opt(P::CITY, c.city).set(P::CHANNEL, c.channel));
            },
            [](const W::cityGroupOffer& c) { return mapped(T::CLICK_OFFER, idChannel(c.id, c.channel)); },
            [](const W::offer& c) { return mapped(T::CLICK_OFFER, idChannel(c.id, c.channel)); },
            [](const W::hotelsOfCity& c) { return mapped(T::CLICK_HOTELS_OF_CITY, channelCity(c.channel, c.city)); },
            [](const W::moreCitiesOfCitylist& c) {
                // Counts as showing offers rather than as a click on a city. The country is
                // optional here, unlike in cityGroup, which is why place cannot be used.
                return mapped(T::SHOW_OFFERS,
                            Props().opt(P::COUNTRY, c.country).opt(P::CITY, c.city).set(P::CHANNEL, c.channel));
            },
            [](const W::cityGroupDelete&) { return mapped(T::CLICK_DELETE_CITY); },
            [](const W::wishlistCalendarView&) { return mapped(T::CLICK_WISHLIST_CALENDAR_VIEW); },
            [](const W::wishlistCalendarSubmit&) { return mapped(T::CLICK_WISHLIST_CALENDAR_SUBMIT); },
        },
        type.value);
}

// Maps clicks in the offer list. The generic handler at the end turns the kinds not named here
// into none, so a new kind compiles without being reported. Such a none silences the collector,
// but the answers sender still makes its call for this group, with an empty name.
Event offerListView(const click::OfferListViewType& type) {
    using O = click::OfferListViewType;
    return std::visit(
        KOZOverloaded{
            [](const O::bannerList& c) { return mapped(T::CLICK_OFFER_BANNER, Props().set(P::ID, c.id)); },
            [](const O::listOrdering& c) { return mapped(T::SORT_OFFERS, Props().set(P::ORDER, c.ordering)); },
            [](const O::category& c) { return mapped(T::CLICK_OFFERS_CATEGORY, Props().set(P::ID, c.code)); },
            [](const O::calendarFilter&) { return mapped(T::CLICK_OFFERS_CALENDAR_FILTER); },
            [](const O::listFilter&) { return mapped(T::CLICK_OFFERS_FILTER); },
            [](const O::categoryMore&) { return mapped(T::CLICK_OFFERS_CATEGORY_MORE); },
            [](const auto&) -> Event { return std::nullopt; },
        },
        type.value);
}

// Maps clicks on an offer's page. The clicks bring no channel of their own, so it is fixed by
// kind: OFFER for guide, messenger and reservation, OFFER_RECOMMEND for clickOffer, which
// separates a tap on a recommended offer from other CLICK_OFFER events. The banner gets no
// channel. The constants are wrapped in std::string because that is what idChannel accepts.
Event offerDetail(const click::OfferDetailType& type) {
    using O = click::OfferDetailType;
    return std::visit(
        KOZOverloaded{
            [](const O::bannerOffer& c) { return mapped(T::CLICK_OFFER_BANNER, Props().set(P::ID, c.id)); },
            [](const O::guideProfileClick& c) { return mapped(T::CLICK_GUIDE, idChannel(c.id, std::string(C::OFFER))); },
            [](const O::messenger& c) { return mapped(T::CLICK_MESSENGER, idChannel(c.id, std::string(C::OFFER))); },
            [](const O::reservation& c) {
                return mapped(T::CLICK_MAKE_RESERVATION, idChannel(c.id, std::string(C::OFFER)));
            },
            [](const O::clickOffer& c) { return mapped(T::CLICK_OFFER, idChannel(c.id, std::string(C::OFFER_RECOMMEND))); },
        },
        type.value);
}

// Maps clicks on search results. The three kinds reuse types that other screens report too, so the
// channel carried by the click is what marks them as coming from a search.
Event searchQx(const click::SearchTypeQx& type) {
    using S = click::SearchTypeQx;
    return std::visit(KOZOverloaded{
                          [](const S::hotels& c) {
                              return mapped(T::CLICK_HOTELS, Props()
                                                               .opt(P::CITY, c.city)
                                                               .set(P::COUNTRY, c.country)
                                                               .set(P::CHANNEL, c.channel));
                          },
                          [](const S::offer& c) { return mapped(T::CLICK_OFFER, idChannel(c.id, c.channel)); },
                          [](const S::guide& c) { return mapped(T::CLICK_GUIDE, idChannel(c.id, c.channel)); },
                      },
                      type.value);
}

// Takes the whole click, unlike its neighbours, and reads the enumeration inside it. These kinds
// carry no data, so the channel follows from the kind: the menu click belongs to MAIN, the other
// three to PROFILE.
Event notificationCenter(const click::notificationCenter& c) {
    using N = click::NotificationCenter::Case;
    switch (c.type.caseValue()) {
    case N::menuClick: return mapped(T::CLICK_NOTIFICATION_MENU, channelOnly(std::string(C::MAIN)));
    case N::click: return mapped(T::CLICK_NOTIFICATION, channelOnly(std::string(C::PROFILE)));
    case N::setting: return mapped(T::CLICK_NOTIFICATION_SETTING, channelOnly(std::string(C::PROFILE)));
    case N::accept: return mapped(T::ACCEPT_NOTIFICATION_AD_SUB, channelOnly(std::string(C::PROFILE)));
    }
    // Reached only if the enumeration holds a value outside the four cases; without it the
    // function could end without returning a value. Leaving out a default label lets the compiler
    // warn when a case is added but not handled.
    return std::nullopt;
}

// Names the place from which a review was started. The names do not always match: mytrip is
// reported as RESERVATIONS_PAST, and reservation as RESERVATION. The result is a view of a
// constant and owns nothing; review copies it into a string.
std::string_view reviewChannel(click::WriteReviewType type) {
    switch (type.caseValue()) {
    case click::WriteReviewType::Case::mainPopup: return C::MAIN_REVIEW_POPUP;
    case click::WriteReviewType::Case::mytrip: return C::RESERVATIONS_PAST;
    case click::WriteReviewType::Case::reservation: return C::RESERVATION;
    case click::WriteReviewType::Case::offer: return C::OFFER;
    }
    // A value outside the listed cases gives an empty view, so the review click keeps its event
    // type and merely gets an empty channel text.
    return {};
}

// Maps the review clicks. Just the write kind needs a channel, as it can start from several
// places; the two store popup kinds are complete with their type name, and one of them reports
// that the popup was shown, not a tap.
Event review(const click::ReviewType& type) {
    using R = click::ReviewType;
    return std::visit(KOZOverloaded{
                          [](const R::write& c) {
                              return mapped(T::CLICK_WRITE_REVIEW, channelOnly(std::string(reviewChannel(c.type))));
                          },
                          [](const R::showStoreReviewPopup&) { return mapped(T::SHOW_STORE_REVIEW_POPUP); },
                          [](const R::clickStoreReviewPopup&) { return mapped(T::CLICK_STORE_REVIEW_POPUP); },
                      },
                      type.value);
}

// Maps the invitation clicks. The means of inviting is sent as its raw value, together with the
// result the click reports. The answers sender builds the same two type names itself and also logs
// an invite, so a property added here has to be added there too if both services should have it.
Event inviteFriend(const click::InviteFriendTypeQx& type) {
    using I = click::InviteFriendTypeQx;
    return std::visit(KOZOverloaded{
                          [](const I::clickInvitationLink& c) {
                              return mapped(T::CLICK_INVITATION_LINK,
                                          Props().set(P::BY, c.by.rawValue()).set(P::RESULT, c.result));
                          },
                          [](const I::clickInviteFriendBanner&) { return mapped(T::CLICK_INVITE_FRIEND_BANNER); },
                      },
                      type.value);
}

// Maps clicks on the hot deal screen. Showing, sorting and the calendar filter share their event
// types with the ordinary offer lists, so the fixed HOTDEAL channel is what keeps them apart. The
// banner and category kinds have types of their own and send just the ID.
Event hotdeal(const click::Hotdeal& type) {
    using H = click::Hotdeal;
    return std::visit(
        KOZOverloaded{
            [](const H::showOffers& c) { return mapped(T::SHOW_OFFERS, place(c.country, c.city, std::string(C::HOTDEAL))); },
            [](const H::clickHotdealBanner& c) { return mapped(T::CLICK_HOTDEAL_BANNER, Props().set(P::ID, c.id)); },
            [](const H::clickHotdealCategory& c) { return mapped(T::CLICK_HOTDEAL_CATEGORY, Props().set(P::ID, c.id)); },
            [](const H::sortOffers& c) {
                // In the other two lists SORT_OFFERS has an order but no channel, so the presence
                // of HOTDEAL identifies this screen.
                return mapped(T::SORT_OFFERS, Props().set(P::ORDER, c.order).set(P::CHANNEL, C::HOTDEAL));
            },
            [](const H::clickOffersCalendarFilter&) {
                return mapped(T::CLICK_OFFERS_CALENDAR_FILTER, channelOnly(std::string(C::HOTDEAL)));
            },
        },
        type.value);
}

// Maps clicks in the third form of the offer list. No generic handler is present, so a new kind
// has to be mapped before the code compiles. The answers sender reuses these results apart from
// the two filter taps, which it sends without their group; a change to those two handlers is seen
// by the collector alone.
Event offerlistV3(const click::OfferlistV3& type) {
    using O = click::OfferlistV3;
    return std::visit(
        KOZOverloaded{
            [](const O::showOffers& c) {
                // Channel, country and group are required parts of this click, while city, theme
                // and landmark go by opt because a list need not be narrowed by them. No check for
                // empty texts or negative IDs is made, unlike in the showOffers event of the
                // collector sender.
                return mapped(T::SHOW_OFFERS, Props()
                                                .set(P::CHANNEL, c.channel)
                                                .set(P::COUNTRY, c.country)
                                                .opt(P::CITY, c.city)
                                                .opt(P::THEME_ID, c.themeId)
                                                .set(P::GROUP, c.group)
                                                .opt(P::LANDMARK, c.landmark));
            },
            [](const O::clickOffersFilter& c) { return mapped(T::CLICK_OFFERS_FILTER, Props().set(P::GROUP, c.group)); },
            [](const O::clickOffersCalendarFilter& c) {
                return mapped(T::CLICK_OFFERS_CALENDAR_FILTER, Props().set(P::GROUP, c.group));
            },
            [](const O::sortOffers& c) { return mapped(T::SORT_OFFERS, Props().set(P::ORDER, c.order)); },
            [](const O::addToWishlist& c) {
                return mapped(T::ADD_TO_WISHLIST, Props().set(P::CHANNEL, c.channel).set(P::ID, c.id));
            },
            [](const O::filterOffers& c) {
                // All seven values go by opt, as a visitor may apply any mix of filters; with just
                // a group and a tag chosen, these are the two that hold a value. The field
                // private_ ends in an underscore because the bare word is a C++ keyword.
                return mapped(T::FILTER_OFFERS, Props()
                                                  .opt(P::GROUP, c.group)
                                                  .opt(P::INSTANT, c.instant)
                                                  .opt(P::CATEGORY, c.category)
                                                  .opt(P::TAG, c.tag)
                                                  .opt(P::PRIVATE, c.private_)
                                                  .opt(P::START_DATE, c.start)
                                                  .opt(P::END_DATE, c.end));
            },
            [](const O::clickSearch& c) { return mapped(T::CLICK_SEARCH, channelOnly(c.channel)); },
            [](const O::clickOffersGroup& c) {
                return mapped(T::CLICK_OFFERS_GROUP, Props().set(P::CHANNEL, c.channel).set(P::GROUP, c.group));
            },
            [](const O::clickHotel& c) { return mapped(T::CLICK_HOTELS, idChannel(c.id, c.channel)); },
            [](const O::clickHotelsOfCity& c) {
                return mapped(T::CLICK_HOTELS_OF_CITY, Props().set(P::CITY, c.city).set(P::CHANNEL, c.channel));
            },
            [](const O::clickCitySelector& c) {
                return mapped(T::CLICK_CITY_SELECTOR, Props().set(P::CITY, c.city).set(P::CHANNEL, c.channel));
            },
            [](const O::clickLandmark& c) { return mapped(T::CLICK_LANDMARK, idChannel(c.id, c.channel)); },
        },
        type.value);
}

// Maps clicks on the country and city pages. The kinds mix taps with page views: showCity and
// showCountry report that a page was shown and carry its key without a channel. City is optional
// in many of the taps, which is why channelCity is used so often. The answers sender takes these
// results over unchanged, so renaming a property here renames it in both services.
Event countryCity(const click::CountryCity& type) {
    using K = click::CountryCity;
    return std::visit(
        KOZOverloaded{
            [](const K::clickSearch& c) { return mapped(T::CLICK_SEARCH, channelOnly(c.channel)); },
            [](const K::clickCitySelector& c) {
                // Country and city are both optional here, whereas the city selector of the third
                // offer list has a required city and no country.
                return mapped(T::CLICK_CITY_SELECTOR,
                            Props().set(P::CHANNEL, c.channel).opt(P::COUNTRY, c.country).opt(P::CITY, c.city));
            },
            [](const K::clickTheme& c) { return mapped(T::CLICK_THEME, idChannel(c.id, c.channel)); },
            [](const K::clickOffer& c) { return mapped(T::CLICK_OFFER, idChannel(c.id, c.channel).opt(P::CITY, c.city)); },
            [](const K::showCity& c) { return mapped(T::SHOW_CITY, Props().set(P::CITY, c.city)); },
            [](const K::clickCalendar& c) { return mapped(T::CLICK_CALENDAR, channelOnly(c.channel)); },
            [](const K::addToSchedule& c) { return mapped(T::ADD_TO_SCHEDULE, channelDates(c.channel, c.start, c.end)); },
            [](const K::removeSchedule& c) { return mapped(T::REMOVE_SCHEDULE, channelOnly(c.channel)); },
            [](const K::clickLandmark& c) {
                // The landmark's ID goes by opt, so it is appended to the channel and city instead
                // of being passed to idChannel, which needs a definite number. Chaining on the
                // returned temporary works because it lives until mapped has been called.
                return mapped(T::CLICK_LANDMARK, channelCity(c.channel, c.city).opt(P::ID, c.id));
            },
            [](const K::clickLandmarksOfCity& c) {
                return mapped(T::CLICK_LANDMARKS_OF_CITY, channelCity(c.channel, c.city));
            },
            [](const K::clickOffersOfCategory& c) {
                return mapped(T::CLICK_OFFERS_OF_CATEGORY, Props().set(P::CATEGORY, c.category).set(P::CHANNEL, c.channel));
            },
            [](const K::clickOffersOfCity& c) { return mapped(T::CLICK_OFFERS_OF_CITY, channelCity(c.channel, c.city)); },
            [](const K::clickOffersOfAirtel& c) {
                return mapped(T::CLICK_OFFERS_OF_AIRTEL, channelCity(c.channel, c.city));
            },
            [](const K::clickHotel& c) { return mapped(T::CLICK_HOTEL, idChannel(c.id, c.channel)); },
            [](const K::clickHotelsOfCity& c) { return mapped(T::CLICK_HOTELS_OF_CITY, channelCity(c.channel, c.city)); },
            [](const K::clickOffersGroup& c) {
                return mapped(T::CLICK_OFFERS_GROUP, Props().set(P::CHANNEL, c.channel).set(P::GROUP, c.group));
            },
            [](const K::showCountry& c) { return mapped(T::SHOW_COUNTRY, Props().set(P::COUNTRY, c.country)); },
            [](const K::clickCityOfHotels& c) { return mapped(T::CLICK_CITY_OF_HOTELS, channelCity(c.channel, c.city)); },
            [](const K::clickCalendarOfHotels& c) { return mapped(T::CLICK_CALENDAR_OF_HOTELS, channelOnly(c.channel)); },
            [](const K::searchHotels& c) { return mapped(T::SEARCH_HOTELS, channelDates(c.channel, c.start, c.end)); },
            [](const K::clickGuide& c) { return mapped(T::CLICK_GUIDE, idChannel(c.id, c.channel)); },
            [](const K::clickReview& c) { return mapped(T::CLICK_REVIEW, idChannel(c.id, c.channel)); },
        },
        type.value);
}

// Maps clicks on the accommodation pages. The answers sender ignores this whole group, so its
// events reach the collector alone. clickHotel and clickHotel2 share the type CLICK_HOTEL and are
// told apart by their properties: a group for the first, a channel and an ID for the second.
// Opening the page and switching tabs are complete with their type name and have no properties.
Event accommodation(const click::Accommodation& type) {
    using A = click::Accommodation;
    return std::visit(
        KOZOverloaded{
            [](const A::clickSearch& c) { return mapped(T::CLICK_SEARCH, channelOnly(c.channel)); },
            [](const A::clickHotel& c) { return mapped(T::CLICK_HOTEL, Props().set(P::GROUP, c.group)); },
            [](const A::clickCalendarOfHotels& c) { return mapped(T::CLICK_HOTEL, channelDates(c.channel, c.start, c.end)); },
            [](const A::clickPeopleOfHotels& c) { return mapped(T::CLICK_PEOPLE_OF_HOTELS, channelOnly(c.channel)); },
            [](const A::searchHotels& c) { return mapped(T::SEARCH_HOTELS, channelDates(c.channel, c.start, c.end)); },
            [](const A::clickBanner& c) { return mapped(T::CLICK_BANNER, Props().set(P::CHANNEL, c.channel).set(P::ID, c.id)); },
            [](const A::clickPopularCity& c) {
                // The city is required but the country optional, the reverse of what place offers,
                // so the properties are set one by one.
                return mapped(T::CLICK_POPULAR_CITY,
                            Props().set(P::CHANNEL, c.channel).set(P::CITY, c.city).opt(P::COUNTRY, c.country));
            },
            [](const A::clickHotel2& c) { return mapped(T::CLICK_HOTEL, Props().set(P::CHANNEL, c.channel).set(P::ID, c.id)); },
            [](const A::clickHotelsOfCity& c) {
                return mapped(T::CLICK_HOTELS_OF_CITY, Props().set(P::CHANNEL, c.channel).set(P::CITY, c.city));
            },
            [](const A::clickCity& c) {
                return mapped(T::CLICK_CITY,
                            Props().set(P::CHANNEL, c.channel).set(P::COUNTRY, c.country).set(P::CITY, c.city));
            },
            [](const A::clickCityOfLodging& c) { return mapped(T::CLICK_CITY_OF_LODGING, channelOnly(c.channel)); },
            [](const A::clickOffer& c) { return mapped(T::CLICK_OFFER, Props().set(P::CHANNEL, c.channel).set(P::ID, c.id)); },
            [](const A::clickLodgingsOfCity& c) {
                return mapped(T::CLICK_LODGINGS_OF_CITY, Props().set(P::CHANNEL, c.channel).set(P::CITY, c.city));
            },
            [](const A::showAccommodation&) { return mapped(T::SHOW_ACCOMMODATION); },
            [](const A::clickHotelTab&) { return mapped(T::CLICK_HOTEL_TAB); },
            [](const A::clickLodgingTab&) { return mapped(T::CLICK_LODGING_TAB); },
        },
        type.value);
}

}  // namespace

// The entry point for both senders. It has no generic handler, so a new outer kind of click must
// be given an answer here, even if that is an explicit none as for verification, which the answers
// sender does report. That sender treats none in two ways: for mainV2 and wishlist it sends
// nothing, while for groups that fall to its generic handler it sends an event with an empty name.
// Returning none is therefore not a way to silence a click everywhere.
MappedEvent collectorClick(const KOZStatistics::click& value) {
    using K = click;
    return std::visit(
        KOZOverloaded{
            [](const K::main& c) { return main(c.type); },
            [](const K::mainV2& c) { return mainV2(c.type); },
            [](const K::wishlist& c) { return wishlist(c.type); },
            [](const K::offer& c) {
                // Translates the enumeration into the collector's channel constant. The view
                // starts out empty and stays so for a value outside the four cases; the click is
                // then still reported, with an empty channel.
                std::string_view channel;
                switch (c.channel.caseValue()) {
                case K::Channel::Case::list: channel = C::OFFER_LIST; break;
                case K::Channel::Case::recommendation: channel = C::OFFER_RECOMMEND; break;
                case K::Channel::Case::main: channel = C::MAIN; break;
                case K::Channel::Case::profile: channel = C::PROFILE; break;
                }
                // A null offer is reported with ID 0 instead of being dropped, so the click is
                // still counted by channel. The answers sender builds this event itself and sends
                // the channel without the ID.
                return mapped(T::CLICK_OFFER,
                            Props().set(P::ID, c.offer ? c.offer->ID() : 0).set(P::CHANNEL, channel));
            },
            [](const K::offerListView& c) { return offerListView(c.type); },
            [](const K::offerDetail& c) { return offerDetail(c.type); },
            [](const K::searchQx& c) { return searchQx(c.type); },
            [](const K::verification&) -> Event { return std::nullopt; },
            [](const K::notificationCenter& c) { return notificationCenter(c); },
            [](const K::review& c) { return review(c.type); },
            [](const K::inviteFriendQx& c) { return inviteFriend(c.type); },
            [](const K::hotdeal& c) { return hotdeal(c.type); },
            [](const K::offerlistV3& c) { return offerlistV3(c.type); },
            [](const K::countryCity& c) { return countryCity(c.type); },
            [](const K::accommodation& c) { return accommodation(c.type); },
            [](const K::search&) { return mapped(T::CLICK_NEARBY); },
        },
        value.value);
}

}  // namespace koz_statistics
