#include "traveler/config/settings/KOZRecentSearches.h"

#include "platform/foundation/system/UserDefaults.h"
#include "tests/support/CaseTable.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

namespace {

using Queries = std::vector<std::string>;

struct QueryCase {
    const char* name;
    Queries added;     // in order
    Queries expected;  // newest first
};

const QueryCase kQueryCases[] = {
    {"FirstQueryAlone", {"A"}, {"A"}},
    {"RepeatMovesToFront", {"A", "B", "A", "C"}, {"C", "A", "B"}},
    {"KeepsOnlyThree", {"A", "B", "A", "C", "D"}, {"D", "C", "A"}},
    {"SameQueryTwiceIsOneEntry", {"A", "A"}, {"A"}},
    {"KoreanQueries", {"오사카", "도쿄", "오사카"}, {"오사카", "도쿄"}},
};

class RecentQueriesTest : public CaseTest<QueryCase> {
protected:
    ScopedTempHome home_;
};

CASE_TEST(RecentQueriesTest, NewestFirstUniqueAtMostThree) {
    for (const std::string& query : GetParam().added) KOZRecentSearches::addQuery(query);
    EXPECT_EQ(KOZRecentSearches::queries(), GetParam().expected);
    // The list is what the next version reads back from the store.
    EXPECT_EQ(UserDefaults::standard().stringArray("recentlySearches"), GetParam().expected);
}

INSTANTIATE_CASES(Sequences, RecentQueriesTest, kQueryCases,
                  [](const auto& info) { return std::string(info.param.name); });

class RecentSearchesStoreTest : public ::testing::Test {
protected:
    ScopedTempHome home_;
};

TEST_F(RecentSearchesStoreTest, StoredValueOfAnotherShapeReadsAsNoListAndIsReplaced) {
    EXPECT_TRUE(UserDefaults::standard().set("recentlySearches", Variant("A")));
    EXPECT_TRUE(KOZRecentSearches::queries().empty());
    EXPECT_TRUE(UserDefaults::standard().set("recentlySearches", Variant(Variant::List{Variant("A"), Variant(3)})));
    EXPECT_TRUE(KOZRecentSearches::queries().empty());
    KOZRecentSearches::addQuery("B");
    EXPECT_EQ(KOZRecentSearches::queries(), Queries{"B"});
}

TEST_F(RecentSearchesStoreTest, ClearRemovesOnlyTheQueries) {
    KOZRecentSearches::addQuery("A");
    KOZRecentSearches::addHotelQuery({{"name", Variant("Paris")}, {"label", Variant("France")}});
    KOZRecentSearches::clearQueries();
    EXPECT_TRUE(KOZRecentSearches::queries().empty());
    EXPECT_FALSE(UserDefaults::standard().hasKey("recentlySearches"));
    EXPECT_EQ(KOZRecentSearches::hotelQueries().size(), 1u);
}

Variant::Map destination(const char* name, const char* label, const char* type = "city") {
    return {{"name", Variant(name)},
            {"label", Variant(label)},
            {"patternUrl", Variant("https://partner.example/?a={:group_adults}")},
            {"type", Variant(type)}};
}

TEST_F(RecentSearchesStoreTest, HotelDestinationsDedupeByNameAndLabel) {
    KOZRecentSearches::addHotelQuery(destination("Paris", "France"));
    KOZRecentSearches::addHotelQuery(destination("Paris", "Texas"));   // same name, other label: kept
    KOZRecentSearches::addHotelQuery(destination("Rome", "Italy"));
    KOZRecentSearches::addHotelQuery(destination("Paris", "France", "region"));  // replaces the first
    auto stored = KOZRecentSearches::hotelQueries();
    ASSERT_EQ(stored.size(), 3u);
    EXPECT_EQ(stored[0], destination("Paris", "France", "region"));
    EXPECT_EQ(stored[1], destination("Rome", "Italy"));
    EXPECT_EQ(stored[2], destination("Paris", "Texas"));
    KOZRecentSearches::addHotelQuery(destination("Seoul", "Korea"));
    stored = KOZRecentSearches::hotelQueries();
    ASSERT_EQ(stored.size(), 3u);
    EXPECT_EQ(stored[0], destination("Seoul", "Korea"));
    EXPECT_EQ(stored[2], destination("Rome", "Italy"));
}

TEST_F(RecentSearchesStoreTest, ADestinationWithoutALabelMatchesOnlyAnotherWithoutOne) {
    auto unlabelled = [](const char* name, const char* type) {
        return Variant::Map{{"name", Variant(name)}, {"type", Variant(type)}};
    };
    KOZRecentSearches::addHotelQuery(unlabelled("Paris", "city"));
    KOZRecentSearches::addHotelQuery(destination("Paris", ""));  // an empty label is still a label
    KOZRecentSearches::addHotelQuery(unlabelled("Paris", "region"));  // absent equals absent: replaces the first
    auto stored = KOZRecentSearches::hotelQueries();
    ASSERT_EQ(stored.size(), 2u);
    EXPECT_EQ(stored[0], unlabelled("Paris", "region"));
    EXPECT_EQ(stored[1], destination("Paris", ""));
}

}  // namespace
