// Offer kinds, the detail sections they show, prices, search section order,
// the wished offer ids the answers hand to the wish service, and the deep
// links of offers, themes, flights and search hits.
#include "tests/support/CaseTable.h"
#include "tests/traveler/models/ModelTestSupport.h"
#include "traveler/auth/KOZWishManager.h"
#include "traveler/models/trips/KOZFlight.h"
#include "traveler/models/catalogue/KOZHotdeals.h"
#include "traveler/models/catalogue/KOZOffer.h"
#include "traveler/models/catalogue/KOZOfferDetail.h"
#include "traveler/models/catalogue/KOZOffers.h"
#include "traveler/models/search/KOZSearch.h"
#include "traveler/models/search/SearchResultPriority.h"
#include "traveler/models/common/KOZPrice.h"
#include "traveler/models/common/KOZTheme.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

// A namespace of its own: the program compiles its sources in unity batches.
namespace offer_models_tests {

using namespace modeltest;

namespace {

// Flattens the two levels of an offer type into one text, so a table row can state the whole
// decision, for example "ticket/eVoucher". Kinds without a sub-kind return at once.
std::string kindName(const OfferType& type) {
    switch (type.kind()) {
        case OfferType::Kind::tour: return "tour";
        case OfferType::Kind::hotDeal: return "hotDeal";
        case OfferType::Kind::lodging: return "lodging";
        // A ticket leaves this switch without a result, and only then is the ticket type read
        // below. The sub-kind is not asked of a tour, hot deal or lodging.
        case OfferType::Kind::ticket: break;
    }
    switch (type.ticketType().caseValue()) {
        case TicketType::Case::ticket: return "ticket/ticket";
        case TicketType::Case::eTicket: return "ticket/eTicket";
        case TicketType::Case::voucher: return "ticket/voucher";
        case TicketType::Case::eVoucher: return "ticket/eVoucher";
    }
    // Reached only by a value outside the listed cases. It matches no expected text, so such a
    // value fails the comparison.
    return "?";
}

// ---- offerType ----

struct TypeCase {
    const char* name;
    const char* json;
    // Written in the form kindName returns, so a ticket row has to name its sub-kind too.
    const char* kind;
};

class OfferTypeTest : public CaseTest<TypeCase> {};

CASE_TEST(OfferTypeTest, DecidesKindFromTypeAndVoucher) {
    auto offer = makeModel<KOZOffer>(parse(GetParam().json));
    // Every text in the table has at least one key, because an empty object would build no offer
    // and stop the row here.
    ASSERT_TRUE(offer);
    EXPECT_EQ(kindName(offer->offerType()), GetParam().kind);
}

// The type is matched without regard to case but not trimmed, so " hotdeal" is unknown, and
// whatever is unknown, empty, missing or not text becomes a tour. The voucher flag only chooses
// within the two ticket types: "eticket" with true gives eVoucher, without it eTicket. It cannot
// make a ticket by itself, as the last row shows, and a hot deal ignores it.
const TypeCase kTypeCases[] = {
    {"deliveryCapsVoucher", R"({"type": "DeliveryTicket", "voucher": true})", "ticket/voucher"},
    {"deliveryNoVoucherKey", R"({"type": "deliveryticket"})", "ticket/ticket"},
    {"deliveryVoucherFalse", R"({"type": "deliveryticket", "voucher": false})", "ticket/ticket"},
    {"eticketCapsVoucher", R"({"type": "ETICKET", "voucher": true})", "ticket/eVoucher"},
    {"eticketPlain", R"({"type": "eticket"})", "ticket/eTicket"},
    {"hotdealIgnoresVoucher", R"({"type": "hotdeal", "voucher": true})", "hotDeal"},
    {"lodgingMixedCase", R"({"type": "LoDgInG"})", "lodging"},
    {"tour", R"({"type": "tour"})", "tour"},
    {"unknownText", R"({"type": "cruise"})", "tour"},
    {"leadingBlankNotTrimmed", R"({"type": " hotdeal"})", "tour"},
    {"emptyType", R"({"type": ""})", "tour"},
    {"noType", R"({"id": 1})", "tour"},
    {"typeNotText", R"({"type": {"x": 1}, "voucher": true})", "tour"},
};

INSTANTIATE_CASES(Cases, OfferTypeTest, kTypeCases,
                  [](const auto& info) { return std::string(info.param.name); });

// ---- detail-section rules ----

struct SectionCase {
    const char* name;
    const char* json;
    // tour: courses, prices, notice, descriptive images; ticket: courses,
    // how-to-use, extra info, descriptive images.
    const char* tour;
    // Each digit is one rule in the order given above, so "0100" for a ticket means that only the
    // how-to-use section is shown.
    const char* ticket;
};

// Joins the answers into one text so a failure shows all four rules side by side. The values in a
// braced list are evaluated and stored from left to right, which ties each digit to its place:
// {false, true, false, false} gives "0100".
std::string flags(std::initializer_list<bool> values) {
    std::string text;
    for (bool value : values) text += value ? '1' : '0';
    return text;
}

class SectionRulesTest : public CaseTest<SectionCase> {};

CASE_TEST(SectionRulesTest, TourAndTicketRules) {
    auto offer = makeModel<KOZOffer>(parse(GetParam().json));
    ASSERT_TRUE(offer);
    const TourType tour = TourType::guideTour;
    EXPECT_EQ(flags({tour.coursesViewEnabled(*offer), tour.pricesViewEnabled(*offer), tour.noticeViewEnabled(*offer),
                     tour.isUseDescriptiveImages(*offer)}),
              GetParam().tour);
    // Every ticket sub-kind answers alike for the same offer.
    for (TicketType ticket : {TicketType::ticket, TicketType::eTicket, TicketType::voucher, TicketType::eVoucher}) {
        // The second and third rules differ from those of the tour, so the same digit position
        // means something else in the two expected texts.
        EXPECT_EQ(flags({ticket.coursesViewEnabled(*offer), ticket.howToUseViewEnabled(*offer),
                         ticket.extraInfoViewEnabled(*offer), ticket.isUseDescriptiveImages(*offer)}),
                  GetParam().ticket);
    }
}

// A tour shows its courses section for a non-empty course list or for any meeting detail: a
// meeting time key even with empty text, an extra time, or a location with at least one coordinate
// other than 0. A ticket looks at the courses alone. The attention text, when not empty, drives
// the notice of a tour and the how-to-use of a ticket; the notice record has no effect. A list
// holding only {} counts as empty, but a price of 0 is still a price.
const SectionCase kSectionCases[] = {
    {"emptyMeetingTimeCountsForTour",
     R"({"courses": [], "location": {"lat": 0, "lng": 0}, "meeting_time": ""})", "1000", "0000"},
    {"zeroLocationNoMeeting", R"({"courses": [], "location": {"lat": 0, "lng": 0}})", "0000", "0000"},
    {"oneCoordinateSet", R"({"location": {"lat": 0, "lng": 127.5}})", "1000", "0000"},
    {"meetingTimeExtraOnly", R"({"meeting_time_extra": "after lunch"})", "1000", "0000"},
    {"ticketIgnoresLocationAndTimes",
     R"({"location": {"lat": 37.5, "lng": 127}, "meeting_time": "9", "meeting_time_extra": "x"})", "1000", "0000"},
    {"coursesWithAnEmptyElementOnly", R"({"courses": [{}]})", "0000", "0000"},
    {"coursesNonEmpty", R"({"courses": [{"id": 1}]})", "1000", "1000"},
    {"pricesNonEmpty", R"({"prices": [{"amount": 0}]})", "0100", "0000"},
    {"pricesEmpty", R"({"prices": []})", "0000", "0000"},
    {"noticeRecordWithoutAttention", R"({"notice": {"title": "t", "content": "c"}})", "0000", "0000"},
    {"attentionEmptyText", R"({"attention": ""})", "0000", "0000"},
    {"attentionText", R"({"attention": "Bring a passport"})", "0010", "0100"},
    {"extraInfoText", R"({"extra_info": "x"})", "0000", "0010"},
    {"descriptiveImages", R"({"descriptive_images": [{"position": 1}]})", "0001", "0001"},
    {"descriptiveImagesNoArray", R"({"descriptive_images": {"position": 1}})", "0000", "0000"},
};

INSTANTIATE_CASES(Cases, SectionRulesTest, kSectionCases,
                  [](const auto& info) { return std::string(info.param.name); });

// ---- search section positions ----

struct PositionCase {
    const char* name;
    const char* json;
    // The complete expected map: a name that should have no position is simply left out, and the
    // comparison then fails if the search reports it.
    std::map<std::string, std::int64_t> positions;
};

class SearchPositionTest : public CaseTest<PositionCase> {};

CASE_TEST(SearchPositionTest, PositionsFollowPriority) {
    auto search = makeModel<KOZSearch>(parse(GetParam().json));
    ASSERT_TRUE(search);
    EXPECT_EQ(search->position(), GetParam().positions);
}

// A name gets its index in the priority list. Satisfaction and paging then take the list length
// and the next number, whatever the list says about them: with ["satisfaction", "offers"] the
// length is 2, so offers is 1, satisfaction 2 and paging 3. Unknown names get no entry but still
// use up their index, and a repeated name keeps its last one. Without a usable list the length is
// 0.
const PositionCase kPositionCases[] = {
    {"example", R"({"priority": ["locations", "offers", "reviews"]})",
     {{"locations", 0}, {"offers", 1}, {"reviews", 2}, {"satisfaction", 3}, {"paging", 4}}},
    {"unknownNameTakesAPlace", R"({"priority": ["offers", "nearby", "guides"]})",
     {{"offers", 0}, {"guides", 2}, {"satisfaction", 3}, {"paging", 4}}},
    {"lastRepeatWins", R"({"priority": ["offers", "reviews", "offers"]})",
     {{"offers", 2}, {"reviews", 1}, {"satisfaction", 3}, {"paging", 4}}},
    {"satisfactionListedStillLast", R"({"priority": ["satisfaction", "offers"]})",
     {{"offers", 1}, {"satisfaction", 2}, {"paging", 3}}},
    {"caseSensitive", R"({"priority": ["Offers"]})", {{"satisfaction", 1}, {"paging", 2}}},
    {"suggestedQueries", R"({"priority": ["suggested_queries", "photo_reviews"]})",
     {{"suggested_queries", 0}, {"satisfaction", 2}, {"paging", 3}}},
    {"noPriority", R"({"query": "seoul"})", {{"satisfaction", 0}, {"paging", 1}}},
    {"priorityNotArray", R"({"priority": "offers"})", {{"satisfaction", 0}, {"paging", 1}}},
};

INSTANTIATE_CASES(Cases, SearchPositionTest, kPositionCases,
                  [](const auto& info) { return std::string(info.param.name); });

// These raw values decide which names of a priority list get a position. Since "Offers" and
// "photo_reviews" give nothing, the table above has no entry for either.
TEST(SearchResultPriorityTest, MadeFromExactRawValuesOnly) {
    EXPECT_EQ(SearchResultPriority::fromRawValue("suggested_queries"), SearchResultPriority::suggested_queries);
    EXPECT_EQ(SearchResultPriority::fromRawValue("paging"), SearchResultPriority::paging);
    EXPECT_FALSE(SearchResultPriority::fromRawValue("Offers"));
    EXPECT_FALSE(SearchResultPriority::fromRawValue("photo_reviews"));
}

// ---- price amount ----

struct PriceCase {
    const char* name;
    const char* json;
    // Compared as shown text, because the amount is optional and a price of "0" must stay apart
    // from "none".
    const char* amount;
    // A plain number with no absent state: it is 0 when the key is missing, as in the negative
    // row.
    std::int64_t krwAmount;
};

class PriceAmountTest : public CaseTest<PriceCase> {};

CASE_TEST(PriceAmountTest, AmountIsNoneOnlyWhenNotSent) {
    auto price = makeModel<KOZPrice>(parse(GetParam().json));
    ASSERT_TRUE(price);
    EXPECT_EQ(show(price->amount()), GetParam().amount);
    EXPECT_EQ(price->krwAmount(), GetParam().krwAmount);
}

// The two amounts read the same value differently. Text is refused by the optional amount but
// converted by the other, so "12" gives none and 12 in one row. Null counts as not sent, and a
// negative amount is not cut to 0.
const PriceCase kPriceCases[] = {
    {"zeroIsZero", R"({"amount": 0})", "0", 0},
    {"absentIsNone", R"({"krw_amount": 900, "present": "₩ 0"})", "none", 900},
    {"nullIsNone", R"({"amount": null, "krw_amount": 1})", "none", 1},
    {"textIsNone", R"({"amount": "12", "krw_amount": "12"})", "none", 12},
    {"negativeKept", R"({"amount": -5})", "-5", 0},
};

INSTANTIATE_CASES(Cases, PriceAmountTest, kPriceCases,
                  [](const auto& info) { return std::string(info.param.name); });

TEST(PriceTest, PresentTextAndMissingNestedPrices) {
    auto price = makeModel<KOZPrice>(parse(R"({"krw_amount": 900, "present": "₩ 0"})"));
    ASSERT_TRUE(price);
    // The shown price text is passed on as sent and not worked out from the amount: it says 0
    // while the other key holds 900.
    EXPECT_EQ(show(price->present()), "\"₩ 0\"");
    EXPECT_EQ(price->minTravelers(), 0);
    auto order = makeModel<KOZOrder>(parse(R"({"price": {}, "total_price": {"amount": 3}})"));
    ASSERT_TRUE(order);
    // An empty price object counts as no price at all, so callers get null and not a price of 0.
    // The total next to it is built as usual.
    EXPECT_FALSE(order->price());
    ASSERT_TRUE(order->totalPrice());
    EXPECT_EQ(show(order->totalPrice()->amount()), "3");
}

// ---- wished offer ids ----

struct WishCase {
    const char* name;
    // Hides the model type behind one signature, so rows for different models can share a table
    // and a test body.
    std::function<bool(const JSON&)> build;  // whether a model was built
    const char* json;
    std::vector<std::int64_t> after;  // the wish list held {1} before
};

// Nothing is built when the table is filled. The returned function runs inside the test, after the
// wish list has been set and subscribed to, and the model is dropped right away, since only the
// effect of building it matters.
template <class Model>
std::function<bool(const JSON&)> building() {
    return [](const JSON& json) { return makeModel<Model>(json) != nullptr; };
}

class WishedIDsTest : public CaseTest<WishCase> {};

CASE_TEST(WishedIDsTest, AnswerReplacesOrKeepsTheWishList) {
    // The list is shared by the whole program and outlives each row, so the row must put it in a
    // known state before anything is built. Setting it before subscribing also keeps this change
    // out of the heard lists, which start with {1}.
    auto& wished = KOZWishManager::wishedOfferIDs();
    wished.set({1});
    std::vector<std::vector<std::int64_t>> heard;
    auto subscription = wished.subscribe([&](const std::vector<std::int64_t>& ids) { heard.push_back(ids); });
    const bool built = GetParam().build(parse(GetParam().json));
    // The callback writes to a local vector by reference, so the subscription has to end before
    // that vector goes away. Doing it ahead of the checks also limits what was heard to the build
    // alone.
    subscription->dispose();

    // A row expects a refusal only if its text is exactly "{}". The conversion to a string makes
    // this compare characters and not pointers.
    EXPECT_EQ(built, std::string(GetParam().json) != "{}");
    EXPECT_EQ(wished.value(), GetParam().after);
    // A subscriber hears the current list first, then a replacement at once.
    std::vector<std::vector<std::int64_t>> expected = {{1}};
    // An expected list of {1} is taken to mean that nothing was sent. A row whose answer replaces
    // the list must therefore use other ids, or its notification would count as unexpected.
    if (GetParam().after != std::vector<std::int64_t>{1}) expected.push_back(GetParam().after);
    EXPECT_EQ(heard, expected);
}

// Order, repeats and null elements all survive, a null as 0, so positions in the list match the
// answer. The kinds part ways when the key is missing or is no array: offers and details empty the
// list, hot deals keep it. An empty array is still an array and empties it for hot deals too. A
// refused answer changes nothing.
const WishCase kWishCases[] = {
    // Offer lists and details: replaced on every build, emptied without the key.
    {"offers_list", building<KOZOffers>(), R"({"wished_offer_ids": [7, 3, 7]})", {7, 3, 7}},
    {"offers_absentEmpties", building<KOZOffers>(), R"({"offers": []})", {}},
    {"offers_notArrayEmpties", building<KOZOffers>(), R"({"wished_offer_ids": 5})", {}},
    {"offers_nullElementIsZero", building<KOZOffers>(), R"({"wished_offer_ids": [3, null, 3]})", {3, 0, 3}},
    {"offers_emptyRefusedKeeps", building<KOZOffers>(), "{}", {1}},
    {"detail_list", building<KOZOfferDetail>(), R"({"wished_offer_ids": [2]})", {2}},
    {"detail_absentEmpties", building<KOZOfferDetail>(), R"({"offer": {"id": 2}})", {}},
    {"detail_emptyRefusedKeeps", building<KOZOfferDetail>(), "{}", {1}},
    // Hot deals: replaced only when the key holds an array.
    {"hotdeals_list", building<KOZHotdeals>(), R"({"wished_offer_ids": [3, 5]})", {3, 5}},
    {"hotdeals_emptyArrayEmpties", building<KOZHotdeals>(), R"({"wished_offer_ids": []})", {}},
    {"hotdeals_absentKeeps", building<KOZHotdeals>(), R"({"offers": []})", {1}},
    {"hotdeals_numberKeeps", building<KOZHotdeals>(), R"({"wished_offer_ids": 3})", {1}},
    {"hotdeals_nullElementIsZero", building<KOZHotdeals>(), R"({"wished_offer_ids": [3, null, 3]})", {3, 0, 3}},
    {"hotdeals_emptyRefusedKeeps", building<KOZHotdeals>(), "{}", {1}},
    // Any other model leaves the list alone.
    {"search_keeps", building<KOZSearch>(), R"({"wished_offer_ids": [9]})", {1}},
};

INSTANTIATE_CASES(Cases, WishedIDsTest, kWishCases,
                  [](const auto& info) { return std::string(info.param.name); });

// ---- deep links ----

struct LinkCase {
    const char* name;
    std::function<std::string(const JSON&)> link;
    const char* json;
    const char* deeplink;
};

// A model that was not built yields a plain message in place of a link, so the row fails with a
// readable difference and no null is dereferenced.
template <class Model>
std::function<std::string(const JSON&)> linking() {
    return [](const JSON& json) {
        auto model = makeModel<Model>(json);
        return model ? model->deeplink() : std::string("model not built");
    };
}

class DeeplinkTest : public CaseTest<LinkCase> {};

CASE_TEST(DeeplinkTest, LinkText) { EXPECT_EQ(GetParam().link(parse(GetParam().json)), GetParam().deeplink); }

// A missing id is written as 0 and a negative one is kept, so a link is produced for any built
// model. Themes share the offers path and carry their id in the query, also when the theme is
// wrapped in its own key. The flight address is appended without escaping: its own question mark
// and ampersands stay in the link as they are, and a missing address leaves the value empty.
const LinkCase kLinkCases[] = {
    {"offer", linking<KOZOffer>(), R"({"id": 42})", "koz://offers/42"},
    {"offerWithoutID", linking<KOZOffer>(), R"({"title": "x"})", "koz://offers/0"},
    {"offerNegativeID", linking<KOZOffer>(), R"({"id": -3})", "koz://offers/-3"},
    {"searchOffer", linking<KOZSearchOffer>(), R"({"id": 7, "search_title": "t"})", "koz://offers/7"},
    {"theme", linking<KOZTheme>(), R"({"id": 12})", "koz://offers?theme_id=12"},
    {"wrappedTheme", linking<KOZTheme>(), R"({"theme": {"id": 5}})", "koz://offers?theme_id=5"},
    {"flightAddressKeptAsIs", linking<KOZFlight>(),
     R"({"surl": "https://flights.example.com/search?from=ICN&to=NRT&adults=2"})",
     "koz://flights?url=https://flights.example.com/search?from=ICN&to=NRT&adults=2"},
    {"flightWithoutAddress", linking<KOZFlight>(), R"({"departure_airport": "ICN"})", "koz://flights?url="},
    {"searchGuide", linking<KOZSearchGuide>(), R"({"id": 123})", "koz://guides/123"},
    {"searchGuideWithoutID", linking<KOZSearchGuide>(), R"({"username": "kim"})", "koz://guides/0"},
};

INSTANTIATE_CASES(Cases, DeeplinkTest, kLinkCases,
                  [](const auto& info) { return std::string(info.param.name); });

TEST(OfferMakeTest, ConvenienceMakersAndLeastToFull) {
    auto bare = KOZOffer::make(5);
    ASSERT_TRUE(bare);
    // The made offer holds nothing but the id, so its other getters answer with their defaults, as
    // the empty title shows.
    EXPECT_EQ(bare->json(), parse(R"({"id": 5})"));
    EXPECT_EQ(bare->title(), "");
    auto least = makeModelList<KOZOffer, KOZOfferLeastProtocol>(parse(R"([{"id": 8, "voucher": true, "type": "eticket"}])"));
    ASSERT_EQ(least.size(), 1u);
    // The full offer must carry over both keys. Without the type the result would be a tour, and
    // without the voucher flag a plain eTicket, so one expected text checks the two together.
    auto full = KOZOffer::make(*least[0]);
    ASSERT_TRUE(full);
    EXPECT_EQ(kindName(full->offerType()), "ticket/eVoucher");
    auto classification = KOZClassification::make("Food", "food");
    auto counted = makeModel<KOZClassification>(parse(R"({"name": "Food", "code": "food", "count": 2})"));
    EXPECT_EQ(classification->count(), 0);
    // Name and code agree and only the count differs, 0 against 2, so the count takes part in
    // equality.
    EXPECT_FALSE(*classification == *counted);
    EXPECT_TRUE(*classification == *KOZClassification::make("Food", "food"));
}

TEST(OfferNearbyTest, DistanceReadsDecimalTextOnly) {
    // The result is dereferenced unchecked, so each text needs some key. That is why the case
    // without a distance sends an id and not an empty object, which would build no offer.
    auto read = [](const char* json) { return makeModel<KOZOffer>(parse(json))->distance(); };
    // 1.25 and 2.5 are exact in binary, so comparing for equality is sound here. A plain number is
    // accepted as well as text.
    EXPECT_EQ(read(R"({"distance": "1.25"})"), 1.25);
    EXPECT_EQ(read(R"({"distance": 2.5})"), 2.5);
    EXPECT_FALSE(read(R"({"distance": "near"})"));
    // The whole text has to be a number: a unit after it or a blank before it gives none, not the
    // part that could be read.
    EXPECT_FALSE(read(R"({"distance": "1.5km"})"));
    EXPECT_FALSE(read(R"({"distance": " 1"})"));
    EXPECT_FALSE(read(R"({"id": 1})"));
}

TEST(SearchLocationTest, CityOrCountryByType) {
    auto search = makeModel<KOZSearch>(parse(R"({"locations": [
        {"type": "CITY", "key_name": "seoul", "name": "Seoul",
         "country_info": {"key_name": "korea", "name": "Korea"},
         "landscape": {"urls": {"medium": "m.jpg"}}},
        {"type": "region", "key_name": "japan", "featured": true, "landscape": {"id": 1}},
        {"type": "city", "key_name": "busan"}, {}]})"));
    ASSERT_TRUE(search);
    auto hits = search->locations();
    // The fourth element is empty and dropped. The check must stop the test on a wrong count,
    // since the lines below index the list directly.
    ASSERT_EQ(hits.size(), 3u);
    auto seoul = hits[0]->locationType();
    // Only the accessor of the matching kind holds a value, so each is tested before its fields
    // are read. "CITY" and "city" both lead here, while "region" gives a country.
    ASSERT_TRUE(seoul.cityWithCountry());
    EXPECT_EQ(seoul.cityWithCountry()->countryKeyName, "korea");
    EXPECT_EQ(seoul.cityWithCountry()->countryName, "Korea");
    EXPECT_EQ(seoul.cityWithCountry()->imageUrl, "m.jpg");
    auto japan = hits[1]->locationType();
    ASSERT_TRUE(japan.country());
    EXPECT_TRUE(japan.country()->featured);
    // A landscape with only an id has no urls to take the medium image from, so the image is
    // absent, not empty text.
    EXPECT_FALSE(japan.country()->imageUrl);
    auto busan = hits[2]->locationType();
    ASSERT_TRUE(busan.cityWithCountry());
    // A city without country information is still a city; the country fields fall back to empty
    // text. The missing name is not filled in from the key name "busan".
    EXPECT_EQ(busan.cityWithCountry()->countryKeyName, "");
    EXPECT_EQ(busan.cityWithCountry()->cityName, "");
}

}  // namespace

}  // namespace offer_models_tests
