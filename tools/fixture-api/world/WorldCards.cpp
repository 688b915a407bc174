/*
 * Turns the world's catalogue entries into the JSON the routes answer with: cards, pages, prices,
 * reviews and the envelope around them. A request becomes an OfferFilter, worldOffers selects and
 * sorts the offers that match it, and the render functions shape each one while looking up its
 * city, country, category and guide by key. Scores and review counts are not read from an offer
 * but worked out from its reviews at each call, so a review an account writes changes every card
 * and sort that follows. The selections hand out pointers to the world's own entries, and some
 * review lookups depend on that identity.
 */
#include "tools/fixture-api/world/WorldCards.h"

#include "tools/fixture-api/world/Traveller.h"
#include "tools/fixture-api/world/WorldPhotos.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <string_view>

// Commas go in from the right, so the positions still to come are not shifted by those already
// placed: 1234567 becomes 1234,567 and then 1,234,567. Stopping at 0 keeps 123 from gaining a
// leading comma, and the sign is put on last so that it never counts as a digit.
std::string worldGroupedNumber(long amount) {
    std::string digits = std::to_string(amount < 0 ? -amount : amount);
    for (long at = static_cast<long>(digits.size()) - 3; at > 0; at -= 3) digits.insert(static_cast<std::size_t>(at), ",");
    return (amount < 0 ? "-" : "") + digits;
}

namespace {

// A photo of this server (GET /photos/offers/* serves it) in the sizes a
// card and a gallery ask.
WorldJson photoURLs(const std::string& name) {
    const std::string base = "/photos/offers/" + name;
    return {{"original", worldAddressMark(base + "_o.png")}, {"large", worldAddressMark(base + "_l.png")},
            {"medium", worldAddressMark(base + "_m.png")}};
}

// Only the medium size is given here, unlike the three sizes of photoURLs.
WorldJson landscapeOf(const std::string& name) { return {{"urls", {{"medium", worldAddressMark("/photos/offers/" + name + "_m.png")}}}}; }

// A code the catalogue does not know still gets an entry, with the code itself standing in as the
// name.
WorldJson categoryInfo(const FixtureWorld& world, const WorldJson& offer) {
    const std::string code = worldValue(offer, "category", std::string());
    const WorldJson* category = worldCategory(world, code);
    return {{"name", category ? worldValue(*category, "name", std::string()) : code}, {"code", code}};
}

// The score and count every card and page of an offer shows: its reviews'.
std::pair<double, long> reviewStats(const FixtureWorld& world, const WorldJson& offer) {
    const auto reviews = worldReviewsOf(world, worldText(offer["id"]));
    // No reviews means a score of 0 and a count of 0; leaving here also keeps the mean below from
    // dividing by zero.
    if (reviews.empty()) return {0.0, 0};
    double sum = 0;
    for (const WorldJson* review : reviews) sum += worldValue(*review, "score", 0.0);
    // The mean is rounded to one decimal by scaling: scores 5, 5 and 4 give 4.667, then 46.67,
    // then 47, then 4.7.
    return {std::round(sum / static_cast<double>(reviews.size()) * 10) / 10, static_cast<long>(reviews.size())};
}

// An offer with no price counts as 0, so it sorts first by price and shows as a price of 0.
long priceOf(const WorldJson& offer) { return worldValue(offer, "price", 0L); }

}  // namespace

// A string comes back without the quotes dump() would add, so an id stored as 12 and one stored as
// "12" both read as 12. This is what lets ids be compared with the text of a request path or
// field.
std::string worldText(const WorldJson& value) { return value.is_string() ? value.get<std::string>() : value.dump(); }

// Answers the same as worldText(value) == text, but builds no string for the two common kinds,
// text and whole numbers. It runs for each list item and each offer a filter looks at, so the two
// functions must keep agreeing on how a value is written.
bool worldTextIs(const WorldJson& value, std::string_view text) {
    if (value.is_string()) return value.get_ref<const std::string&>() == text;
    if (value.is_number_integer()) {
        // The digits dump() writes for a whole number.
        char digits[24];
        // Unsigned values are read as unsigned because one above the signed 64-bit maximum would
        // come out wrong otherwise. The longest 64-bit number takes 20 characters, so the 24 of
        // the buffer always suffice.
        const auto written = value.is_number_unsigned()
                                 ? std::to_chars(std::begin(digits), std::end(digits), value.get<std::uint64_t>())
                                 : std::to_chars(std::begin(digits), std::end(digits), value.get<std::int64_t>());
        // to_chars writes no terminating zero, so the length has to come from the pointer it
        // returns.
        return std::string_view(digits, static_cast<std::size_t>(written.ptr - digits)) == text;
    }
    // What remains (fractions, booleans, null, arrays, objects) is compared in its dumped form.
    return value.dump() == text;
}

WorldJson notFoundEnvelope() {
    return {{"result", {{"status", 404}, {"message", "요청하신 정보를 찾을 수 없습니다."}, {"code", 0}}}, {"data", nullptr}};
}

// Has the same result and data members as notFoundEnvelope, so a reader can check the status
// before it looks at the data.
WorldJson worldEnvelope(WorldJson data) {
    return {{"result", {{"status", 200}, {"message", ""}, {"code", 0}}}, {"data", std::move(data)}};
}

// The amount is taken to be in won already, so amount and krw_amount are the same number and
// nothing is converted. 12000 is presented as "₩ 12,000".
WorldJson worldPrice(long amount) {
    return {{"amount", amount}, {"currency_code", "KRW"}, {"currency_symbol", "₩"}, {"krw_amount", amount},
            {"present", "₩ " + worldGroupedNumber(amount)}};
}

// Cuts one page out of a list that is already filtered and sorted. The per argument is the route's
// own page size, used when the request names none.
WorldPage worldPageOf(const std::vector<WorldJson>& items, const WorldRequest& request, long per) {
    // At least 1, since per divides the total below.
    per = std::max(1L, request.number("per", per));
    const long total = static_cast<long>(items.size());
    // Rounds up: 11 items at 5 a page make (11 + 4) / 5 = 3 pages. An empty list still reports one
    // page.
    const long pages = std::max(1L, (total + per - 1) / per);
    const long page = std::max(1L, request.number("page", 1));
    WorldPage result;
    // Page 3 of 11 items at 5 a page starts at 10 and ends at min(11, 15), so it holds one item. A
    // page past the end starts beyond the total and stays empty, while the pagination still
    // reports the page number asked for.
    for (long at = (page - 1) * per; at < std::min(total, page * per); ++at) result.items.push_back(items[static_cast<std::size_t>(at)]);
    result.pagination = {{"current_page", page}, {"total_pages", pages}, {"total_count", total}};
    return result;
}

// A category may list several groups and is then found under each of them; one without groups is
// found under none.
std::vector<const WorldJson*> worldCategoriesOf(const FixtureWorld& world, const std::string& group) {
    return world.select("categories", [&](const WorldJson& category) {
        for (const auto& member : worldValue(category, "groups", WorldJson::array()))
            if (member == group) return true;
        return false;
    });
}

// Reads each filter a request can state; what it leaves out stays unset and does not narrow
// worldOffers. Categories named outright win over a group, which is only spelled out into its
// category codes when no category was given.
OfferFilter worldOfferFilter(const FixtureWorld& world, const WorldRequest& request) {
    OfferFilter filter;
    filter.country = request.field("country");
    filter.city = request.field("city");
    filter.categories = request.values("categories[]");
    if (filter.categories.empty())
        if (auto group = request.field("group_category"))
            for (const WorldJson* category : worldCategoriesOf(world, *group))
                filter.categories.push_back(worldValue(*category, "code", std::string()));
    filter.theme = request.field("theme_id");
    filter.landmark = request.field("landmarks[]");
    // The landmark may come under either field, as a key name or as an id; worldKnowsPlaces and
    // worldOffers try both readings.
    if (!filter.landmark) filter.landmark = request.field("landmark_id");
    filter.guide = request.field("guide_id");
    filter.tags = request.values("tags[]");
    filter.instantOnly = request.field("ignore_wait_confirm") == "true";
    if (const auto start = request.field("start_date")) {
        // A start without an end asks for that single day.
        const std::string end = request.field("end_date").value_or(*start);
        // The booking calendar opens no day before today, and the marketplace
        // sells nothing past a few years ahead.
        constexpr long kLastOffset = 3 * 366;
        // Set before the loop so that a range with no day in it, such as one wholly in the past,
        // leaves an empty list and not an unset one. Unset means any day will do; an empty list
        // makes worldOffers turn every offer down.
        filter.days.emplace();
        for (long offset = 0; offset <= kLastOffset; ++offset) {
            const std::string day = worldDay(request.now, offset);
            // Days are compared as text, which gives calendar order only while both sides are
            // written year first with padded months and days. With today 2027-01-20, a range from
            // 2027-01-22 to 2027-01-24 yields the offsets 2, 3 and 4, and the loop ends at
            // 2027-01-25.
            if (day > end) break;
            if (day >= *start) filter.days->push_back(offset);
        }
    }
    return filter;
}

// The days an offer cannot be booked, as offsets from today, the same unit as the filter's days,
// so the two compare directly. Entries that are not whole numbers are passed over.
std::vector<long> worldOccupiedOffsets(const WorldJson& offer) {
    std::vector<long> offsets;
    for (const auto& offset : worldValue(offer, "occupied", WorldJson::array()))
        if (offset.is_number_integer()) offsets.push_back(offset.get<long>());
    return offsets;
}

// Folds only A to Z. The bytes of Korean or accented letters in UTF-8 all lie outside that range,
// so such text passes through unharmed.
std::string worldFoldedLatin(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

// Empty words match nothing; without that check find would report them at position 0 of every
// text. Otherwise both sides are folded, so "par" is found in "Paris".
bool worldTextHolds(const std::string& text, const std::string& words) {
    return !words.empty() && worldFoldedLatin(text).find(worldFoldedLatin(words)) != std::string::npos;
}

// Either name will do. A missing one reads as empty text, which no words can be found in.
bool worldPlaceNamed(const WorldJson& place, const std::string& words) {
    return worldTextHolds(worldValue(place, "name", std::string()), words) ||
           worldTextHolds(worldValue(place, "name_en", std::string()), words);
}

// Tells a place that does not exist from one that merely has no offers. Only the country, city and
// landmark are checked, and those the filter leaves unset pass.
bool worldKnowsPlaces(const FixtureWorld& world, const OfferFilter& filter) {
    if (filter.country && !worldCountry(world, *filter.country)) return false;
    if (filter.city && !worldCity(world, *filter.city)) return false;
    return !filter.landmark || world.find("landmarks", "key_name", *filter.landmark) ||
           world.find("landmarks", "id", *filter.landmark);
}

// An offer must pass every condition the filter sets. With no order, or one not listed below, the
// offers stay as the world selects them; the sorts are stable, so ties keep that sequence too.
std::vector<const WorldJson*> worldOffers(const FixtureWorld& world, const OfferFilter& filter,
                                          const std::optional<std::string>& order) {
    // Looked up once, ahead of the selection, because the filter may hold an id while offers list
    // their landmarks by key name.
    const WorldJson* landmark = nullptr;
    if (filter.landmark) {
        landmark = world.find("landmarks", "key_name", *filter.landmark);
        if (!landmark) landmark = world.find("landmarks", "id", *filter.landmark);
    }
    auto offers = world.select("offers", [&](const WorldJson& offer) {
        // Compares through worldTextIs, so a theme or tag stored as a number still matches the
        // text a request sent.
        const auto contains = [&](const char* list, const std::string& value) {
            for (const auto& item : worldValue(offer, list, WorldJson::array()))
                if (worldTextIs(item, value)) return true;
            return false;
        };
        if (filter.city && worldValue(offer, "city", std::string()) != *filter.city) return false;
        if (filter.country && worldCountryOf(world, offer) != *filter.country) return false;
        // One matching category is enough, whereas the tags below must all be present.
        if (!filter.categories.empty() &&
            std::find(filter.categories.begin(), filter.categories.end(),
                      worldValue(offer, "category", std::string())) == filter.categories.end())
            return false;
        if (filter.theme && !contains("themes", *filter.theme)) return false;
        for (const auto& tag : filter.tags)
            if (!contains("tags", tag)) return false;
        // An offer that says nothing about instant booking counts as instantly bookable, the same
        // default its card shows.
        if (filter.instantOnly && !worldValue(offer, "instant_booking", true)) return false;
        if (filter.days) {
            const auto occupied = worldOccupiedOffsets(offer);
            // An offer goes only when every day asked for is taken. For days 2 and 3, one occupied
            // on day 2 stays because day 3 is open, and one occupied on 2, 3 and 4 is dropped.
            if (std::all_of(filter.days->begin(), filter.days->end(), [&](long day) {
                    return std::find(occupied.begin(), occupied.end(), day) != occupied.end();
                }))
                return false;
        }
        // A landmark that was asked for but not found matches no offer, rather than being ignored.
        if (filter.landmark && (!landmark || !contains("landmarks", worldValue(*landmark, "key_name", std::string()))))
            return false;
        return !filter.guide || worldTextIs(worldValue(offer, "guide", WorldJson()), *filter.guide);
    });
    if (order == "price") {
        std::stable_sort(offers.begin(), offers.end(),
                         [&](const WorldJson* a, const WorldJson* b) { return priceOf(*a) < priceOf(*b); });
    } else if (order == "reviews" || order == "popular") {
        // Both names sort by the number of reviews, the most first; the scores play no part.
        std::stable_sort(offers.begin(), offers.end(), [&](const WorldJson* a, const WorldJson* b) {
            return reviewStats(world, *a).second > reviewStats(world, *b).second;
        });
    } else if (order == "score") {
        // Compares the rounded score a card shows, so means of 4.66 and 4.71 are a tie at 4.7 and
        // keep their earlier sequence.
        std::stable_sort(offers.begin(), offers.end(), [&](const WorldJson* a, const WorldJson* b) {
            return reviewStats(world, *a).first > reviewStats(world, *b).first;
        });
    } else if (order == "recent") {
        // The higher id counts as the more recent, as no date is consulted.
        std::stable_sort(offers.begin(), offers.end(), [](const WorldJson* a, const WorldJson* b) {
            return worldValue(*a, "id", 0L) > worldValue(*b, "id", 0L);
        });
    }
    return offers;
}

namespace {

// Whether a thing of `cityKey` lies in the filter's place.
bool inPlace(const FixtureWorld& world, const OfferFilter& filter, const std::string& cityKey) {
    // A thing whose city the catalogue does not know lies nowhere, even under a filter that names
    // no place. The country is always the city's, never one the thing states itself.
    const WorldJson* city = worldCity(world, cityKey);
    return city && (!filter.city || *filter.city == cityKey) &&
           (!filter.country || *filter.country == worldValue(*city, "country", std::string()));
}

}  // namespace

// Only the filter's country and city bear on hotels; its days, categories, tags and the rest are
// not looked at.
std::vector<const WorldJson*> worldHotels(const FixtureWorld& world, const OfferFilter& filter) {
    return world.select("hotels", [&](const WorldJson& hotel) {
        return inPlace(world, filter, worldValue(hotel, "city", std::string()));
    });
}

// Says which tabs have something to show under the filter. Each offer tab is a trial run of
// worldOffers with the place, days and other terms kept but the categories swapped for the tab's
// own group, so categories chosen by the request do not hide the other tabs.
WorldJson worldTabs(const FixtureWorld& world, const OfferFilter& filter) {
    const auto has = [&](const std::string& group) {
        OfferFilter inGroup = filter;
        inGroup.categories.clear();
        for (const WorldJson* category : worldCategoriesOf(world, group))
            inGroup.categories.push_back(worldValue(*category, "code", std::string()));
        return !worldOffers(world, inGroup).empty();
    };
    return {{"experience_tab_exposure", has("experience")}, {"hot_deal_tab_exposure", has("hot_deal")},
            {"hotels_tab_exposure", !worldHotels(world, filter).empty()}, {"accommodation_tab_exposure", has("lodging")}};
}

WorldJson renderLandmarks(const FixtureWorld& world, const OfferFilter& filter) {
    WorldJson landmarks = WorldJson::array();
    for (const WorldJson* landmark : world.select("landmarks", [&](const WorldJson& entry) {
             return inPlace(world, filter, worldValue(entry, "city", std::string()));
         }))
        landmarks.push_back(renderLandmark(world, *landmark));
    return landmarks;
}

const WorldJson* worldCity(const FixtureWorld& world, const std::string& key) { return world.find("cities", "key_name", key); }
const WorldJson* worldCountry(const FixtureWorld& world, const std::string& key) {
    return world.find("countries", "key_name", key);
}
const WorldJson* worldCategory(const FixtureWorld& world, const std::string& code) {
    return world.find("categories", "code", code);
}

// The country is reached through the city. An offer of an unknown city gets empty text, and so
// fails any filter that names a real country.
std::string worldCountryOf(const FixtureWorld& world, const WorldJson& offer) {
    const WorldJson* city = worldCity(world, worldValue(offer, "city", std::string()));
    return city ? worldValue(*city, "country", std::string()) : std::string();
}

namespace {

// The account that wrote a review of its trip (an entry of some account's
// "travellerReviews"); empty for the marketplace's own.
std::string reviewAuthor(const FixtureWorld& world, const WorldJson& review) {
    // The entry is recognised by its address and not by its content, so the review passed in must
    // be the world's own. A copy, even an equal one, would be reported as having no author.
    for (const auto& [account, entry] : world.everyAccounts("travellerReviews"))
        if (entry == &review) return account;
    return {};
}

// The offer a review is of: its own for the marketplace's reviews, its
// trip's for one an account wrote of its reservation.
const WorldJson* reviewedOffer(const FixtureWorld& world, const WorldJson& review) {
    // The reservation member is what marks a review as an account's own. It leads to the trip
    // among the author's reservations and from there to the offer; if either is missing the result
    // is null.
    if (review.contains("reservation")) {
        const WorldJson* trip =
            world.accountFind(reviewAuthor(world, review), "reservations", "id", worldText(review["reservation"]));
        return trip ? world.find("offers", "id", worldText(worldValue(*trip, "offer", WorldJson()))) : nullptr;
    }
    return world.find("offers", "id", worldText(worldValue(review, "offer", WorldJson())));
}

// When a review was written, in days from today (later is larger): a
// "{{instant:N HH:MM}}" of the catalogue, a trip review's day at 20:00, or
// one written during the run ("at"), the newest of all. A date the
// catalogue does not write as an offset counts as the oldest.
double reviewDay(const WorldJson& review) {
    // The three forms are brought onto one scale of days. A trip review of day -2 counts as -2 +
    // 20/24, about -1.17, so it is newer than one from noon that day (-1.5). The two extremes lie
    // far outside any real offset and hold the ends of the order.
    if (review.contains("at")) return 1e9;
    if (review.contains("day")) return static_cast<double>(worldValue(review, "day", 0L)) + 20.0 / 24;
    return worldMarkDays(worldValue(review, "created", WorldJson())).value_or(-1e9);
}

// Every review `keep` holds for: the marketplace's in catalogue order, with
// the accounts' own reviews of their trips (whoever asks) each placed
// before the first older one.
std::vector<const WorldJson*> reviewsWhere(const FixtureWorld& world, const std::function<bool(const WorldJson&)>& keep) {
    // The keep test is given the reviewed offer, not the review. A review whose offer cannot be
    // found is left out before keep is asked.
    auto reviews = world.select("reviews", [&](const WorldJson& review) {
        const WorldJson* offer = reviewedOffer(world, review);
        return offer && keep(*offer);
    });
    std::vector<const WorldJson*> own;
    for (const auto& [account, review] : world.everyAccounts("travellerReviews"))
        if (const WorldJson* offer = reviewedOffer(world, *review); offer && keep(*offer)) own.push_back(review);
    // Newest first matters for the insertions below: two that land before the same marketplace
    // review go in one after the other, and so stay newest first.
    std::stable_sort(own.begin(), own.end(), [](const WorldJson* a, const WorldJson* b) { return reviewDay(*a) > reviewDay(*b); });
    for (const WorldJson* review : own) {
        const double day = reviewDay(*review);
        // Only marketplace reviews serve as landing points. With those at -1 and -5, an own review
        // of -1.17 goes between them; one older than both finds no landing point and goes to the
        // end.
        const auto older = std::find_if(reviews.begin(), reviews.end(), [&](const WorldJson* other) {
            return !other->contains("reservation") && reviewDay(*other) < day;
        });
        reviews.insert(older, review);
    }
    return reviews;
}

}  // namespace

// Takes in the reviews of every account, not just the one asking, so all travellers see the same
// score and count for an offer.
std::vector<const WorldJson*> worldReviewsOf(const FixtureWorld& world, const std::string& offerID) {
    return reviewsWhere(world, [&](const WorldJson& offer) { return worldTextIs(offer["id"], offerID); });
}

WorldJson renderOfferCard(const FixtureWorld& world, const WorldJson& offer) {
    const std::string id = worldText(offer["id"]);
    const WorldJson* city = worldCity(world, worldValue(offer, "city", std::string()));
    // Each lookup builds on the one before, so an unknown city leaves the country null as well.
    // The card then keeps those members with empty text instead of dropping them.
    const WorldJson* country = city ? worldCountry(world, worldValue(*city, "country", std::string())) : nullptr;
    const WorldJson* category = worldCategory(world, worldValue(offer, "category", std::string()));
    const auto [score, reviews] = reviewStats(world, offer);
    WorldJson card = {{"id", offer["id"]},
                      {"title", worldValue(offer, "title", std::string())},
                      {"type", category ? worldValue(*category, "type", std::string("tour")) : std::string("tour")},
                      {"city", worldValue(offer, "city", std::string())},
                      {"city_name", city ? worldValue(*city, "name", std::string()) : std::string()},
                      {"country", country ? worldValue(*country, "key_name", std::string()) : std::string()},
                      {"country_name", country ? worldValue(*country, "name", std::string()) : std::string()},
                      {"score", score},
                      {"reviews_count", reviews},
                      {"ignore_wait_confirm", worldValue(offer, "instant_booking", true)},
                      {"instant_booking", worldValue(offer, "instant_booking", true)},
                      {"duration", worldValue(offer, "duration", std::string())},
                      {"main_price", worldPrice(priceOf(offer))}};
    // Present only when the offer states an earlier price; its absence means there is none to
    // show.
    if (offer.contains("original_price")) card["original_price"] = worldPrice(worldValue(offer, "original_price", 0L));
    WorldJson photos = WorldJson::array();
    // The first photo bears the plain id and the later ones a number: offer 12 with 3 photos uses
    // 12, 12-2 and 12-3. An offer that states no count has one.
    for (long n = 1; n <= worldValue(offer, "photos", 1L); ++n)
        photos.push_back({{"urls", photoURLs(n == 1 ? id : id + "-" + std::to_string(n))}, {"offer_id", offer["id"]}});
    card["photos"] = std::move(photos);
    card["category_info"] = categoryInfo(world, offer);
    // Every card names the city it is of, as its page does.
    if (const WorldJson* city = worldCity(world, worldValue(offer, "city", std::string())))
        card["city_infos"] = WorldJson::array({renderCityInfo(world, *city)});
    // A ticket's kind of paper: a voucher exchanged on the day (an activity's).
    if (category && worldValue(*category, "voucher", false)) card["voucher"] = true;
    // A guide that cannot be found leaves the member out altogether.
    if (const WorldJson* guide = world.find("guides", "id", worldText(worldValue(offer, "guide", WorldJson()))))
        card["guide"] = {{"id", (*guide)["id"]}, {"name", worldValue(*guide, "name", std::string())}};
    return card;
}

std::vector<WorldJson> renderOfferCards(const FixtureWorld& world, const std::vector<const WorldJson*>& offers) {
    std::vector<WorldJson> cards;
    for (const WorldJson* offer : offers) cards.push_back(renderOfferCard(world, *offer));
    return cards;
}

// Copies what the offer states under the names its page uses and leaves out what it does not, so a
// missing member means nothing was stated and no empty text is made up.
WorldJson renderOfferTerms(const WorldJson& offer) {
    WorldJson terms = WorldJson::object();
    for (const auto& [from, to] : {std::pair{"includes", "including_service"}, {"excludes", "excluding_service"},
                                   {"attention", "attention"}})
        if (offer.contains(from)) terms[to] = offer[from];
    // Only what meets at a time and a place says so: a tour's meeting.
    const WorldJson meeting = worldValue(offer, "meeting", WorldJson::object());
    if (meeting.is_object())
        for (const auto& [from, to] : {std::pair{"time", "meeting_time"}, {"point", "meeting_point"}, {"extra", "meeting_time_extra"}})
            if (meeting.contains(from)) terms[to] = meeting[from];
    return terms;
}

// Starts from the offer's card, so page and card agree on price, score and photos, then adds what
// only the page shows. The reviews and recommendations sit beside the offer in the answer, not
// inside it.
WorldJson renderOfferDetail(const FixtureWorld& world, const WorldJson& offer) {
    WorldJson page = renderOfferCard(world, offer);
    const WorldJson* category = worldCategory(world, worldValue(offer, "category", std::string()));
    const auto text = [&](const char* from, const char* to) {
        if (offer.contains(from)) page[to] = offer[from];
    };
    text("subtitle", "subtitle");
    text("introduction", "introduction");
    // Merges over the card, so a term would replace a card member of the same name.
    page.update(renderOfferTerms(offer));
    if (offer.contains("video")) page["video"] = {{"embed_url", offer["video"]}};
    if (category) {
        page["cancel_policy"] = worldValue(*category, "cancel_policy", std::string());
        page["price_description"] = worldValue(*category, "price_description", std::string());
    }
    page["refundable"] = true;
    page["categories"] = WorldJson::array({categoryInfo(world, offer)});
    page["languages"] = WorldJson::array({{{"name", "한국어"}, {"code", "ko"}}});
    page["prices"] = WorldJson::array({worldPrice(priceOf(offer))});
    // Derived from the offer's id, which keeps it the same from one answer to the next: offer 12
    // has the price id 121.
    page["prices"][0]["id"] = worldValue(offer, "id", 0L) * 10 + 1;
    page["prices"][0]["type"] = "adult";
    page["prices"][0]["min_travelers"] = 1;
    page["prices"][0]["max_travelers"] = 10;
    page["allow_quick_reservation"] = worldValue(offer, "instant_booking", true);
    page["price_guarantee"] = true;
    if (const WorldJson* city = worldCity(world, worldValue(offer, "city", std::string()))) {
        // The page names its place with the city's country, which a tap on it opens.
        if (const WorldJson* country = worldCountry(world, worldValue(*city, "country", std::string())))
            page["country_info"] = {{"key_name", worldValue(*country, "key_name", std::string())},
                                    {"name", worldValue(*country, "name", std::string())}};
    }
    if (const WorldJson* guide = world.find("guides", "id", worldText(worldValue(offer, "guide", WorldJson())))) {
        page["guide_id"] = (*guide)["id"];
        // Replaces the short guide the card had put under the same name with the full one.
        page["guide"] = renderGuide(*guide);
    }
    if (offer.contains("meeting")) {
        const WorldJson& meeting = offer["meeting"];
        // A meeting without a latitude gives the page no location, though its time and point still
        // appear through renderOfferTerms.
        if (meeting.contains("lat"))
            page["location"] = {
                {"lat", meeting["lat"]},
                {"lng", worldValue(meeting, "lng", 0.0)},
                {"name", worldValue(meeting, "point", std::string())},
                {"meeting_point", worldValue(meeting, "place", worldValue(meeting, "point", std::string()))}};
    }
    if (offer.contains("courses")) {
        WorldJson courses = WorldJson::array();
        long position = 0;
        for (const auto& course : offer["courses"]) {
            // Counted before use, so positions start at 1 and the courses of offer 12 get the ids
            // 121, 122 and so on.
            ++position;
            courses.push_back({{"id", worldValue(offer, "id", 0L) * 10 + position},
                               {"offer_id", offer["id"]},
                               {"position", position},
                               {"title", worldValue(course, "title", std::string())},
                               {"description", worldValue(course, "description", std::string())},
                               {"duration_hour", worldValue(course, "hours", std::string())}});
        }
        page["courses"] = std::move(courses);
    }
    WorldJson reviews = WorldJson::array();
    // The first three in the order of worldReviewsOf, which puts a review written during the run
    // at the front.
    for (const WorldJson* review : worldReviewsOf(world, worldText(offer["id"])))
        if (reviews.size() < 3) reviews.push_back(renderReview(world, *review));
    // The page recommends the other offers of its city.
    OfferFilter sameCity;
    sameCity.city = worldValue(offer, "city", std::string());
    WorldJson recommended = WorldJson::array();
    // At most four, in the world's own order since none is passed. The offer itself is in its
    // city's list and has to be skipped.
    for (const WorldJson* other : worldOffers(world, sameCity))
        if ((*other)["id"] != offer["id"] && recommended.size() < 4) recommended.push_back(renderOfferCard(world, *other));
    WorldJson detail = {{"offer", std::move(page)}, {"reviews", std::move(reviews)}, {"istanbul_reviews", WorldJson::array()},
                        {"banners", WorldJson::array()}, {"recommend_offers", std::move(recommended)},
                        {"hotels", WorldJson::array()}};
    // An offer the partner also sells shows its partner's reviews on a tab of their own.
    if (worldValue(offer, "partner_reviews", false)) {
        const auto partner = world.select("partner_reviews", [&](const WorldJson& review) {
            return worldText(worldValue(review, "offer", WorldJson())) == worldText(offer["id"]);
        });
        double sum = 0;
        for (const WorldJson* review : partner) sum += worldValue(*review, "score", 0.0);
        // With no partner reviews the average is left out, which also avoids dividing by zero.
        if (!partner.empty())
            detail["istanbul_review_average_score"] = std::round(sum / static_cast<double>(partner.size()) * 10) / 10;
    }
    return detail;
}

// The id is read with no fallback, unlike the names, so a country entry must have one. The
// featured member appears only when true.
WorldJson renderCountryInfo(const WorldJson& country) {
    WorldJson info = {{"id", country["id"]},
                      {"key_name", worldValue(country, "key_name", std::string())},
                      {"name", worldValue(country, "name", std::string())},
                      {"name_en", worldValue(country, "name_en", std::string())}};
    if (worldValue(country, "featured", false)) info["featured"] = true;
    return info;
}

WorldJson renderCityInfo(const FixtureWorld& world, const WorldJson& city) {
    const std::string key = worldValue(city, "key_name", std::string());
    WorldJson info = {{"id", city["id"]}, {"key_name", key}, {"name", worldValue(city, "name", std::string())},
                      {"name_en", worldValue(city, "name_en", std::string())}};
    // A city whose country is unknown is still rendered, just without the three country members.
    if (const WorldJson* country = worldCountry(world, worldValue(city, "country", std::string()))) {
        info["country_key_name"] = worldValue(*country, "key_name", std::string());
        info["country_name"] = worldValue(*country, "name", std::string());
        info["country_info"] = renderCountryInfo(*country);
    }
    if (city.contains("ufi")) info["ufi"] = city["ufi"];
    if (worldValue(city, "featured", false)) info["featured"] = true;
    // The photo is named after the key, so a city with the key paris asks for
    // /photos/offers/city_paris_m.png.
    info["landscape"] = landscapeOf("city_" + key);
    return info;
}

// The count comes from a filter that holds nothing but the landmark, so it covers all its offers
// whatever dates or categories the caller was filtering by.
WorldJson renderLandmark(const FixtureWorld& world, const WorldJson& landmark) {
    OfferFilter filter;
    filter.landmark = worldValue(landmark, "key_name", std::string());
    return {{"id", landmark["id"]}, {"key_name", worldValue(landmark, "key_name", std::string())},
            {"name", worldValue(landmark, "name", std::string())},
            {"offers_count", static_cast<long>(worldOffers(world, filter).size())},
            {"landscape", landscapeOf("landmark_" + worldText(landmark["id"]))}};
}

namespace {

// An account's review of its trip as the marketplace lists it among its
// offer's: by its author under the name, age group and purpose recorded
// when it was written (else the account's name now and the trip's), of the
// trip's offer, its photo and the guide's answer those the trip shows.
WorldJson asListedReview(const FixtureWorld& world, const WorldJson& own) {
    // Found by the entry's address, so this function needs the world's own entry, just as
    // reviewedOffer does below.
    const std::string author = reviewAuthor(world, own);
    const WorldJson* trip = world.accountFind(author, "reservations", "id", worldText(own["reservation"]));
    char* end = nullptr;
    // The number is used only if the parse reached the end of the account's text: 17 is listed as
    // the number 17, while 17a stays text.
    const long authorID = std::strtol(author.c_str(), &end, 10);
    const WorldJson* offer = reviewedOffer(world, own);
    WorldJson review = {
        {"id", own["id"]},
        {"offer", offer ? (*offer)["id"] : WorldJson()},
        {"score", worldValue(own, "score", 0.0)},
        {"message", worldValue(own, "message", std::string())},
        {"created", own.contains("at") ? own["at"] : worldInstantMark(worldValue(own, "day", 0L), "20:00")},
        {"user",
         {{"id", *end == '\0' ? WorldJson(authorID) : WorldJson(author)},
          {"username", worldValue(own, "author", travellerName(world, author))}}},
        {"photo_name", worldPhotoName(own, "own_" + worldText(own["id"]))}};
    // A trip booked without them states no age group or purpose.
    const WorldJson* concept_ = own.contains("age") ? &own : trip;
    // The source is chosen once, by whether the review recorded an age, and the purpose below is
    // read from the same one, so the two never mix review and trip. atoi keeps the leading digits,
    // making "30s" the number 30.
    if (concept_ && concept_->contains("age"))
        review["age_group"] = std::atoi(worldValue(*concept_, "age", std::string()).c_str());
    if (concept_ && concept_->contains("purpose")) review["purpose"] = (*concept_)["purpose"];
    if (worldValue(own, "photo", false)) review["photo"] = true;
    // The answer is stored as an object but listed as plain text, the form renderReview expects,
    // with an id one above the review's own.
    if (own.contains("reply") && own["reply"].is_object()) {
        review["reply"] = worldValue(own["reply"], "message", std::string());
        review["reply_id"] = worldValue(own, "id", 0L) + 1;
    }
    return review;
}

}  // namespace

WorldJson renderReview(const FixtureWorld& world, const WorldJson& entry) {
    // An account's review is first brought into the marketplace's form and then rendered like any
    // other. That form has no reservation member, so the call goes one level deep and no further;
    // adding one there would make it recurse without end.
    if (entry.contains("reservation")) return renderReview(world, asListedReview(world, entry));
    const WorldJson& review = entry;
    const std::string id = worldText(review["id"]);
    // Marketplace photos go by the review's id; an account's review brings its own photo name.
    const std::string photo = worldValue(review, "photo_name", id);
    WorldJson card = {{"id", review["id"]},
                      {"offer_id", review["offer"]},
                      {"score", worldValue(review, "score", 0)},
                      {"message", worldValue(review, "message", std::string())},
                      {"created_at", worldValue(review, "created", WorldJson())},
                      {"user", worldValue(review, "user", WorldJson::object())}};
    WorldJson travel = WorldJson::object();
    // Each value is written twice, on the card itself and in the travel concept nested under the
    // offer.
    for (const char* stated : {"age_group", "purpose"})
        if (review.contains(stated)) card[stated] = travel[stated] = review[stated];
    const WorldJson* offer = world.find("offers", "id", worldText(review["offer"]));
    // Without its offer the review is still shown, but the nested travel concept is lost along
    // with the offer member.
    if (offer)
        card["offer"] = {{"id", (*offer)["id"]}, {"title", worldValue(*offer, "title", std::string())},
                         {"preferred_travel_concept", std::move(travel)}};
    // Thumb and small share the same picture.
    if (worldValue(review, "photo", false))
        card["photo"] = {{"urls", {{"thumb", worldAddressMark("/photos/reviews/" + photo + "_t.png")},
                                   {"small", worldAddressMark("/photos/reviews/" + photo + "_t.png")},
                                   {"medium", worldAddressMark("/photos/reviews/" + photo + "_m.png")},
                                   {"large", worldAddressMark("/photos/reviews/" + photo + "_l.png")}}}};
    // The answer is signed by the offer's guide, so it needs the offer. A review with no reply_id
    // gets its own id plus 4000, so review 15 has reply 4015; an unknown guide leaves the user id
    // 0 and the name empty.
    if (review.contains("reply") && offer) {
        const WorldJson* guide = world.find("guides", "id", worldText(worldValue(*offer, "guide", WorldJson())));
        card["reply"] = {{"id", worldValue(review, "reply_id", worldValue(review, "id", 0L) + 4000)},
                         {"message", review["reply"]},
                         {"user",
                          {{"id", guide ? worldValue(*guide, "user_id", 0) : 0},
                           {"username", guide ? worldValue(*guide, "name", std::string()) : std::string()}}}};
    }
    return card;
}

WorldJson renderReviewPage(const FixtureWorld& world, const WorldRequest& request,
                           const std::vector<const WorldJson*>& reviews) {
    // Narrows the listed reviews only; the score counts and the photo list still cover all of
    // them.
    const bool photosOnly = request.field("photo") == "true";
    std::vector<WorldJson> listed;
    WorldJson photos = WorldJson::array();
    // Six slots so that a score from 1 to 5 is its own index; slot 0 stays unused.
    long counts[6] = {};
    for (const WorldJson* review : reviews) {
        WorldJson card = renderReview(world, *review);
        const int score = worldValue(*review, "score", 0);
        // The check keeps a score outside 1 to 5 from writing past the array. Such a review is
        // still listed.
        if (score >= 1 && score <= 5) ++counts[score];
        // Copied before the next line moves the card away, so these two steps cannot change
        // places.
        if (card.contains("photo")) photos.push_back(card);
        if (!photosOnly || card.contains("photo")) listed.push_back(std::move(card));
    }
    const auto page = worldPageOf(listed, request, 5);
    WorldJson summaries = WorldJson::array();
    // All five scores are stated, highest first, including those with a count of 0.
    for (int score = 5; score >= 1; --score) summaries.push_back({{"score", score}, {"count", counts[score]}});
    // The photo reviews are the full set, not the page's share, and go out with page 1 only; later
    // pages carry an empty list.
    return {{"pagination", page.pagination}, {"review_score_summaries", std::move(summaries)}, {"reviews", page.items},
            {"photo_reviews", page.pagination["current_page"] == 1 ? photos : WorldJson::array()}};
}

std::vector<const WorldJson*> worldGuideReviews(const FixtureWorld& world, const std::string& guideID) {
    // reviewsWhere leaves the marketplace's reviews in catalogue order, which need not be by date,
    // hence the sort that follows.
    auto reviews = reviewsWhere(
        world, [&](const WorldJson& offer) { return worldTextIs(worldValue(offer, "guide", WorldJson()), guideID); });
    // Of all its offers together, newest first.
    std::stable_sort(reviews.begin(), reviews.end(),
                     [](const WorldJson* a, const WorldJson* b) { return reviewDay(*a) > reviewDay(*b); });
    return reviews;
}

WorldJson renderHotel(const WorldJson& hotel) {
    const std::string id = worldText(hotel["hotel_id"]);
    WorldJson card = hotel;
    // Only the copy loses its city; the link below still reads it from the hotel entry.
    card.erase("city");
    card["image_url"] = worldAddressMark("/photos/offers/hotel_" + id + ".png");
    card["link_url"] = worldAddressMark("/partner/hotels/" + worldValue(hotel, "city", std::string()) + "/" + id);
    return card;
}

WorldJson renderGuide(const WorldJson& guide) {
    return {{"id", guide["id"]},
            {"user_id", worldValue(guide, "user_id", 0)},
            {"name", worldValue(guide, "name", std::string())},
            {"username", worldValue(guide, "username", std::string())},
            {"introduction", worldValue(guide, "introduction", std::string())},
            {"allow_message", worldValue(guide, "allow_message", false)}};
}

// Names the place an offer list belongs to. A filter with neither country nor city gives an empty
// object.
WorldJson renderOffersParent(const FixtureWorld& world, const OfferFilter& filter) {
    WorldJson parent = WorldJson::object();
    const WorldJson* city = filter.city ? worldCity(world, *filter.city) : nullptr;
    // The country asked for wins over the city's own. With neither, the key is empty text, and
    // country_info is left out unless a country is found for it.
    std::string country = filter.country.value_or(city ? worldValue(*city, "country", std::string()) : std::string());
    if (const WorldJson* found = worldCountry(world, country)) parent["country_info"] = renderCountryInfo(*found);
    if (city) parent["city_info"] = renderCityInfo(world, *city);
    return parent;
}

void registerWorldRoutes(WorldRoutes& routes) {
    registerOfferRoutes(routes);
    registerPlaceRoutes(routes);
    registerAccommodationRoutes(routes);
    registerSearchRoutes(routes);
    registerGuideRoutes(routes);
    registerCollectionRoutes(routes);
    registerTravellerRoutes(routes);
}
