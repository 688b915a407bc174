#include "traveler/models/search/KOZSearchHotelModel.h"

#include <gtest/gtest.h>

namespace {

KOZSearchHotelModel destination(std::optional<std::string> label, std::optional<std::string> patternUrl) {
    KOZSearchHotelModel hotel;
    hotel.name = "오사카";
    hotel.label = std::move(label);
    hotel.patternUrl = std::move(patternUrl);
    hotel.type = "city";
    return hotel;
}

TEST(KOZSearchHotelModelTest, DictionaryCarriesOnlyThePresentFieldsAndReadsBack) {
    auto full = destination("일본", "https://partner.test/s?a={:group_adults}");
    auto map = full.dictionary();
    EXPECT_EQ(map.size(), 4u);
    auto back = KOZSearchHotelModel::fromDictionary(map);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->name, "오사카");
    EXPECT_EQ(back->label, std::optional<std::string>("일본"));
    EXPECT_EQ(back->patternUrl, full.patternUrl);
    EXPECT_EQ(back->type, "city");

    // Without a label the key is left out, and the destination still reads back.
    auto unlabelled = destination(std::nullopt, "https://partner.test/s").dictionary();
    EXPECT_FALSE(unlabelled.contains("label"));
    auto restored = KOZSearchHotelModel::fromDictionary(unlabelled);
    ASSERT_TRUE(restored);
    EXPECT_FALSE(restored->label);
}

TEST(KOZSearchHotelModelTest, StoredFormsThatDoNotReadBack) {
    struct Case { const char* name; Variant::Map map; };
    const Case cases[] = {
        {"no template", destination("일본", std::nullopt).dictionary()},
        {"type a number", Variant::Map{{"name", Variant("a")}, {"patternUrl", Variant("https://p")}, {"type", Variant(3)}}},
        {"label a number", Variant::Map{{"name", Variant("a")}, {"label", Variant(1)}, {"patternUrl", Variant("https://p")},
                                        {"type", Variant("city")}}},
        {"no name", Variant::Map{{"patternUrl", Variant("https://p")}, {"type", Variant("city")}}},
        {"empty", Variant::Map{}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(KOZSearchHotelModel::fromDictionary(c.map));
    }
}

TEST(KOZSearchHotelModelTest, FilledTemplates) {
    struct Case {
        const char* name;
        std::optional<std::string> pattern;
        std::int64_t adults, children, rooms;
        std::string checkIn, checkOut;
        std::optional<std::string> expected;
    };
    const Case cases[] = {
        {"every placeholder once",
         "https://p.test/s?a={:group_adults}&c={:group_children}&r={:no_rooms}&in={:checkin}&out={:checkout}", 2, 0,
         1, "2026-12-24", "2026-12-26", "https://p.test/s?a=2&c=0&r=1&in=2026-12-24&out=2026-12-26"},
        {"repeated placeholders", "https://p.test/{:checkin}/x?d={:checkin}&a={:group_adults}{:group_adults}", 3, 0,
         1, "2026-01-02", "x", "https://p.test/2026-01-02/x?d=2026-01-02&a=33"},
        {"no placeholder", "https://p.test/plain?x=%7B", 2, 0, 1, "2026-01-02", "2026-01-03",
         "https://p.test/plain?x=%7B"},
        {"values that would add parameters are encoded", "https://p.test/s?in={:checkin}&out={:checkout}", 2, 0, 1,
         "2026-01-02&admin=1#top", "../../etc?x= y", "https://p.test/s?in=2026-01-02%26admin%3D1%23top&out=..%2F..%2Fetc%3Fx%3D%20y"},
        {"a value holding a placeholder is not filled again", "https://p.test/s?in={:checkin}&out={:checkout}", 2, 0, 1,
         "{:checkout}", "2026-01-03", "https://p.test/s?in=%7B%3Acheckout%7D&out=2026-01-03"},
        {"negative counts keep their sign", "https://p.test/s?c={:group_children}", 2, -1, 1, "", "",
         "https://p.test/s?c=-1"},
        {"no template", std::nullopt, 2, 0, 1, "2026-01-02", "2026-01-03", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto hotel = destination("일본", c.pattern);
        EXPECT_EQ(hotel.validHotelUrl(c.adults, c.children, c.rooms, c.checkIn, c.checkOut), c.expected);
    }
}

}  // namespace
