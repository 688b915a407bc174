// The traveller's reservations: the trips tab's lists, each reservation's
// page, and its cancellation. A list is what the reservations' status and
// days put on it, so a trip cancelled leaves the trips ahead and joins the
// cancelled on every screen at once.
#include "tools/fixture-api/world/Traveller.h"
#include "tools/fixture-api/world/WorldInputChecks.h"
#include "tools/fixture-api/world/WorldPhotos.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

struct TripStatus {
    const char* status;
    const char* name;
    const char* title;
    const char* message;
    const char* warning;
};

// What the marketplace tells the traveller of each status.
constexpr TripStatus kTripStatuses[] = {
    {"wait_payment", "결제 대기", "결제를 기다리고 있어요", "가이드가 예약을 승인했습니다. 결제를 완료해주세요.",
     "결제 기한이 지나면 예약이 취소됩니다."},
    {"wait_confirm", "확정 대기", "확정을 기다리고 있어요", "가이드의 확정을 기다리고 있습니다.", ""},
    {"wait_invoice", "견적 대기", "견적을 기다리고 있어요", "가이드가 견적을 준비하고 있습니다.", ""},
    {"temp", "임시 저장", "작성 중인 예약이에요", "예약 요청을 마저 작성해주세요.", ""},
    {"confirm", "예약 확정", "여행 준비 완료!", "가이드가 예약을 확정했습니다.", ""},
    {"finish", "여행 완료", "여행은 즐거우셨나요?", "여행이 끝났습니다.", ""},
    {"cancel", "취소 완료", "여행이 취소되었습니다", "", ""},
};

struct TripLapse {
    const char* status;
    const char* reason;
};

// The statuses the marketplace cancels when the trip's first day comes
// before what they wait for (the traveller's payment, the guide's quote or
// confirmation), and why it says it did. A draft (temp) is the traveller's
// own and stays until they send or drop it.
constexpr TripLapse kTripLapses[] = {
    {"wait_payment", "결제 기한이 지나 취소되었습니다."},
    {"wait_invoice", "견적 기한이 지나 취소되었습니다."},
    {"wait_confirm", "가이드가 확정하지 않아 취소되었습니다."},
};

// A status the guide has not confirmed yet: the traveller may still cancel
// it outright.
bool awaitsConfirmation(const std::string& status) {
    return status == "wait_payment" || status == "wait_confirm" || status == "wait_invoice" || status == "temp";
}

long tripBegin(const WorldJson& reservation) { return worldValue(reservation, "begin", 0L); }
long tripEnd(const WorldJson& reservation) {
    return tripBegin(reservation) + std::max(1L, worldValue(reservation, "days", 1L)) - 1;
}

std::string reservationType(const FixtureWorld& world, const WorldJson& reservation, const WorldJson* offer) {
    const std::string category = offer ? worldValue(*offer, "category", std::string()) : std::string();
    if (category == "ticket")
        return worldValue(reservation, "delivery", false) ? "DeliveryTicketReservation" : "ETicketReservation";
    if (category == "lodging") return "LodgingReservation";
    for (const WorldJson* deal : worldCategoriesOf(world, "hotdeal"))
        if (worldValue(*deal, "code", std::string()) == category) return "HotdealReservation";
    return "TourReservation";
}

// The price as a reservation's blocks carry it (an amount in won).
WorldJson tripPrice(long amount) {
    WorldJson price = worldPrice(amount);
    price["present_to_krw"] = price["present"];
    return price;
}

// One line of what a trip ordered: an option of its offer, or the offer
// itself, at its price for one, so many times.
struct TripLine {
    WorldJson id;
    std::string title;
    std::string group;  // a stay's price group ("room", "meal")
    long unit = 0;
    long quantity = 0;
};

// What a trip ordered, and so whom it takes and what it costs.
struct TripOrder {
    std::vector<TripLine> lines;
    long people = 1;
    long total = 0;
};

bool isStay(const WorldJson* offer) { return offer && worldValue(*offer, "category", std::string()) == "lodging"; }

// The options of its offer a trip names ("orders": option and quantity),
// each at the option's own price or else the offer's; a trip naming none
// orders its offer once for each traveller. The travellers of a trip
// naming options are the quantities ordered, but for a stay, whose rooms
// and meals are no headcount; the total is what the lines add up to.
TripOrder tripOrder(const WorldJson& reservation, const WorldJson* offer) {
    TripOrder order;
    const long price = offer ? worldValue(*offer, "price", 0L) : 0L;
    const WorldJson options = offer ? worldValue(*offer, "options", WorldJson::array()) : WorldJson::array();
    const WorldJson named = worldValue(reservation, "orders", WorldJson::array());
    for (const auto& item : named.is_array() ? named : WorldJson::array()) {
        const long quantity = item.is_object() ? worldValue(item, "quantity", 0L) : 0L;
        if (quantity <= 0 || !options.is_array()) continue;
        for (const auto& option : options) {
            if (!option.is_object() ||
                worldText(worldValue(option, "id", WorldJson())) != worldText(worldValue(item, "option", WorldJson())))
                continue;
            order.lines.push_back({option["id"], worldValue(option, "title", std::string()),
                                   worldValue(option, "group", std::string("room")), worldValue(option, "price", price),
                                   quantity});
            break;
        }
    }
    order.people = std::max(1L, worldValue(reservation, "people", 1L));
    if (order.lines.empty()) {
        order.lines.push_back({offer ? (*offer)["id"] : WorldJson(0),
                               offer ? worldValue(*offer, "title", std::string()) : std::string(), "room", price,
                               order.people});
    } else if (!isStay(offer)) {
        order.people = 0;
        for (const TripLine& line : order.lines) order.people += line.quantity;
    }
    for (const TripLine& line : order.lines) order.total += line.unit * line.quantity;
    return order;
}

// What was paid: the total less the coupon of the box it applied and the points spent on it.
long tripPaid(const FixtureWorld& world, const WorldJson& reservation, const WorldJson* offer) {
    return tripOrder(reservation, offer).total - travellerCouponAmount(world, reservation) -
           worldValue(reservation, "point", 0L);
}

// The lines of a priced trip as its page lists them: a stay's by price
// group with each group's total, anything else's with the price for one.
WorldJson renderTripLines(const WorldJson& reservation, const WorldJson* offer) {
    WorldJson lines = WorldJson::array();
    for (const TripLine& line : tripOrder(reservation, offer).lines) {
        if (isStay(offer)) {
            lines.push_back({{"title", line.title}, {"quantity", line.quantity}, {"price_group", line.group},
                             {"total_price", tripPrice(line.unit * line.quantity)}});
            continue;
        }
        lines.push_back({{"id", line.id}, {"reservation_id", reservation["id"]}, {"title", line.title},
                         {"quantity", line.quantity}, {"price", tripPrice(line.unit)},
                         {"total_price", tripPrice(line.unit * line.quantity)}});
    }
    return lines;
}

WorldJson statusHelper(const WorldJson& reservation) {
    const std::string status = worldValue(reservation, "status", std::string());
    for (const TripStatus& known : kTripStatuses) {
        if (status != known.status) continue;
        WorldJson helper = {{"status_name", known.name}, {"status_title", known.title},
                            {"status_message", worldValue(reservation, "reason", std::string(known.message))}};
        if (*known.warning) helper["status_warning"] = known.warning;
        return helper;
    }
    return {{"status_name", ""}};
}

// How many days before a trip its category's cancel policy refunds it in
// full ("여행 3일 전까지 전액 환불" is 3); 0 for a policy that refunds up to
// the day of use ("사용 전까지 전액 환불").
long refundDaysOf(const FixtureWorld& world, const WorldJson* offer) {
    const WorldJson* category = offer ? worldCategory(world, worldValue(*offer, "category", std::string())) : nullptr;
    const std::string policy = category ? worldValue(*category, "cancel_policy", std::string()) : std::string();
    const auto days = policy.find("일 전");
    if (days == std::string::npos) return 0;
    auto digits = days;
    while (digits > 0 && std::isdigit(static_cast<unsigned char>(policy[digits - 1]))) --digits;
    return digits == days ? 0 : std::strtol(policy.substr(digits, days - digits).c_str(), nullptr, 10);
}

// What the traveller may do about a trip ahead: cancel outright what the
// guide has not confirmed, and ask the guide to cancel a confirmed trip
// while its category's policy still refunds it. A trip already asked about,
// under way, behind, or of a kind refused every cancellation allows
// neither.
WorldJson cancelInfo(const FixtureWorld& world, const WorldJson& reservation) {
    const std::string status = worldValue(reservation, "status", std::string());
    const bool requested = worldValue(reservation, "cancel_requested", false);
    const bool open =
        worldValue(reservation, "cancel", std::string()) != "never" && !requested && tripBegin(reservation) > 0;
    const bool refunded = tripBegin(reservation) >= refundDaysOf(world, reservationOffer(world, reservation));
    return {{"canceled", status == "cancel"},
            {"cancel_requested", requested},
            {"allow_traveler_cancel", open && awaitsConfirmation(status)},
            {"allow_traveler_cancel_request", open && status == "confirm" && refunded}};
}

WorldJson tripGuide(const FixtureWorld& world, const WorldJson* offer) {
    const WorldJson* guide =
        offer ? world.find("guides", "id", worldText(worldValue(*offer, "guide", WorldJson()))) : nullptr;
    if (!guide) return nullptr;
    const std::string id = worldText((*guide)["id"]);
    return {{"id", (*guide)["id"]},
            {"user_id", worldValue(*guide, "user_id", 0)},
            {"name", worldValue(*guide, "name", std::string())},
            {"allow_message", worldValue(*guide, "allow_message", false)},
            {"profile_image", {{"urls", {{"thumb", worldAddressMark("/photos/offers/guide_" + id + "_t.png")},
                                         {"small", worldAddressMark("/photos/offers/guide_" + id + "_t.png")}}}}}};
}

// An offer's courses as one text, a line each: its title, how long it
// takes and what it is; none for an offer of no courses.
std::optional<std::string> courseDescription(const WorldJson& offer) {
    const WorldJson courses = worldValue(offer, "courses", WorldJson::array());
    std::string text;
    for (const auto& course : courses.is_array() ? courses : WorldJson::array()) {
        if (!course.is_object()) continue;
        if (!text.empty()) text += "\n";
        text += worldValue(course, "title", std::string());
        if (course.contains("hours")) text += " (" + worldText(course["hours"]) + "시간)";
        if (course.contains("description")) text += ": " + worldValue(course, "description", std::string());
    }
    if (text.empty()) return std::nullopt;
    return text;
}

// How the traveller reaches the guide of a trip's offer: the guide's e-mail,
// KakaoTalk id and telephones, each telephone under the guide's city; none
// for an offer of no guide, or a guide stating no contact.
WorldJson guideContact(const FixtureWorld& world, const WorldJson* offer) {
    const WorldJson* guide =
        offer ? world.find("guides", "id", worldText(worldValue(*offer, "guide", WorldJson()))) : nullptr;
    const WorldJson stated = guide ? worldValue(*guide, "contact", WorldJson()) : WorldJson();
    if (!stated.is_object()) return nullptr;
    const WorldJson* city = worldCity(world, worldValue(*guide, "city", std::string()));
    WorldJson contact = {{"exposed", true}};
    if (stated.contains("email")) contact["email"] = stated["email"];
    if (stated.contains("kakao_id")) contact["kakao_id"] = stated["kakao_id"];
    WorldJson infos = WorldJson::array();
    for (const auto& phone : worldValue(stated, "phones", WorldJson::array())) {
        if (!phone.is_object()) continue;
        WorldJson info = {{"phone_icc", worldValue(phone, "icc", 0L)},
                          {"phone_number", worldValue(phone, "number", std::string())}};
        if (city) info["city_name"] = worldValue(*city, "name", std::string());
        infos.push_back(std::move(info));
    }
    if (!infos.empty()) {
        contact["phone_icc"] = infos[0]["phone_icc"];
        contact["phone_number"] = infos[0]["phone_number"];
        contact["contact_infos"] = std::move(infos);
    }
    return contact;
}

// The payment block of a paid (or card-held) trip, paid on its payment
// day; of a trip not paid yet (a draft, a quote, one awaiting its payment),
// what it will cost, with no way or day of paying yet; none for a trip
// cancelled unpaid.
std::optional<WorldJson> paymentOf(const FixtureWorld& world, const WorldJson& reservation, const WorldJson* offer) {
    const bool paid = reservation.contains("payment");
    if (!paid && worldValue(reservation, "status", std::string()) == "cancel") return std::nullopt;
    const long amount = tripPaid(world, reservation, offer);
    WorldJson price = tripPrice(amount);
    price["present_unit"] = worldGroupedNumber(amount) + "원";
    WorldJson payment = {{"id", 90000 + worldValue(reservation, "id", 0L)}, {"price", std::move(price)}};
    if (!paid) return payment;
    const WorldJson& way = reservation["payment"];
    payment["payment_method"] = worldValue(way, "method", std::string("card"));
    payment["payment_method_name"] = worldValue(way, "method_name", std::string("신용카드"));
    payment["paid_at"] = travellerPaidAt(reservation);
    if (way.contains("card_name")) payment["card_name"] = way["card_name"];
    if (way.contains("status")) {
        payment["status"] = way["status"];
        payment["reservation_id"] = reservation["id"];
    }
    return payment;
}

}  // namespace

WorldJson travellerPaidAt(const WorldJson& reservation) {
    return worldInstantMark(worldValue(reservation, "booked", 0L), "12:00");
}

namespace {

std::optional<WorldJson> tripRoute(const WorldRequest& request, FixtureWorld& world) {
    const WorldJson* reservation = travellerReservation(world, request.segments.at(0));
    if (!reservation) return std::nullopt;
    return worldEnvelope(renderTripDetail(world, *reservation));
}

// A trip's documents mailed to the address the form carries; refused, as
// the marketplace refuses it, for no address or one it cannot mail to.
std::optional<WorldJson> mailTripDocuments(const WorldRequest& request, FixtureWorld& world) {
    const WorldJson* reservation = travellerReservation(world, request.segments.at(0));
    if (!reservation) return std::nullopt;
    const auto email = request.field("email");
    if (!email) return travellerRefusal(422, "이메일 주소를 입력해 주세요.");
    if (!worldMailAddress(*email)) return travellerRefusal(422, "이메일 주소를 확인해 주세요.");
    return worldEnvelope(renderTripDetail(world, *reservation));
}

std::vector<const WorldJson*> tripsOn(const FixtureWorld& world, const std::string& list) {
    auto trips = world.select("reservations", [&](const WorldJson& trip) { return tripListOf(trip) == list; });
    // Ahead: soonest first; behind: latest first.
    const bool behind = list == "finished" || list == "cancelled";
    std::stable_sort(trips.begin(), trips.end(), [&](const WorldJson* a, const WorldJson* b) {
        return behind ? tripBegin(*a) > tripBegin(*b) : tripBegin(*a) < tripBegin(*b);
    });
    return trips;
}

// The trips tab: what waits on someone, then one travel per confirmed trip
// ahead, headed by its country. Signed out, the tab has none.
std::optional<WorldJson> ongoingTrips(const WorldRequest& request, FixtureWorld& world) {
    WorldJson ongoing = WorldJson::array(), travels = WorldJson::array();
    if (request.signedIn) {
        for (const WorldJson* trip : tripsOn(world, "ongoing")) ongoing.push_back(renderTripCard(world, *trip));
        for (const WorldJson* trip : tripsOn(world, "upcoming")) {
            WorldJson card = renderTripCard(world, *trip);
            WorldJson travel = {{"begin_at", card["begin_at"]}, {"end_at", card["end_at"]}};
            const WorldJson* offer = reservationOffer(world, *trip);
            if (const WorldJson* country = offer ? worldCountry(world, worldCountryOf(world, *offer)) : nullptr) {
                WorldJson info = renderCountryInfo(*country);
                info["hello_message"] = worldValue(*country, "hello_message", std::string());
                info["landscape"] = {
                    {"id", (*country)["id"]},
                    {"urls",
                     {{"medium", worldAddressMark("/photos/offers/country_" +
                                                  worldValue(*country, "key_name", std::string()) + "_m.png")}}}};
                travel["country_info"] = std::move(info);
            }
            travel["reservations"] = WorldJson::array({std::move(card)});
            travels.push_back(std::move(travel));
        }
    }
    return worldEnvelope({{"ongoing_reservations", std::move(ongoing)}, {"upcoming_travels", std::move(travels)}});
}

std::optional<WorldJson> finishedTrips(const WorldRequest&, FixtureWorld& world) {
    WorldJson waiting = WorldJson::array(), reviewed = WorldJson::array();
    for (const WorldJson* trip : tripsOn(world, "finished"))
        (reservationReview(world, *trip) ? reviewed : waiting).push_back(renderTripCard(world, *trip));
    return worldEnvelope({{"unreviewed_reservations", std::move(waiting)}, {"reviewed_reservations", std::move(reviewed)}});
}

std::optional<WorldJson> cancelledTrips(const WorldRequest& request, FixtureWorld& world) {
    std::vector<WorldJson> cards;
    for (const WorldJson* trip : tripsOn(world, "cancelled")) cards.push_back(renderTripCard(world, *trip));
    WorldPage page = worldPageOf(cards, request, 10);
    page.pagination["per_page"] = std::max(1L, request.number("per", 10));
    return worldEnvelope({{"reservations", std::move(page.items)}, {"pagination", std::move(page.pagination)}});
}

// A cancellation: outright for what the guide has not confirmed, which then
// leaves every list of trips ahead for the cancelled; a request for a
// confirmed trip, which keeps it where it is with the request pending until
// the marketplace answers it. Anything else is refused with the reason.
std::optional<WorldJson> cancelTrip(const WorldRequest& request, FixtureWorld& world, bool asked) {
    WorldJson* reservation = travellerReservation(world, request.segments.at(0));
    if (!reservation) return std::nullopt;
    const WorldJson info = cancelInfo(world, *reservation);
    if (info["allow_traveler_cancel"].get<bool>() && !asked) {
        (*reservation)["status"] = "cancel";
        (*reservation)["reason"] = "여행자 요청으로 취소되었습니다.";
        // The cancel refunds it in full, as its category's policy says: the
        // points it was paid with and the coupon it applied come back today
        // (TravellerInbox.cpp's history and box).
        if (worldValue(*reservation, "point", 0L) > 0) (*reservation)["points_returned"] = 0;
        if (reservation->contains("coupon")) (*reservation)["coupon_returned"] = 0;
        return worldEnvelope(renderTripDetail(world, *reservation));
    }
    if (info["allow_traveler_cancel_request"].get<bool>() && asked) {
        (*reservation)["cancel_requested"] = true;
        return worldEnvelope(renderTripDetail(world, *reservation));
    }
    if (info["canceled"].get<bool>()) return travellerRefusal(422, "이미 취소된 예약입니다.");
    if (info["cancel_requested"].get<bool>()) return travellerRefusal(422, "이미 취소를 요청한 예약입니다.");
    if (tripBegin(*reservation) <= 0) return travellerRefusal(422, "이미 시작된 여행은 취소할 수 없습니다.");
    if (info["allow_traveler_cancel_request"].get<bool>())
        return travellerRefusal(422, "확정된 예약은 가이드에게 취소를 요청해주세요.");
    if (info["allow_traveler_cancel"].get<bool>())
        return travellerRefusal(422, "확정 전인 예약은 바로 취소할 수 있습니다.");
    return travellerRefusal(422, "이 예약은 취소할 수 없습니다. 고객센터로 문의해주세요.");
}

}  // namespace

WorldJson* travellerReservation(FixtureWorld& world, const std::string& id) {
    auto& list = world.mutableCatalogue()["reservations"];
    if (!list.is_array()) return nullptr;
    for (auto& entry : list)
        if (entry.is_object() && worldText(worldValue(entry, "id", WorldJson())) == id) return &entry;
    return nullptr;
}

const WorldJson* travellerReservation(const FixtureWorld& world, const std::string& id) {
    return world.find("reservations", "id", id);
}

const WorldJson* reservationOffer(const FixtureWorld& world, const WorldJson& reservation) {
    return world.find("offers", "id", worldText(worldValue(reservation, "offer", WorldJson())));
}

const WorldJson* reservationReview(const FixtureWorld& world, const WorldJson& reservation) {
    return world.find("travellerReviews", "reservation", worldText(reservation["id"]));
}

std::string tripListOf(const WorldJson& reservation) {
    const std::string status = worldValue(reservation, "status", std::string());
    if (status == "cancel") return "cancelled";
    // A confirmed trip is a travel ahead until its last day, under way included.
    if (status == "finish" || (status == "confirm" && tripEnd(reservation) < 0)) return "finished";
    if (status == "confirm") return "upcoming";
    return "ongoing";
}

void settleTravellerTrips(FixtureWorld& world) {
    WorldJson& held = world.mutableCatalogue()["reservations"];
    if (!held.is_object()) {
        if (held.is_null()) world.mutableCatalogue().erase("reservations");
        return;
    }
    for (auto& [account, trips] : held.items()) {
        if (!trips.is_array()) continue;
        for (auto& trip : trips) {
            if (!trip.is_object()) continue;
            const std::string status = worldValue(trip, "status", std::string());
            if (status == "confirm" && tripEnd(trip) < 0) {
                trip["status"] = "finish";
                continue;
            }
            const TripLapse* lapse = nullptr;
            for (const TripLapse& known : kTripLapses)
                if (status == known.status) lapse = &known;
            if (!lapse || tripBegin(trip) > 0) continue;
            // Its first day came before its guide or its traveller did what
            // it waited for: the marketplace cancels it that day, and
            // refunds what it was paid with in full, as a cancel does.
            trip["status"] = "cancel";
            trip["reason"] = lapse->reason;
            if (worldValue(trip, "point", 0L) > 0) trip["points_returned"] = tripBegin(trip);
            if (trip.contains("coupon")) trip["coupon_returned"] = tripBegin(trip);
        }
    }
}

WorldJson travellerRefusal(int status, const std::string& message) {
    return {{"result", {{"status", status}, {"message", message}, {"code", 0}}}, {"data", nullptr}};
}

WorldJson renderTripCard(const FixtureWorld& world, const WorldJson& reservation) {
    const WorldJson* offer = reservationOffer(world, reservation);
    const std::string type = reservationType(world, reservation, offer);
    WorldJson card = {{"id", reservation["id"]},
                      {"offer_id", worldValue(reservation, "offer", WorldJson())},
                      {"type", type},
                      {"status", worldValue(reservation, "status", std::string())},
                      {"custom", worldValue(reservation, "custom", false)},
                      {"begin_at", worldDayMark(tripBegin(reservation))},
                      {"end_at", worldDayMark(tripEnd(reservation))},
                      {"number_of_people", tripOrder(reservation, offer).people}};
    if (offer) {
        WorldJson brief = renderOfferCard(world, *offer);
        WorldJson shown = {{"id", (*offer)["id"]}, {"title", worldValue(*offer, "title", std::string())},
                           {"photos", brief["photos"]}};
        if (auto guide = tripGuide(world, offer); !guide.is_null()) {
            // Whom the trip's 문의하기 writes to.
            shown["guide_id"] = guide["id"];
            shown["guide"] = std::move(guide);
        }
        card["offer"] = std::move(shown);
    }
    card["traveler_status_helper"] = statusHelper(reservation);
    card["total_price"] = tripPrice(tripOrder(reservation, offer).total);
    if (auto payment = paymentOf(world, reservation, offer)) card["payment"] = std::move(*payment);
    if (const WorldJson* review = reservationReview(world, reservation)) {
        WorldJson written = {
            {"id", (*review)["id"]},
            {"score", worldValue(*review, "score", 0.0)},
            {"message", worldValue(*review, "message", std::string())},
            {"created_at",
             review->contains("at") ? (*review)["at"] : worldInstantMark(worldValue(*review, "day", 0L), "20:00")}};
        if (worldValue(*review, "photo", false)) {
            const std::string name = worldPhotoName(*review, "own_" + worldText((*review)["id"]));
            written["photo"] = {{"urls", {{"medium", worldAddressMark("/photos/reviews/" + name + "_m.png")},
                                          {"thumb", worldAddressMark("/photos/reviews/" + name + "_t.png")}}}};
        }
        if (review->contains("reply"))
            written["reply"] = {{"id", worldValue(*review, "id", 0L) + 1},
                                {"message", worldValue((*review)["reply"], "message", std::string())},
                                {"created_at", worldInstantMark(worldValue((*review)["reply"], "day", 0L), "09:00")}};
        card["review"] = std::move(written);
    }
    return card;
}

WorldJson renderTripDetail(const FixtureWorld& world, const WorldJson& reservation) {
    const WorldJson* offer = reservationOffer(world, reservation);
    WorldJson page = renderTripCard(world, reservation);
    page["code"] = worldValue(reservation, "code", std::string());
    page["user_id"] = travellerAccountID(world);
    if (offer) {
        WorldJson& shown = page["offer"];
        WorldJson brief = renderOfferCard(world, *offer);
        shown["type"] = page["type"] == "HotdealReservation" ? WorldJson("hotdeal") : brief["type"];
        shown["category_info"] = brief["category_info"];
        if (reservation.contains("invoice_urls")) shown["voucher"] = true;
        if (shown.contains("guide")) page["guide_id"] = shown["guide"]["id"];
    }
    // Its documents tell what its offer promises and how to reach its guide.
    if (offer) {
        page.update(renderOfferTerms(*offer));
        if (offer->contains("duration")) page["duration"] = (*offer)["duration"];
        if (auto courses = courseDescription(*offer)) page["course_description"] = std::move(*courses);
        if (auto contact = guideContact(world, offer); !contact.is_null()) page["guide_contact"] = std::move(contact);
    }
    for (const char* kept : {"age", "purpose", "invoice_urls", "extra_reservation_infos"})
        if (reservation.contains(kept)) page[kept] = reservation[kept];
    page[isStay(offer) ? "price_grouped_orders" : "orders"] = renderTripLines(reservation, offer);
    // The coupon and the points it applied are the box's entry and the history's use (TravellerInbox.cpp).
    if (auto coupon = travellerAppliedCoupon(world, reservation)) page["coupon_code"] = std::move(*coupon);
    if (auto points = travellerAppliedPoints(world, reservation)) page["user_point"] = std::move(*points);
    page["cancel_requested"] = worldValue(reservation, "cancel_requested", false);
    page["cancel_info"] = cancelInfo(world, reservation);
    return page;
}

void registerTripRoutes(WorldRoutes& routes) {
    const WorldRouteTerms traveller{.guard = WorldGuard::traveller};
    const WorldRouteTerms cancelling{.guard = WorldGuard::traveller, .changes = {"reservations"}};
    routes.add("GET /v2/traveler/reservations/ongoing", ongoingTrips);
    routes.add("GET /v2/traveler/reservations/finish", finishedTrips, traveller);
    routes.add("GET /v2/traveler/reservations", cancelledTrips, traveller);
    routes.add("GET /v2/traveler/reservations/*", tripRoute, traveller);
    routes.add("POST /v2/traveler/reservations/*/send-invoice-mail", mailTripDocuments, traveller);
    routes.add("PUT /v2/traveler/reservations/*/cancel",
               [](const WorldRequest& request, FixtureWorld& world) { return cancelTrip(request, world, false); }, cancelling);
    routes.add("POST /v2/traveler/reservations/*/cancel-request",
               [](const WorldRequest& request, FixtureWorld& world) { return cancelTrip(request, world, true); }, cancelling);
}
