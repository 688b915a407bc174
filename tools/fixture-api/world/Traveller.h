#pragma once

// What the traveller's own routes share: the traveller's reservations
// (world/travellerTrips.json), each naming its offer by key, and the cards
// every list, page and notification renders of them. A reservation states
// only what is the traveller's (status, day offsets, people, payment, the
// options of its offer ordered); its title, price, place and guide are its
// offer's, and what it costs is what its order adds up to.
#include "tools/fixture-api/world/WorldCards.h"

#include <optional>
#include <string>

// The reservation of `id`; none when the traveller holds none of that id.
WorldJson* travellerReservation(FixtureWorld& world, const std::string& id);
const WorldJson* travellerReservation(const FixtureWorld& world, const std::string& id);
// The offer a reservation is of.
const WorldJson* reservationOffer(const FixtureWorld& world, const WorldJson& reservation);
// The traveller's review of a reservation; none before it is written.
const WorldJson* reservationReview(const FixtureWorld& world, const WorldJson& reservation);

// When a trip was paid: noon of the day it was booked and paid ("booked"),
// the one instant its payment, the coupon it applied and the points it
// spent are dated by.
WorldJson travellerPaidAt(const WorldJson& reservation);
// A reservation as every trip list carries it.
WorldJson renderTripCard(const FixtureWorld& world, const WorldJson& reservation);
// A reservation's page (GET /traveler/reservations/<id>).
WorldJson renderTripDetail(const FixtureWorld& world, const WorldJson& reservation);

// Which list a reservation is on: "ongoing" (waiting on the guide or the
// traveller), "upcoming" (confirmed, ahead or under way), "finished"
// (confirmed and past its last day, or finished), "cancelled".
std::string tripListOf(const WorldJson& reservation);
// Moves every account's trips on as their days have passed, as the
// marketplace does: a confirmed trip past its last day is finished, and one
// still awaiting its payment, its quote or its guide's confirmation when its
// first day comes is cancelled that day, what paid it given back.
void settleTravellerTrips(FixtureWorld& world);

// The travel dates the traveller wished for a city, as its page shows them
// ({"start_date", "end_date"}); none when the city is not on the wish list
// or has no dates.
std::optional<WorldJson> travellerPlanOf(const FixtureWorld& world, const std::string& city);

// The id of the account a route answers (FixtureWorld::viewedAccount), as
// the API writes a user's id.
WorldJson travellerAccountID(const FixtureWorld& world);
// The name account `id` holds now; empty for an id the world does not hold.
std::string travellerName(const FixtureWorld& world, const std::string& id);

// An error envelope with the marketplace's reason.
WorldJson travellerRefusal(int status, const std::string& message);
// The envelope of a route for the traveller alone, asked without the
// traveller's token.
WorldJson travellerSignInRequired();

// When something of the traveller's inbox or rooms happened, in seconds
// since 1970: a number is an instant a run set; a text "-H:MM" or
// "-Nd H:MM" is that long before `anchor`, so nothing the catalogue states
// lies ahead of the phone's clock on any day or at any hour. None for
// anything else.
std::optional<long> travellerMoment(const WorldJson& value, double anchor);
// The instant the catalogue's moments count back from: the run's start
// (FixtureWorld::momentsFrom), so a message stays where it was while the
// run's clock goes on, and before what the run writes after it.
double travellerAnchor(FixtureWorld& world, double now);

// What the guide does on a room's real-time channel, kept as the room's: a
// "message" of the guide's member joins its messages, a "check" is the
// guide's read mark, so the chat opened again shows both. False, changing
// nothing and `refusal` untouched, for a room the viewed account does not
// hold; false with `refusal` set (one line) for any other event the room
// would not keep as the chat shows it: another event, another member than
// its guide's, no moment or one off the calendar, a message without its
// text, of another kind than "talk" or naming another room.
bool travellerRoomGuideEvent(FixtureWorld& world, const std::string& room, const std::string& event,
                             const WorldJson& data, std::string& refusal);

// Gives the viewed account the coupon a phone verification earns (the
// membership's "verification_coupon"), usable from today; false, giving
// nothing, when the world states no such coupon or the account holds it
// already.
bool travellerGrantVerificationCoupon(FixtureWorld& world);
// Gives the viewed account the coupon a new review of `reservation` earns
// (the membership's "review_coupon"), usable from today; false, giving
// nothing, when the world states no such coupon or the reservation's review
// earned one already (a review rewritten, or written again after a delete).
bool travellerGrantReviewCoupon(FixtureWorld& world, const WorldJson& reservation);

// The coupon of the box a reservation applied, as the box lists it (used on
// the trip's payment day, for its offer); none when it applied none.
std::optional<WorldJson> travellerAppliedCoupon(const FixtureWorld& world, const WorldJson& reservation);
// That coupon's amount in won; 0 for none.
long travellerCouponAmount(const FixtureWorld& world, const WorldJson& reservation);
// The use of the points' history a reservation paid in points, as the
// history lists it; none when it paid none.
std::optional<WorldJson> travellerAppliedPoints(const FixtureWorld& world, const WorldJson& reservation);

// The traveller's held data, each domain in its own file.
void registerTripRoutes(WorldRoutes& routes);
void registerReviewWritingRoutes(WorldRoutes& routes);
void registerInboxRoutes(WorldRoutes& routes);
void registerWishRoutes(WorldRoutes& routes);
void registerRoomRoutes(WorldRoutes& routes);
void registerAccountRoutes(WorldRoutes& routes);
