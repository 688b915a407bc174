#include "platform/sdk/Answers.h"
#include "platform/sdk/Tallyra.h"
#include "traveler/analytics/statistics/KOZStatistics.h"
#include "traveler/analytics/statistics/KOZStatisticsMapping.h"
#include "traveler/models/KOZFlight.h"

#include <sstream>

// The answers sender's mapping of clicks: mostly custom events named in the
// collector's vocabulary.
namespace koz_statistics {

namespace {

using namespace KOZStatistics;
namespace T = QxType;
namespace P = QxProp;
namespace C = QxChannel;

// A name and attributes for the collected shape: one custom event, the
// dictionary passed even when empty; a kind without a mapping keeps the
// empty name.
struct Collected {
    std::string name;
    Props props;
};
Collected named(std::string_view name, Props props = {}) { return {std::string(name), std::move(props)}; }

Props idChannel(std::int64_t id, std::string_view channel) {
    return std::move(Props().set(P::ID, id).set(P::CHANNEL, channel));
}
Props place(const std::string& country, const OptText& city, std::string_view channel) {
    return std::move(Props().set(P::COUNTRY, country).opt(P::CITY, city).set(P::CHANNEL, channel));
}
Props channelCity(const std::string& channel, const OptText& city) {
    return std::move(Props().set(P::CHANNEL, channel).opt(P::CITY, city));
}
Props channelDates(const std::string& channel, const OptText& start, const OptText& end) {
    return std::move(Props().set(P::CHANNEL, channel).opt(P::START_DATE, start).opt(P::END_DATE, end));
}

void custom(std::string_view name, std::optional<Props> props) {
    Answers::logCustomEvent(std::string(name), props ? std::optional(props->map()) : std::nullopt);
}

}  // namespace

// The code of an airport text such as "Incheon (ICN)": the last blank-separated
// piece without its first and last characters; none when the text has no piece.
std::optional<std::string> airportCode(const std::string& airport) {
    std::istringstream pieces(airport);
    std::string piece, last;
    while (pieces >> piece) last = piece;
    if (last.empty()) return std::nullopt;
    if (last.size() <= 2) return std::string();
    return last.substr(1, last.size() - 2);
}

namespace {

void mainV2(const click::MainTypeV2& type) {
    using M = click::MainTypeV2;
    std::visit(
        KOZOverloaded{
            [](const M::mainCover& c) { custom(T::CLICK_MAIN_COVER, Props().set(P::ID, c.id)); },
            [](const M::bannerMain& c) { custom(T::CLICK_MAIN_BANNER, Props().set(P::ID, c.id)); },
            [](const M::recommendationCity& c) { custom(T::CLICK_CITY, place(c.country, c.city, c.channel)); },
            [](const M::recentViewedCity& c) { custom(T::CLICK_CITY, place(c.country, c.city, c.channel)); },
            [](const M::recentViewedHotelOfCity& c) {
                custom(T::CLICK_HOTELS_OF_CITY, Props().opt(P::ID, c.city).set(P::CHANNEL, c.channel));
            },
            [](const M::recentViewedOffer& c) { custom(T::CLICK_OFFER, idChannel(c.id, c.channel)); },
            [](const M::recentViewedFlightSchedule& c) {
                Props props;
                if (c.flight) {
                    props.set(P::START_DATE, c.flight->departureDate())
                        .set(P::END_DATE, c.flight->arrivalDate())
                        .opt("departure", airportCode(c.flight->departureAirport()))
                        .opt("arrival", airportCode(c.flight->arrivalAirport()));
                }
                props.set(P::CHANNEL, c.channel);
                custom("click_recent_flight_schedule", std::move(props));
            },
            [](const M::nearOffer& c) { custom(T::CLICK_OFFER, idChannel(c.id, c.channel)); },
            [](const M::eventBanner& c) { custom(T::CLICK_EVENT_BANNER, Props().set(P::ID, c.id)); },
            [](const M::eventBannerKOZ& c) { custom(T::CLICK_EVENT_BANNER, Props().set(P::ID, c.id)); },
            [](const M::signInButton&) { custom(T::CLICK_SIGN_IN_BTN, std::nullopt); },
        },
        type.value);
}

void wishlist(const click::WishlistType& type) {
    using W = click::WishlistType;
    std::visit(
        KOZOverloaded{
            [](const W::cityGroup& c) {
                custom(T::CLICK_CITY, Props().set(P::COUNTRY, c.country).opt(P::CITY, c.city).set(P::CHANNEL, c.channel));
            },
            [](const W::cityGroupOffer& c) { custom(T::CLICK_OFFER, idChannel(c.id, c.channel)); },
            [](const W::offer& c) { custom(T::CLICK_OFFER, idChannel(c.id, c.channel)); },
            [](const W::hotelsOfCity& c) { custom(T::CLICK_HOTELS_OF_CITY, channelCity(c.channel, c.city)); },
            [](const W::moreCitiesOfCitylist& c) {
                custom(T::SHOW_OFFERS, Props().opt(P::COUNTRY, c.country).opt(P::CITY, c.city).set(P::CHANNEL, c.channel));
            },
            [](const W::cityGroupDelete&) { custom(T::CLICK_DELETE_CITY, std::nullopt); },
            [](const W::wishlistCalendarView&) { custom(T::CLICK_WISHLIST_CALENDAR_VIEW, std::nullopt); },
            [](const W::wishlistCalendarSubmit&) { custom(T::CLICK_WISHLIST_CALENDAR_SUBMIT, std::nullopt); },
        },
        type.value);
}

Collected collected(const click& value) {
    using K = click;
    return std::visit(
        KOZOverloaded{
            [](const K::offerListView& c) {
                using O = K::OfferListViewType;
                return std::visit(
                    KOZOverloaded{
                        [](const O::bannerList& t) { return named(T::CLICK_OFFER_BANNER, Props().set(P::ID, t.id)); },
                        [](const O::category& t) { return named(T::CLICK_OFFERS_CATEGORY, Props().set(P::ID, t.code)); },
                        [](const O::listOrdering& t) { return named(T::SORT_OFFERS, Props().set(P::ORDER, t.ordering)); },
                        [](const O::categoryMore&) { return named(T::CLICK_OFFERS_CATEGORY_MORE); },
                        [](const O::listFilter&) { return named(T::CLICK_OFFERS_FILTER); },
                        [](const O::calendarFilter&) { return named(T::CLICK_OFFERS_CALENDAR_FILTER); },
                        [](const auto&) { return Collected{}; },
                    },
                    c.type.value);
            },
            [](const K::offerDetail& c) {
                using O = K::OfferDetailType;
                return std::visit(
                    KOZOverloaded{
                        [](const O::bannerOffer& t) { return named(T::CLICK_OFFER_BANNER, Props().set(P::ID, t.id)); },
                        [](const O::guideProfileClick& t) { return named(T::CLICK_GUIDE, idChannel(t.id, C::OFFER)); },
                        [](const O::messenger& t) { return named(T::CLICK_MESSENGER, idChannel(t.id, C::OFFER)); },
                        [](const O::reservation& t) { return named(T::CLICK_MAKE_RESERVATION, idChannel(t.id, C::OFFER)); },
                        [](const O::clickOffer& t) { return named(T::CLICK_OFFER, idChannel(t.id, C::OFFER_RECOMMEND)); },
                    },
                    c.type.value);
            },
            [](const K::searchQx& c) {
                using S = K::SearchTypeQx;
                return std::visit(
                    KOZOverloaded{
                        [](const S::hotels& t) {
                            return named(T::CLICK_HOTELS,
                                         Props().opt(P::CITY, t.city).set(P::COUNTRY, t.country).set(P::CHANNEL, t.channel));
                        },
                        [](const S::offer& t) { return named(T::CLICK_OFFER, idChannel(t.id, t.channel)); },
                        [](const S::guide& t) { return named(T::CLICK_GUIDE, idChannel(t.id, t.channel)); },
                    },
                    c.type.value);
            },
            [](const K::notificationCenter& c) {
                using N = K::NotificationCenter::Case;
                switch (c.type.caseValue()) {
                case N::menuClick: return named(T::CLICK_NOTIFICATION_MENU, Props().set(P::CHANNEL, C::MAIN));
                case N::click: return named(T::CLICK_NOTIFICATION, Props().set(P::CHANNEL, C::PROFILE));
                case N::setting: return named(T::CLICK_NOTIFICATION_SETTING, Props().set(P::CHANNEL, C::PROFILE));
                case N::accept: return named(T::ACCEPT_NOTIFICATION_AD_SUB, Props().set(P::CHANNEL, C::PROFILE));
                }
                return Collected{};
            },
            [](const K::review& c) {
                using R = K::ReviewType;
                return std::visit(
                    KOZOverloaded{
                        [](const R::write& t) {
                            using W = K::WriteReviewType::Case;
                            std::string_view channel = t.type.caseValue() == W::mainPopup     ? C::MAIN_REVIEW_POPUP
                                                       : t.type.caseValue() == W::mytrip      ? C::RESERVATIONS_PAST
                                                       : t.type.caseValue() == W::reservation ? C::RESERVATION
                                                                                              : C::OFFER;
                            return named(T::CLICK_WRITE_REVIEW, Props().set(P::CHANNEL, channel));
                        },
                        [](const R::showStoreReviewPopup&) { return named(T::SHOW_STORE_REVIEW_POPUP); },
                        [](const R::clickStoreReviewPopup&) { return named(T::CLICK_STORE_REVIEW_POPUP); },
                    },
                    c.type.value);
            },
            [](const K::hotdeal& c) {
                using H = K::Hotdeal;
                return std::visit(
                    KOZOverloaded{
                        [](const H::showOffers& t) { return named(T::SHOW_OFFERS, place(t.country, t.city, C::HOTDEAL)); },
                        [](const H::clickHotdealBanner& t) { return named(T::CLICK_HOTDEAL_BANNER, Props().set(P::ID, t.id)); },
                        [](const H::clickHotdealCategory& t) {
                            return named(T::CLICK_HOTDEAL_CATEGORY, Props().set(P::ID, t.id));
                        },
                        [](const H::sortOffers& t) {
                            return named(T::SORT_OFFERS, Props().set(P::ORDER, t.order).set(P::CHANNEL, C::HOTDEAL));
                        },
                        [](const H::clickOffersCalendarFilter&) {
                            return named(T::CLICK_OFFERS_CALENDAR_FILTER, Props().set(P::CHANNEL, C::HOTDEAL));
                        },
                    },
                    c.type.value);
            },
            [](const K::offerlistV3& c) {
                using O = K::OfferlistV3;
                return std::visit(
                    KOZOverloaded{
                        [](const O::showOffers& t) {
                            return named(T::SHOW_OFFERS, Props()
                                                             .set(P::CHANNEL, t.channel)
                                                             .set(P::COUNTRY, t.country)
                                                             .opt(P::CITY, t.city)
                                                             .opt(P::THEME_ID, t.themeId)
                                                             .set(P::GROUP, t.group)
                                                             .opt(P::LANDMARK, t.landmark));
                        },
                        [](const O::clickOffersFilter&) { return named(T::CLICK_OFFERS_FILTER); },
                        [](const O::clickOffersCalendarFilter&) { return named(T::CLICK_OFFERS_CALENDAR_FILTER); },
                        [](const O::sortOffers& t) { return named(T::SORT_OFFERS, Props().set(P::ORDER, t.order)); },
                        [](const O::addToWishlist& t) {
                            return named(T::ADD_TO_WISHLIST, Props().set(P::CHANNEL, t.channel).set(P::ID, t.id));
                        },
                        [](const O::filterOffers& t) {
                            return named(T::FILTER_OFFERS, Props()
                                                               .opt(P::GROUP, t.group)
                                                               .opt(P::INSTANT, t.instant)
                                                               .opt(P::CATEGORY, t.category)
                                                               .opt(P::TAG, t.tag)
                                                               .opt(P::PRIVATE, t.private_)
                                                               .opt(P::START_DATE, t.start)
                                                               .opt(P::END_DATE, t.end));
                        },
                        [](const O::clickSearch& t) { return named(T::CLICK_SEARCH, Props().set(P::CHANNEL, t.channel)); },
                        [](const O::clickOffersGroup& t) {
                            return named(T::CLICK_OFFERS_GROUP, Props().set(P::CHANNEL, t.channel).set(P::GROUP, t.group));
                        },
                        [](const O::clickHotel& t) { return named(T::CLICK_HOTELS, idChannel(t.id, t.channel)); },
                        [](const O::clickHotelsOfCity& t) {
                            return named(T::CLICK_HOTELS_OF_CITY, Props().set(P::CITY, t.city).set(P::CHANNEL, t.channel));
                        },
                        [](const O::clickCitySelector& t) {
                            return named(T::CLICK_CITY_SELECTOR, Props().set(P::CITY, t.city).set(P::CHANNEL, t.channel));
                        },
                        [](const O::clickLandmark& t) {
                            return named(T::CLICK_LANDMARK, Props().set(P::CHANNEL, t.channel).set(P::ID, t.id));
                        },
                    },
                    c.type.value);
            },
            [](const K::countryCity& c) {
                using O = K::CountryCity;
                return std::visit(
                    KOZOverloaded{
                        [](const O::clickSearch& t) { return named(T::CLICK_SEARCH, Props().set(P::CHANNEL, t.channel)); },
                        [](const O::clickCitySelector& t) {
                            return named(T::CLICK_CITY_SELECTOR,
                                         Props().set(P::CHANNEL, t.channel).opt(P::COUNTRY, t.country).opt(P::CITY, t.city));
                        },
                        [](const O::clickTheme& t) {
                            return named(T::CLICK_THEME, Props().set(P::CHANNEL, t.channel).set(P::ID, t.id));
                        },
                        [](const O::clickOffer& t) {
                            return named(T::CLICK_OFFER,
                                         Props().set(P::CHANNEL, t.channel).set(P::ID, t.id).opt(P::CITY, t.city));
                        },
                        [](const O::showCity& t) { return named(T::SHOW_CITY, Props().set(P::CITY, t.city)); },
                        [](const O::clickCalendar& t) { return named(T::CLICK_CALENDAR, Props().set(P::CHANNEL, t.channel)); },
                        [](const O::addToSchedule& t) { return named(T::ADD_TO_SCHEDULE, channelDates(t.channel, t.start, t.end)); },
                        [](const O::removeSchedule& t) { return named(T::REMOVE_SCHEDULE, Props().set(P::CHANNEL, t.channel)); },
                        [](const O::clickLandmark& t) {
                            return named(T::CLICK_LANDMARK, channelCity(t.channel, t.city).opt(P::ID, t.id));
                        },
                        [](const O::clickLandmarksOfCity& t) {
                            return named(T::CLICK_LANDMARKS_OF_CITY, channelCity(t.channel, t.city));
                        },
                        [](const O::clickOffersOfCategory& t) {
                            return named(T::CLICK_OFFERS_OF_CATEGORY,
                                         Props().set(P::CATEGORY, t.category).set(P::CHANNEL, t.channel));
                        },
                        [](const O::clickOffersOfCity& t) { return named(T::CLICK_OFFERS_OF_CITY, channelCity(t.channel, t.city)); },
                        [](const O::clickOffersOfAirtel& t) {
                            return named(T::CLICK_OFFERS_OF_AIRTEL, channelCity(t.channel, t.city));
                        },
                        [](const O::clickHotel& t) {
                            return named(T::CLICK_HOTEL, Props().set(P::CHANNEL, t.channel).set(P::ID, t.id));
                        },
                        [](const O::clickHotelsOfCity& t) { return named(T::CLICK_HOTELS_OF_CITY, channelCity(t.channel, t.city)); },
                        [](const O::clickOffersGroup& t) {
                            return named(T::CLICK_OFFERS_GROUP, Props().set(P::CHANNEL, t.channel).set(P::GROUP, t.group));
                        },
                        [](const O::showCountry& t) { return named(T::SHOW_COUNTRY, Props().set(P::COUNTRY, t.country)); },
                        [](const O::clickCityOfHotels& t) { return named(T::CLICK_CITY_OF_HOTELS, channelCity(t.channel, t.city)); },
                        [](const O::clickCalendarOfHotels& t) {
                            return named(T::CLICK_CALENDAR_OF_HOTELS, Props().set(P::CHANNEL, t.channel));
                        },
                        [](const O::searchHotels& t) { return named(T::SEARCH_HOTELS, channelDates(t.channel, t.start, t.end)); },
                        [](const O::clickGuide& t) {
                            return named(T::CLICK_GUIDE, Props().set(P::CHANNEL, t.channel).set(P::ID, t.id));
                        },
                        [](const O::clickReview& t) {
                            return named(T::CLICK_REVIEW, Props().set(P::CHANNEL, t.channel).set(P::ID, t.id));
                        },
                    },
                    c.type.value);
            },
            [](const auto&) { return Collected{}; },
        },
        value.value);
}

}  // namespace

void answersClick(const click& value) {
    using K = click;
    std::visit(
        KOZOverloaded{
            [](const K::main& c) {
                Props props;
                if (const auto* cover = std::get_if<K::MainType::mainCover>(&c.type.value)) {
                    props.set("af_cover_id", cover->id);
                }
                custom(c.type.description(), std::move(props));
            },
            [](const K::mainV2& c) { mainV2(c.type); },
            [](const K::wishlist& c) { wishlist(c.type); },
            [](const K::offer& c) {
                std::string_view channel;
                switch (c.channel.caseValue()) {
                case K::Channel::Case::list: channel = C::OFFER_LIST; break;
                case K::Channel::Case::recommendation: channel = C::OFFER_RECOMMEND; break;
                case K::Channel::Case::main: channel = C::MAIN; break;
                case K::Channel::Case::profile: channel = C::PROFILE; break;
                }
                custom(T::CLICK_OFFER, Props().set(P::CHANNEL, channel));
            },
            [](const K::verification& c) { custom(c.type.rawValue(), std::nullopt); },
            [](const K::inviteFriendQx& c) {
                using I = K::InviteFriendTypeQx;
                if (const auto* link = std::get_if<I::clickInvitationLink>(&c.type.value)) {
                    Props props;
                    props.set(P::BY, link->by.rawValue()).set(P::RESULT, link->result);
                    custom(T::CLICK_INVITATION_LINK, props);
                    Answers::logInvite(std::string(T::CLICK_INVITATION_LINK), props.map());
                } else {
                    custom(T::CLICK_INVITE_FRIEND_BANNER, std::nullopt);
                    Answers::logInvite(std::string(T::CLICK_INVITE_FRIEND_BANNER));
                }
            },
            [](const K::accommodation&) {},
            [](const K::search&) { custom(T::CLICK_NEARBY, std::nullopt); },
            [&](const auto&) {
                auto c = collected(value);
                custom(c.name, std::move(c.props));
            },
        },
        value.value);
}

}  // namespace koz_statistics
