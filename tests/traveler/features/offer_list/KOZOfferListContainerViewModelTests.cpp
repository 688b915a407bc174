/*
 * Tests a container view model built from a list kind and an optional parameter map, then asked to
 * talk to a fake API server. Two tests only build models and read back the opening vertical, the
 * place and the date range of the shared query. The other two set a reply, send a request, run the
 * main loop until a callback has counted up, and then check both the model and the request the
 * server recorded. Those two keep one model across several requests, so their steps depend on the
 * order in which they stand.
 */
#include "tests/support/ApiTestEnvironment.h"

#include "platform/foundation/dates/TimeZone.h"
#include "platform/json/JSON.h"
#include "traveler/features/offer_list/KOZOfferListContainerViewModel.h"
#include "traveler/features/offer_list/KOZOfferListV3ViewModel.h"
#include "traveler/models/catalogue/KOZOfferDetail.h"
#include "traveler/models/common/KOZLandmark.h"
#include "traveler/models/common/KOZTheme.h"
#include "traveler/models/places/KOZCity.h"
#include "traveler/models/places/KOZCountry.h"

#include <algorithm>
#include <sstream>

namespace {

using ListType = Parameters::OfferList::ListType;
using Vertical = KOZOfferListContainerViewModel::Vertical;

// The first argument is the key name, which the place checks and the recorded query compare; the
// Korean text plays no part in the expectations.
std::shared_ptr<KOZCountry> japan() { return KOZCountry::make("japan", std::string("일본")); }
std::shared_ptr<KOZCity> osaka() { return KOZCity::make("osaka", std::string("오사카")); }

// Wraps each value in a std::string so that the map holds text Variants. Rows that need a value of
// another type, such as an integer group, build their Variant::Map by hand instead.
Variant::Map texts(std::initializer_list<std::pair<const char*, const char*>> pairs) {
    Variant::Map map;
    for (const auto& [k, v] : pairs) map.emplace(k, Variant(std::string(v)));
    return map;
}

// Flattens the shared query's date range to one string so that a table row can state it. No range
// gives "none", and a range with only a start keeps the separator, as in "2026-05-01~", so an open
// end differs from a one-day range.
std::string dates(const KOZOfferListContainerViewModel& model) {
    auto range = model.sharedQuery()->get<Parameters::OfferList::DateRange>(
        Parameters::OfferList::GetParameterType::dateRange);
    if (!range) return "none";
    return range->start + "~" + range->end.value_or("");
}

// Stream output drops trailing zeros, so 37.5 becomes "37.5" and matches the table, where
// std::to_string would give "37.500000". The default precision is six significant digits, so
// longer coordinates in a new row would be rounded.
std::string number(double value) {
    std::ostringstream out;
    out << value;
    return out.str();
}


class ContainerModelTest : public RequestTest {
protected:
    void SetUp() override {
        RequestTest::SetUp();
        // The zone is set through a static call and so outlives the fixture object. Fixing it
        // keeps the tests independent of the machine's own zone, and TearDown clears it again for
        // whatever runs next.
        TimeZone::setCurrent(TimeZone::named("Asia/Seoul"));
    }
    void TearDown() override { TimeZone::setCurrent(std::nullopt); }
};

// The vertical comes from the "group" text, matched without regard to case, and falls back to
// experience when the group is missing, unknown or not a text. A hot deal list alone therefore
// still opens on experience. Nearby and theme lists ignore a "hotel" group: nearby has its own
// vertical, and the theme list stays on experience.
TEST_F(ContainerModelTest, TheListKindAndGroupChooseTheOpeningVerticalAndPlace) {
    struct Case {
        const char* name;
        ListType type;
        std::optional<Variant::Map> parameter;
        Vertical vertical;
        const char* title;
        const char* place;  // "country/city", "lat,lng" or "landmark:<name>"
    };
    auto landmark = KOZLandmark::make("namsan", 5);
    const Case cases[] = {
        {"tab without group", ListType::offerListTab{japan(), osaka(), std::nullopt}, std::nullopt, Vertical::experience,
         "투어&티켓", "japan/osaka"},
        {"hot deal list without group stays tours", ListType::offerListHotdeal{japan(), nullptr, std::nullopt},
         std::nullopt, Vertical::experience, "투어&티켓", "japan/"},
        {"group in capitals", ListType::offerListTab{japan(), nullptr, std::nullopt}, texts({{"group", "HOT_DEAL"}}),
         Vertical::hotdeal, "에어텔", "japan/"},
        {"hotel capitalised", ListType::offerListHotdeal{japan(), osaka(), std::nullopt}, texts({{"group", "Hotel"}}),
         Vertical::hotel, "숙소", "japan/osaka"},
        {"unknown group", ListType::offerListTab{japan(), nullptr, std::nullopt}, texts({{"group", "flight"}}),
         Vertical::experience, "투어&티켓", "japan/"},
        {"group not a text", ListType::offerListTab{japan(), nullptr, std::nullopt},
         Variant::Map{{"group", Variant(std::int64_t{1})}}, Vertical::experience, "투어&티켓", "japan/"},
        {"nearby", ListType::nearby{37.5, 127.25, std::nullopt}, texts({{"group", "hotel"}}), Vertical::nearby,
         "내 근처", "37.5,127.25"},
        {"landmark", ListType::offerListLandmark{japan(), osaka(), landmark, std::nullopt}, std::nullopt,
         Vertical::landmark, "관광 명소", "landmark:namsan"},
        {"theme list", ListType::themeOfferList{KOZTheme::make(3), std::nullopt}, texts({{"group", "hotel"}}),
         Vertical::experience, "투어&티켓", "/"},
    };
    // Each row builds a fresh model, so rows can be added or reordered freely here.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto model = KOZOfferListContainerViewModel::make({c.type, c.parameter});
        EXPECT_EQ(model->verticalIndex, c.vertical);
        EXPECT_EQ(model->verticalIndex.title(), c.title);
        std::string place;
        // Coordinates are looked at first, then the landmark, then country and city. The landmark
        // row also passes japan and osaka, so its expected "landmark:namsan" depends on this
        // order. lng is read whenever lat is set, so the two must be set together.
        if (model->lat) place = number(*model->lat) + "," + number(*model->lng);
        else if (model->landmark) place = "landmark:" + model->landmark->keyName();
        else place = (model->country ? model->country->keyName() : "") + "/" + (model->city ? model->city->keyName() : "");
        EXPECT_EQ(place, c.place);
        ASSERT_TRUE(model->offerListViewModel);
        // Compares only which alternative the list kind holds, not its contents.
        EXPECT_EQ(model->sharedQuery()->listType().value().index(), c.type.value().index());
    }
    // A raw value outside the known verticals gives an empty result rather than a default, while 2
    // maps to hotel.
    EXPECT_FALSE(Vertical::fromRawValue(5));
    EXPECT_EQ(Vertical::fromRawValue(2), Vertical::hotel);
}

// The range is all or nothing: a good start with the bad end "2026-13-01" gives "none", not an
// open range. The "from" value matches in any case, and without it even two good dates are
// ignored. An end equal to the start is accepted, an earlier one is not.
TEST_F(ContainerModelTest, OnlyRealDatesFromACountryOrCityPageBecomeTheQuerysRange) {
    struct Case {
        const char* name;
        Variant::Map parameter;
        const char* range;
    };
    const Case cases[] = {
        {"span", texts({{"from", "country_city"}, {"start_date", "2026-05-01"}, {"end_date", "2026-05-03"}}),
         "2026-05-01~2026-05-03"},
        {"start only, from in mixed case", texts({{"from", "Country_City"}, {"start_date", "2026-05-01"}}),
         "2026-05-01~"},
        {"one day", texts({{"from", "country_city"}, {"start_date", "2026-05-01"}, {"end_date", "2026-05-01"}}),
         "2026-05-01~2026-05-01"},
        {"without from", texts({{"start_date", "2026-05-01"}, {"end_date", "2026-05-03"}}), "none"},
        {"end without start", texts({{"from", "country_city"}, {"end_date", "2026-05-03"}}), "none"},
        {"no such day", texts({{"from", "country_city"}, {"start_date", "2026-02-30"}}), "none"},
        {"short form", texts({{"from", "country_city"}, {"start_date", "2026-5-1"}}), "none"},
        {"not a date", texts({{"from", "country_city"}, {"start_date", "tomorrow"}}), "none"},
        {"bad end", texts({{"from", "country_city"}, {"start_date", "2026-05-01"}, {"end_date", "2026-13-01"}}),
         "none"},
        {"end before start", texts({{"from", "country_city"}, {"start_date", "2026-05-03"}, {"end_date", "2026-05-01"}}),
         "none"},
        {"start not a text",
         Variant::Map{{"from", Variant(std::string("country_city"))}, {"start_date", Variant(std::int64_t{20260501})}},
         "none"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto model = KOZOfferListContainerViewModel::make({ListType::offerListTab{japan(), nullptr, std::nullopt}, c.parameter});
        EXPECT_EQ(dates(*model), c.range);
    }
}

TEST_F(ContainerModelTest, TheVerticalCheckSendsThePlaceAndKeepsWhatItCan) {
    auto model = KOZOfferListContainerViewModel::make({ListType::offerListTab{japan(), osaka(), std::nullopt}, std::nullopt});
    // The reply must be in place before the request goes out. Later steps replace it for the same
    // route.
    apiServer().setReply("GET /v2/offers/check-categories",
                         ApiTestServer::envelope(200, "ok",
                                                 R"({"experience_tab_exposure": true, "hot_deal_tab_exposure": false,
                                                     "accommodation_tab_exposure": true})"));
    // Counts over the whole test, across both models, so each wait names the next total instead of
    // starting again from zero.
    int completions = 0;
    model->requestCheckVertical([&] { ++completions; });
    ASSERT_TRUE(runMainUntil([&] { return completions == 1; }));
    // Guards the index below, and also shows that building the model sent no request of its own.
    ASSERT_EQ(apiServer().requests().size(), 1u);
    EXPECT_EQ(apiServer().requests()[0].path, "/v2/offers/check-categories");
    EXPECT_EQ(sortedQuery(apiServer().requests()[0]), "city=osaka&country=japan");
    ASSERT_TRUE(model->offerCheckCatetories);
    EXPECT_TRUE(model->offerCheckCatetories->experienceTabExposure());
    EXPECT_FALSE(model->offerCheckCatetories->hotDealTabExposure());
    // The reply has no field for this flag, and it reads false although accommodation is true, so
    // the two are separate flags.
    EXPECT_FALSE(model->offerCheckCatetories->hotelsTabExposure());
    EXPECT_TRUE(model->offerCheckCatetories->accommodationTabExposure());

    // An answer without data keeps the last one, and still completes.
    apiServer().setReply("GET /v2/offers/check-categories", ApiTestServer::envelope(200, "ok", "null"));
    // Taken before the second request, so the comparison afterwards is with the first answer.
    auto kept = model->offerCheckCatetories;
    model->requestCheckVertical([&] { ++completions; });
    ASSERT_TRUE(runMainUntil([&] { return completions == 2; }));
    EXPECT_EQ(model->offerCheckCatetories, kept);

    // A failure forgets it.
    apiServer().setReply("GET /v2/offers/check-categories", ApiTestServer::envelope(500, "fail"));
    model->requestCheckVertical([&] { ++completions; });
    ASSERT_TRUE(runMainUntil([&] { return completions == 3; }));
    EXPECT_FALSE(model->offerCheckCatetories);

    // Without a place nothing but the path goes out.
    apiServer().reset();
    auto nowhere = KOZOfferListContainerViewModel::make({ListType::offerList{std::nullopt}, std::nullopt});
    nowhere->requestCheckVertical([&] { ++completions; });
    ASSERT_TRUE(runMainUntil([&] { return completions == 4; }));
    EXPECT_EQ(apiServer().requests().at(0).target, "/v2/offers/check-categories");
}

TEST_F(ContainerModelTest, EveryListReloadEndsInTheHandlerAndTakesTheAnswersPlace) {
    auto model = KOZOfferListContainerViewModel::make({ListType::offerListTab{japan(), nullptr, std::nullopt}, std::nullopt});
    int updates = 0;
    // The handler captures a local counter by reference, so each request has to be waited for
    // before the test returns.
    model->updateCategoryHandler = [&] { ++updates; };
    struct Case {
        const char* name;
        ApiTestServer::Reply reply;
        const char* place;
    };
    // The rows run in order on one model that starts at japan. The first moves it to korea/busan,
    // the second empties it, and the "/" of the last two is what the second row left behind.
    // Moving a row changes what it must expect.
    const Case cases[] = {
        {"parent block", ApiTestServer::envelope(200, "ok", R"({"offers": [], "offers_parent": {
             "country_info": {"key_name": "korea"}, "city_info": {"key_name": "busan"}}})"),
         "korea/busan"},
        {"no parent block clears the place", ApiTestServer::envelope(200, "ok", R"({"offers": []})"), "/"},
        {"failure keeps the place", ApiTestServer::envelope(500, "fail"), "/"},
        {"success without offers", ApiTestServer::envelope(200, "ok", "null"), "/"},
    };
    int expected = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        apiServer().setReply("GET /v2/offers", c.reply);
        // Called without an argument, this reloads the list kind the model already has.
        model->requestListData();
        ++expected;
        ASSERT_TRUE(runMainUntil([&] { return updates == expected; }));
        EXPECT_EQ((model->country ? model->country->keyName() : "") + "/" + (model->city ? model->city->keyName() : ""),
                  c.place);
    }
    // A new list kind is kept and becomes the query's.
    apiServer().setReply("GET /v2/offers", ApiTestServer::envelope(200, "ok", R"({"offers": []})"));
    model->requestListData(ListType::offerListHotdeal{japan(), osaka(), std::nullopt});
    // The loop leaves the expected count at 4, so this waits for the fifth update.
    ASSERT_TRUE(runMainUntil([&] { return updates == expected + 1; }));
    EXPECT_TRUE(model->listType.is<ListType::offerListHotdeal>());
    EXPECT_TRUE(model->sharedQuery()->listType().is<ListType::offerListHotdeal>());
    // Earlier requests are still recorded, so the newest one is taken from the back. Here the hot
    // deal list kind itself puts "hot_deal" in the query, with no group parameter given.
    EXPECT_EQ(apiServer().requests().back().query.at("group_category"), "hot_deal");
}

}  // namespace
