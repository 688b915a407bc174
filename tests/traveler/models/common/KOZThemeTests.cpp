/*
 * Checks theme, landmark and banner models: which JSON they keep when built, what their getters
 * answer and what deeplink they offer. The unwrapping table sends each text through makeModel and
 * looks at the result through KOZThemeProtocol. Lists are checked for order and dropped elements,
 * and the link test calls the free open, push and present functions with no route registered,
 * where they need only return.
 */
#include "traveler/models/common/KOZTheme.h"

#include "tests/support/CaseTable.h"
#include "tests/traveler/models/ModelTestSupport.h"
#include "traveler/models/common/KOZBanner.h"
#include "traveler/models/common/KOZLandmark.h"
#include "traveler/models/common/KOZPagination.h"
#include "traveler/navigator/Navigator.h"

#include <gtest/gtest.h>

using modeltest::parse;

namespace {

struct UnwrapCase {
    const char* name;
    const char* json;
    const char* kept;  // nullptr: no theme is built
    std::int64_t id;
};

// Only one level is opened: {"theme": {"theme": {"id": 9}, "id": 8}} keeps the inner object and
// reads id 8, not 9. When the inner value is null or empty the outer object is kept whole, so
// {"theme": {}} still builds and its missing id reads 0.
const UnwrapCase kUnwrapCases[] = {
    {"wrapped", R"({"theme": {"id": 7}, "id": 1})", R"({"id": 7})", 7},
    {"bare", R"({"id": 7, "title": "t"})", R"({"id": 7, "title": "t"})", 7},
    {"empty_inner_keeps_outer", R"({"id": 7, "theme": {}})", R"({"id": 7, "theme": {}})", 7},
    {"only_empty_inner", R"({"theme": {}})", R"({"theme": {}})", 0},
    {"null_inner", R"({"theme": null, "id": 3})", R"({"theme": null, "id": 3})", 3},
    {"one_level_only", R"({"theme": {"theme": {"id": 9}, "id": 8}})", R"({"theme": {"id": 9}, "id": 8})", 8},
    {"empty_object", "{}", nullptr, 0},
    {"null", "null", nullptr, 0},
};

class KOZThemeUnwrap : public CaseTest<UnwrapCase> {};

CASE_TEST(KOZThemeUnwrap, TakesTheInnerThemeWhenItIsNotEmpty) {
    const UnwrapCase& c = GetParam();
    // The generic factory, as the request layer builds an answer.
    std::shared_ptr<KOZResponse> built = makeModel<KOZTheme>(parse(c.json));
    // Rows without a kept text expect no model, and returning here avoids using a null pointer
    // below.
    if (!c.kept) {
        EXPECT_FALSE(built);
        return;
    }
    // The cast goes sideways from the KOZResponse base to the protocol, which works only because
    // the object behind the pointer inherits both.
    auto theme = std::dynamic_pointer_cast<KOZThemeProtocol>(built);
    ASSERT_TRUE(theme);
    EXPECT_EQ(theme->json(), parse(c.kept));
    EXPECT_EQ(theme->ID(), c.id);
}

INSTANTIATE_CASES(Values, KOZThemeUnwrap, kUnwrapCases,
                  [](const auto& info) { return std::string(info.param.name); });

TEST(KOZTheme, NoValueBuildsNoTheme) { EXPECT_FALSE(makeModel<KOZTheme>(std::optional<JSON>())); }

TEST(KOZTheme, MakeFromIdAlone) {
    auto theme = KOZTheme::make(12);
    ASSERT_TRUE(theme);
    EXPECT_EQ(theme->json(), parse(R"({"id": 12})"));
    EXPECT_EQ(theme->title(), "");
    EXPECT_EQ(theme->offersCount(), 0);
    EXPECT_EQ(theme->deeplink(), "koz://offers?theme_id=12");
    EXPECT_EQ(KOZTheme::make(-5)->deeplink(), "koz://offers?theme_id=-5");
}

TEST(KOZTheme, OpeningLinksThatMatchNoRouteShowsNothing) {
    // No route is registered here; the calls must simply come back.
    auto theme = KOZTheme::make(1);
    open(*theme);
    push(*theme);
    present(*theme);
    auto banner = makeModel<KOZBanner>(parse(R"({"id": 1})"));
    ASSERT_TRUE(banner);
    EXPECT_EQ(banner->deeplink(), "");
    open(*banner);
    // Asked through the base interface, the banner must give the same answer as through its own
    // type.
    const KOZDeeplinkable& asLink = *banner;
    EXPECT_EQ(asLink.deeplink(), "");
}

TEST(KOZLandmark, MakeLeavesOutAMissingName) {
    auto landmark = KOZLandmark::make("gyeongbokgung", 4);
    ASSERT_TRUE(landmark);
    EXPECT_EQ(landmark->json(), parse(R"({"key_name": "gyeongbokgung", "id": 4})"));
    EXPECT_EQ(landmark->name(), "");

    auto named = KOZLandmark::make("gyeongbokgung", 4, "경복궁");
    EXPECT_EQ(named->json(), parse(R"({"key_name": "gyeongbokgung", "id": 4, "name": "경복궁"})"));
    EXPECT_EQ(named->name(), "경복궁");
}

TEST(KOZLandmarkList, ReadsLandmarksInOrderDroppingEmptyOnes) {
    // Order follows the JSON and is not sorted by id: 2 comes before 1, with the {} between them
    // left out.
    auto list = makeModel<KOZLandmarkList>(parse(R"({"landmarks": [{"id": 2}, {}, {"id": 1}]})"));
    ASSERT_TRUE(list);
    auto landmarks = list->landmarks();
    ASSERT_EQ(landmarks.size(), 2u);
    EXPECT_EQ(landmarks[0]->id(), 2);
    EXPECT_EQ(landmarks[1]->id(), 1);

    auto without = makeModel<KOZLandmarkList>(parse(R"({"offers_parent": {}})"));
    ASSERT_TRUE(without);
    EXPECT_TRUE(without->landmarks().empty());
}

TEST(KOZThemes, PageOfThemesWithDefaultPaging) {
    auto themes = makeModel<KOZThemes>(parse(R"({"themes": [{"theme": {"id": 5}}, {"id": 6}]})"));
    ASSERT_TRUE(themes);
    auto list = themes->themes();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0]->ID(), 5);
    EXPECT_EQ(list[1]->ID(), 6);
    // The answer has no pagination key, yet pagination() still gives a model, here page 1 with no
    // further page.
    EXPECT_EQ(themes->pagination()->currentPage(), 1);
    EXPECT_FALSE(themes->pagination()->hasMore());
}

}  // namespace
