/*
 * Checks how offer records and search hits turn into the values an offer row shows, and what a row
 * model holds by default. JSON text becomes a record, the record becomes OfferAttributes, and
 * describe flattens those into one line that is compared with the expected text. A changed field
 * therefore shows up in the line of every case it touches. Rounding of scores and distances is
 * also tested directly.
 */
#include "traveler/ui/cells/offer/KOZCountryCityOfferTableViewCellModel.h"

#include "platform/foundation/dates/Locale.h"
#include "platform/json/JSON.h"
#include "platform/text/NumberText.h"
#include "traveler/models/catalogue/KOZOffer.h"
#include "traveler/models/search/KOZSearch.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Text that does not parse is replaced by an empty JSON value, so a typing mistake in a case shows
// up as default values and not as a parse error.
template <class T>
std::shared_ptr<T> record(const std::string& json) {
    return makeModel<T>(JSON::parse(json).value_or(JSON()));
}

// The quotes keep an empty string apart from a missing one: "" against nil.
std::string opt(const std::optional<std::string>& text) { return text ? "\"" + *text + "\"" : "nil"; }
// The argument is the hidden flag itself, so true reads as hidden.
std::string flag(bool hidden) { return hidden ? "hidden" : "shown"; }

// Every field of the values on one line, so a case reads as what the row shows.
std::string describe(const OfferList::OfferAttributes& a) {
    // A plain nil means there is no guide at all, as with search hits. An offer without guide data
    // still has a guide with an empty name, which reads as "" no badge.
    std::string guide = "nil";
    if (a.guide) guide = opt(a.guide->name) + (a.guide->isHiddenKozunaGuide ? " no badge" : " badge");
    return "id " + std::to_string(a.offerID) + " | cat " + opt(a.categoryName) + " | " + a.title + " | guide " + guide +
           " | instant " + flag(a.isHiddenInstantBooking) + " | guarantee " + flag(a.isHiddenPriceGuarantee) +
           " | distance " + flag(a.distance.isHidden) + " " + opt(a.distance.text) + " | review " +
           flag(a.review.isHidden) + " " + text::doubleDescription(a.review.score) + " \"" + a.review.count +
           "\" | outside " + flag(a.istanbulReview.isHidden) + " " + text::doubleDescription(a.istanbulReview.score) +
           " | " + a.mainPrice + " / " + opt(a.originalPrice) + " | " + opt(a.imageUrl);
}

// Counts group in the device locale; the app's users read Korean.
class OfferAttributesTest : public ::testing::Test {
protected:
    void SetUp() override { Locale::setCurrent(Locale("ko_KR")); }
    void TearDown() override { Locale::setCurrent(std::nullopt); }
};

struct Case {
    const char* name;
    const char* json;
    const char* expected;
};

TEST_F(OfferAttributesTest, OfferRecordsBecomeTheRowsValues) {
    // The outside score is shown only when the offer has no reviews of its own and the outside
    // score is not zero: 4.6 is hidden beside 3 reviews and shown with none. A hidden score still
    // carries its rounded value, so 4.6 prints as 5.0 either way. The distance may be text or a
    // number, and text that is not a number hides it. A main price without its present text reads
    // as ₩ 0, even when a value is there.
    const Case cases[] = {
        {"full record",
         R"({"id": 7, "title": "Namsan walk", "category_info": {"name": "투어"},
             "guide": {"name": "Kim", "kozuna_guide": true}, "ignore_wait_confirm": true, "price_guarantee": true,
             "distance": "1.234", "reviews_count": 1234, "score": 4.5, "istanbul_reviews_score": 4.6,
             "main_price": {"present": "₩ 10,000"}, "original_price": {"present": "₩ 12,000"},
             "photos": [{"urls": {"medium": "https://img/m.jpg"}}, {"urls": {"medium": "https://img/2.jpg"}}]})",
         R"(id 7 | cat "투어" | Namsan walk | guide "Kim" badge | instant shown | guarantee shown | distance shown "1.23km" | review shown 5.0 "후기 1,234개" | outside hidden 5.0 | ₩ 10,000 / "₩ 12,000" | "https://img/m.jpg")"},
        {"no reviews, outside score shown and rounded",
         R"({"id": 1, "reviews_count": 0, "istanbul_reviews_score": 4.6, "score": 3.49})",
         R"(id 1 | cat nil |  | guide "" no badge | instant hidden | guarantee hidden | distance hidden nil | review hidden 3.0 "후기 0개" | outside shown 5.0 | ₩ 0 / nil | nil)"},
        {"own reviews hide the outside score",
         R"({"id": 2, "reviews_count": 3, "score": 3.49, "istanbul_reviews_score": 4.6,
             "guide": {"name": "Lee", "kozuna_guide": false}, "distance": 3})",
         R"(id 2 | cat nil |  | guide "Lee" no badge | instant hidden | guarantee hidden | distance shown "3.0km" | review shown 3.0 "후기 3개" | outside hidden 5.0 | ₩ 0 / nil | nil)"},
        {"no score anywhere, half distance, price without text, photo without urls",
         R"({"id": 3, "distance": "0.125", "main_price": {"value": 5}, "photos": [{}]})",
         R"(id 3 | cat nil |  | guide "" no badge | instant hidden | guarantee hidden | distance shown "0.13km" | review hidden 0.0 "후기 0개" | outside hidden 0.0 | ₩ 0 / nil | nil)"},
        {"wrong kinds read as defaults", R"({"id": "x", "reviews_count": "many", "distance": "far", "photos": 3})",
         R"(id 0 | cat nil |  | guide "" no badge | instant hidden | guarantee hidden | distance hidden nil | review hidden 0.0 "후기 0개" | outside hidden 0.0 | ₩ 0 / nil | nil)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto offer = record<KOZOffer>(c.json);
        ASSERT_TRUE(offer);
        OfferList::OfferAttributes a(offer);
        EXPECT_EQ(describe(a), c.expected);
        // Values made from an offer keep hold of the same record, so the row can hand it on.
        EXPECT_EQ(a.offer, offer);
    }
}

TEST_F(OfferAttributesTest, SearchHitsShowNoGuideDistanceOrOutsideScore) {
    // The category of a hit is the name of its first city, and an empty city list gives nil. The
    // review count is the bare grouped number, "1,500", without the words that an offer puts
    // around it.
    const Case cases[] = {
        {"full hit",
         R"({"id": 9, "title": "Jeju", "city_infos": [{"name": "제주"}, {"name": "서울"}], "ignore_wait_confirm": true,
             "total_traveler_reviews": 1500, "score": 4.5, "main_price": {"present": "₩ 9,000"},
             "original_price": {"present": "₩ 9,900"}, "main_photo": {"urls": {"medium": "https://img/j.jpg"}}})",
         R"(id 9 | cat "제주" | Jeju | guide nil | instant shown | guarantee hidden | distance hidden nil | review shown 5.0 "1,500" | outside hidden 0.0 | ₩ 9,000 / "₩ 9,900" | "https://img/j.jpg")"},
        {"empty hit", R"({"city_infos": []})",
         R"(id 0 | cat nil |  | guide nil | instant hidden | guarantee hidden | distance hidden nil | review hidden 0.0 "0" | outside hidden 0.0 | ₩ 0 / nil | nil)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto hit = record<KOZSearchOffer>(c.json);
        ASSERT_TRUE(hit);
        // Built from a reference to the hit, not from a shared offer, so there is no offer to keep
        // and the pointer below is null.
        OfferList::OfferAttributes a(*hit);
        EXPECT_EQ(describe(a), c.expected);
        EXPECT_EQ(a.offer, nullptr);
    }
}

TEST_F(OfferAttributesTest, ScoresRoundHalvesAwayFromZeroAndDistancesToTwoDecimals) {
    EXPECT_EQ(OfferList::roundedScore(4.5), 5);
    EXPECT_EQ(OfferList::roundedScore(4.49), 4);
    // Rounding halves to the even neighbour would give 0 here and 4 for 4.5, so these two values
    // tell the rules apart.
    EXPECT_EQ(OfferList::roundedScore(0.5), 1);
    EXPECT_EQ(OfferList::distanceText(1.234), "1.23km");
    EXPECT_EQ(OfferList::distanceText(0.129), "0.13km");
    // Two decimals are the most that are shown, not a fixed number: 3 becomes 3.0 and not 3.00,
    // while 0.129 is rounded up to 0.13.
    EXPECT_EQ(OfferList::distanceText(3), "3.0km");
}

// Runs without the fixture, and so without a fixed locale, because it compares flags, the
// identifier and the id but no grouped numbers.
TEST(OfferRowModelTest, DefaultsShowTheBottomLineWithoutStatisticsAndNamesTheRowCell) {
    KOZCountryCityOfferTableViewCellModel model(OfferList::OfferAttributes(record<KOZOffer>(R"({"id": 4})")),
                                                KOZCountryCityOfferTableViewCellModel::ViewType::offerList(true),
                                                nullptr);
    EXPECT_EQ(model.reuseIdentifier, "KOZCountryCityOfferTableViewCell");
    EXPECT_TRUE(model.isShowBottomLine);
    EXPECT_FALSE(model.selected);
    EXPECT_FALSE(model.action);
    EXPECT_FALSE(model.values);
    // The true passed to offerList comes back through withCity.
    EXPECT_TRUE(model.viewType.withCity());
    EXPECT_EQ(model.attributes.offerID, 4);
}

}  // namespace
