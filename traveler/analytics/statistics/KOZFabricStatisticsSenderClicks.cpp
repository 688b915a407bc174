#include "platform/sdk/Answers.h"
#include "platform/sdk/Tallyra.h"
#include "traveler/analytics/statistics/KOZStatistics.h"
#include "traveler/analytics/statistics/KOZStatisticsMapping.h"
#include "traveler/models/KOZFlight.h"

#include <sstream>

// The answers sender's mapping of clicks. Most clicks go out as custom events
// in the collector's own vocabulary, so they reuse the collector's mapping;
// the differences are spelled out here.
namespace koz_statistics {

namespace {

using namespace KOZStatistics;
namespace T = QxType;
namespace P = QxProp;
namespace C = QxChannel;

void custom(std::string_view name, std::optional<Props> props) {
    Answers::logCustomEvent(std::string(name), props ? std::optional(props->map()) : std::nullopt);
}

// Groups that make their own call: a row without attributes passes none.
void direct(const click& value) {
    if (auto event = collectorClick(value)) {
        custom(event->first, event->second.map().empty() ? std::nullopt : std::optional(event->second));
    }
}

// Groups that always make one call: a kind without a mapping goes out with
// the empty name; the dictionary is passed even when empty.
void collected(const click& value) {
    auto event = collectorClick(value).value_or(std::make_pair(std::string(), Props()));
    custom(event.first, std::move(event.second));
}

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
            [&](const K::mainV2& c) {
                const auto* schedule = std::get_if<K::MainTypeV2::recentViewedFlightSchedule>(&c.type.value);
                if (!schedule) {
                    direct(value);
                    return;
                }
                Props props;
                if (schedule->flight) {
                    props.set(P::START_DATE, schedule->flight->departureDate())
                        .set(P::END_DATE, schedule->flight->arrivalDate())
                        .opt("departure", airportCode(schedule->flight->departureAirport()))
                        .opt("arrival", airportCode(schedule->flight->arrivalAirport()));
                }
                props.set(P::CHANNEL, schedule->channel);
                custom("click_recent_flight_schedule", std::move(props));
            },
            [&](const K::wishlist&) { direct(value); },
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
            [&](const K::offerlistV3& c) {
                // The two filter taps leave their group out here.
                using O = K::OfferlistV3;
                if (std::holds_alternative<O::clickOffersFilter>(c.type.value)) {
                    custom(T::CLICK_OFFERS_FILTER, Props());
                } else if (std::holds_alternative<O::clickOffersCalendarFilter>(c.type.value)) {
                    custom(T::CLICK_OFFERS_CALENDAR_FILTER, Props());
                } else {
                    collected(value);
                }
            },
            [](const K::accommodation&) {},
            [](const K::search&) { custom(T::CLICK_NEARBY, std::nullopt); },
            [&](const auto&) { collected(value); },
        },
        value.value);
}

}  // namespace koz_statistics
