/*
 * Checks the destination of a hotel search in its three roles: stored as a dictionary and read
 * back, turned into a partner link, and made from other models. The helper destination() fixes the
 * name and the type, so the storing and link tests vary only the label and the link template. A
 * template travels through storage unfilled, and validHotelUrl() puts in guest counts, rooms and
 * dates when a link is wanted. Both reading back and filling in can refuse their input, and they
 * answer with an empty optional, which the tests compare like any other result.
 */
#include "traveler/models/search/KOZSearchHotelModel.h"

#include "tests/traveler/models/ModelTestSupport.h"
#include "traveler/models/accommodation/KOZExternalHotelInfo.h"
#include "traveler/models/search/KOZHotelsSearch.h"

#include <gtest/gtest.h>

namespace {

// The type is "city" although both makers tested at the end give "location", so a round trip that
// lost the type and fell back to that value would fail.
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
    // Four keys: name, label, patternUrl and type. The counts further down are measured against
    // this one.
    EXPECT_EQ(map.size(), 4u);
    auto back = KOZSearchHotelModel::fromDictionary(map);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->name, "오사카");
    EXPECT_EQ(back->label, std::optional<std::string>("일본"));
    // The template comes back with {:group_adults} still in it, as storing does not fill or encode
    // anything.
    EXPECT_EQ(back->patternUrl, full.patternUrl);
    EXPECT_EQ(back->type, "city");

    // Without a label the key is left out, and the destination still reads back.
    auto unlabelled = destination(std::nullopt, "https://partner.test/s").dictionary();
    EXPECT_FALSE(unlabelled.contains("label"));
    // An absent label must come back as absent, not as an empty text, or a stored destination
    // would change by being stored.
    auto restored = KOZSearchHotelModel::fromDictionary(unlabelled);
    ASSERT_TRUE(restored);
    EXPECT_FALSE(restored->label);

    // Nor a template: the key is left out and reads back as absent.
    auto untemplated = destination(std::nullopt, std::nullopt).dictionary();
    // Only name and type are left, the two fields that are not optional.
    EXPECT_EQ(untemplated.size(), 2u);
    auto bare = KOZSearchHotelModel::fromDictionary(untemplated);
    ASSERT_TRUE(bare);
    EXPECT_EQ(bare->name, "오사카");
    EXPECT_FALSE(bare->label);
    EXPECT_FALSE(bare->patternUrl);
    EXPECT_EQ(bare->type, "city");

    // Keys beyond the four change nothing.
    map.emplace("id", Variant(7));
    // The map now has five entries. Reading accepts the unknown id and drops it, so writing the
    // result out again gives four.
    auto extra = KOZSearchHotelModel::fromDictionary(map);
    ASSERT_TRUE(extra);
    EXPECT_EQ(extra->dictionary().size(), 4u);
    EXPECT_EQ(extra->label, std::optional<std::string>("일본"));
}

// An optional field may be missing, but if it is there it must be a text. A number under label or
// patternUrl refuses the whole destination instead of reading as absent, so no half-read
// destination reaches the caller.
TEST(KOZSearchHotelModelTest, StoredFormsThatDoNotReadBack) {
    struct Case { const char* name; Variant::Map map; };
    const Case cases[] = {
        {"template a number", Variant::Map{{"name", Variant("a")}, {"patternUrl", Variant(2)}, {"type", Variant("city")}}},
        {"type a number", Variant::Map{{"name", Variant("a")}, {"patternUrl", Variant("https://p")}, {"type", Variant(3)}}},
        {"label a number", Variant::Map{{"name", Variant("a")}, {"label", Variant(1)}, {"patternUrl", Variant("https://p")},
                                        {"type", Variant("city")}}},
        {"no name", Variant::Map{{"patternUrl", Variant("https://p")}, {"type", Variant("city")}}},
        {"empty", Variant::Map{}},
    };
    for (const auto& c : cases) {
        // The trace names the case in a failure message, and the loop goes on to the remaining
        // cases.
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(KOZSearchHotelModel::fromDictionary(c.map));
    }
}

TEST(KOZSearchHotelModelTest, FilledTemplates) {
    struct Case {
        const char* name;
        // Without a value the destination has no template, which is different from a template
        // without placeholders: the first gives no link, the second comes back as it is.
        std::optional<std::string> pattern;
        std::int64_t adults, children, rooms;
        // The dates are plain texts and are not checked as dates. "x" and "" are accepted below,
        // where the template has no place for them.
        std::string checkIn, checkOut;
        std::optional<std::string> expected;
    };
    // Values are percent-encoded as they go in, while the template's own text is left alone, so a
    // %7B in it stays %7B. In "2026-01-02&admin=1#top" the signs &, = and # become %26, %3D and
    // %23, and the date remains one parameter. Filling is a single pass: a check-in of
    // "{:checkout}" ends up as %7B%3Acheckout%7D and is not replaced by the check-out date. The
    // last four cases give no link, for want of an http or https scheme or of a host.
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
        {"plain http is handed on", "http://p.test/s?a={:group_adults}", 2, 0, 1, "", "", "http://p.test/s?a=2"},
        {"a script address is refused", "javascript:alert({:group_adults})", 2, 0, 1, "", "", std::nullopt},
        {"the application's own scheme is refused", "koz://offers/{:no_rooms}", 2, 0, 1, "", "", std::nullopt},
        {"an address without host is refused", "https:///s?a={:group_adults}", 2, 0, 1, "", "", std::nullopt},
        {"a relative address is refused", "p.test/s?a={:group_adults}", 2, 0, 1, "", "", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto hotel = destination("일본", c.pattern);
        // Both sides are optionals, so one comparison covers the filled links and the refusals.
        EXPECT_EQ(hotel.validHotelUrl(c.adults, c.children, c.rooms, c.checkIn, c.checkOut), c.expected);
    }
}

TEST(KOZSearchHotelModelTest, MadeFromASearchHitAndFromAPopularCity) {
    using modeltest::parse;
    auto bare = makeModel<KOZHotelsSearchQuery>(parse(R"({"label": "일본"})"));
    ASSERT_TRUE(bare);
    auto hit = KOZSearchHotelModel::fromHotelQuery(*bare);
    // A hit without a name gives the empty text, because name is not optional, while the missing
    // template stays absent.
    EXPECT_EQ(hit.name, "");
    EXPECT_EQ(hit.type, "location");
    EXPECT_EQ(hit.label, std::optional<std::string>("일본"));
    EXPECT_FALSE(hit.patternUrl);

    // A city's block is always a "location", whatever kind it names; its
    // template comes with the partner's id filled in.
    auto info = makeModel<KOZExternalHotelInfo>(parse(
        R"({"city_name": "오사카", "search_label": "일본 오사카", "type": "hotel", "ufi": "-240905",
            "pattern_url": "https%3A%2F%2Fp.test%2Fs%3Fufi%3D%7B%3Aufi%7D%26in%3D%7B%3Acheckin%7D"})"));
    ASSERT_TRUE(info);
    auto city = KOZSearchHotelModel::fromHotelInfo(*info);
    EXPECT_EQ(city.name, "오사카");
    EXPECT_EQ(city.label, std::optional<std::string>("일본 오사카"));
    // Two steps lead to this text. The percent-encoded pattern_url is decoded to
    // ...?ufi={:ufi}&in={:checkin}, then {:ufi} is replaced by -240905. {:checkin} has to survive,
    // since the dates are known only when validHotelUrl() is called.
    EXPECT_EQ(city.patternUrl, std::optional<std::string>("https://p.test/s?ufi=-240905&in={:checkin}"));
    EXPECT_EQ(city.type, "location");

    // With no pattern_url, the origin_url serves as the template. It has no placeholders, so a
    // link made from it would be the same for all dates and guests.
    auto nameless = makeModel<KOZExternalHotelInfo>(parse(R"({"origin_url": "https://p.test/plain"})"));
    ASSERT_TRUE(nameless);
    auto plain = KOZSearchHotelModel::fromHotelInfo(*nameless);
    EXPECT_EQ(plain.name, "");
    EXPECT_FALSE(plain.label);
    EXPECT_EQ(plain.patternUrl, std::optional<std::string>("https://p.test/plain"));
}

}  // namespace
