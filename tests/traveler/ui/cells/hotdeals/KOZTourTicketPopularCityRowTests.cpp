/*
 * Checks the row with the strip of popular cities: the names and order of its cards, their
 * pictures and shadow, the layout of the strip and its taps. Most tests show the whole row through
 * the table, while the card test builds a single card and configures it again for each case. Cards
 * are read only after the strip has been laid out. The requested pictures come from the fixture's
 * `fetched` list.
 */
#include "../CellTestSupport.h"

#include "traveler/models/catalogue/KOZMainV2.h"
#include "traveler/models/core/KOZResponse.h"
#include "traveler/ui/cells/hotdeals/KOZTourTicketPopularCityCollectionViewTableViewCell.h"
#include "platform/ui/drawing/CALayer.h"
#include "platform/ui/drawing/UIBezierPath.h"
#include "platform/ui/lists/UICollectionView.h"
#include "platform/ui/views/UILabel.h"

namespace {

// The key is used twice, as key_name and as the photo's file name, so a requested URL tells which
// city it belongs to. Both arguments are pasted into the JSON unescaped and must not contain
// quotes or backslashes.
std::shared_ptr<KOZMainV2CityProtocol> city(const std::string& key, const std::string& name) {
    return makeModel<KOZMainV2City>(
        JSON::parse(R"({"key_name": ")" + key + R"(", "name": ")" + name + R"(", "country_key_name": "japan",
            "landscape": {"urls": {"medium": "https://img.test/)" + key + R"(.jpg"}}})")
            .value_or(JSON()));
}

class PopularCityRow : public CellTest {
protected:
    void SetUp() override {
        CellTest::SetUp();
        ext::register_<KOZTourTicketPopularCityCollectionViewTableViewCell>(*table);
    }
    using Row = KOZTourTicketPopularCityCollectionViewTableViewCellModel;
    std::vector<std::string> cardNames(KOZTourTicketPopularCityCollectionViewTableViewCell& cell) {
        std::vector<std::string> out;
        auto strip = cell.collectionView();
        // The strip has cells to hand out only after a layout pass, so this comes before
        // cellForItem.
        strip->layoutIfNeeded();
        for (int i = 0; i < strip->numberOfItems(0); ++i) {
            auto card = std::dynamic_pointer_cast<KOZSmallCityCollectionViewCell>(strip->cellForItem(IndexPath(i, 0)));
            // "?" marks a position without a card of the expected type, while an empty string is a
            // card whose label has no text.
            out.push_back(card ? card->cityLabel.lock()->text().value_or("") : "?");
        }
        return out;
    }
};

TEST_F(PopularCityRow, ShowsTheModelsCitiesInOrderAndNothingOfTheOneBefore) {
    // The row is shown with three cities, then one, then none, so cards left from the case before
    // would appear as extra names. The title margin goes from 30 to 22.5 and back, so the default
    // has to be written again too.
    struct Case {
        const char* name;
        std::vector<std::shared_ptr<KOZMainV2CityProtocol>> cities;
        std::optional<float> top;
        std::vector<std::string> cards;
        CGFloat titleTop;
    } cases[] = {
        {"three cities, the default margin", {city("osaka", "오사카"), city("tokyo", "도쿄"), city("kyoto", "교토")},
         std::nullopt, {"오사카", "도쿄", "교토"}, 30},
        {"the home's margin, reused", {city("bangkok", "방콕")}, 22.5f, {"방콕"}, 22.5},
        {"no cities: title and an empty strip", {}, std::nullopt, {}, 30},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto model = c.top ? std::make_shared<Row>(c.cities, *c.top) : std::make_shared<Row>(c.cities);
        EXPECT_EQ(model->reuseIdentifier, "KOZTourTicketPopularCityCollectionViewTableViewCell");
        auto cell = showRow<KOZTourTicketPopularCityCollectionViewTableViewCell>(model);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cardNames(*cell), c.cards);
        EXPECT_EQ(cell->titleLabelConstraintTop.lock()->constant(), c.titleTop);
        EXPECT_EQ(cell->selectionStyle, UITableViewCellSelectionStyle::none);
    }
}

TEST_F(PopularCityRow, ACardShowsOnlyAMediumLandscapeAndCastsASoftShadowOutsideItsBounds) {
    struct Case { const char* name; std::string json; std::optional<std::string> fetched; std::string label; };
    // From the second case on, each JSON stops one level later: no landscape, no urls, no medium
    // size. The last one also lacks a name and must leave an empty label instead of the name
    // before.
    const Case cases[] = {
        {"a medium landscape", R"({"name": "오사카", "landscape": {"urls": {"medium": "https://img.test/osaka.jpg"}}})",
         "https://img.test/osaka.jpg", "오사카"},
        {"no landscape", R"({"name": "교토"})", std::nullopt, "교토"},
        {"a landscape without urls", R"({"name": "나라", "landscape": {}})", std::nullopt, "나라"},
        {"urls without a medium", R"({"landscape": {"urls": {"large": "https://img.test/l.jpg"}}})", std::nullopt, ""},
    };
    auto card = std::make_shared<KOZSmallCityCollectionViewCell>();
    // No strip sizes this card, so it gets its frame by hand, and does so before it is configured:
    // the shadow path is compared with its bounds below.
    card->setFrame(CGRect{0, 0, 96, 89});
    card->buildInterface();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared for each case, so that the picture of the first city is not counted for the ones
        // without a picture.
        fetched.clear();
        // The same card again: nothing of the city before stays.
        card->configureWithModel(KOZSmallCityCollectionViewCellModel(
            makeModel<KOZMainV2City>(JSON::parse(c.json).value_or(JSON()))));
        EXPECT_EQ(fetched, c.fetched ? std::vector<std::string>{*c.fetched} : std::vector<std::string>{});
        EXPECT_EQ(card->cityLabel.lock()->text().value_or("?"), c.label);
        const auto& layer = card->layer();
        EXPECT_FLOAT_EQ(layer.shadowOpacity, 0.05f);
        EXPECT_EQ(layer.shadowOffset.height, 2);
        EXPECT_EQ(layer.shadowOffset.width, 0);
        EXPECT_EQ(layer.shadowRadius, 2);
        // Masking would cut off the shadow, which is drawn outside the bounds.
        EXPECT_FALSE(layer.masksToBounds);
        ASSERT_TRUE(layer.shadowPath);
        // The corner radius comes from the content view, so the shadow follows the same rounded
        // corners as the content.
        EXPECT_EQ(*layer.shadowPath, UIBezierPath::roundedRect(card->bounds(), card->contentView()->layer().cornerRadius));
    }
}

TEST_F(PopularCityRow, CardsAreLaidOutInOneInsetLine) {
    auto cell = showRow<KOZTourTicketPopularCityCollectionViewTableViewCell>(
        std::make_shared<Row>(std::vector<std::shared_ptr<KOZMainV2CityProtocol>>{city("osaka", "오사카"),
                                                                                   city("tokyo", "도쿄")}));
    auto strip = cell->collectionView();
    strip->layoutIfNeeded();
    auto first = strip->cellForItem(IndexPath(0, 0));
    auto second = strip->cellForItem(IndexPath(1, 0));
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->frame(), (CGRect{16, 0, 96, 89}));
    // The second card starts at 120: the 16 inset, a 96 wide card and a gap of 8. With another
    // card and the closing inset the content is 232 wide.
    EXPECT_EQ(second->frame().origin.x, 16 + 96 + 8);
    EXPECT_EQ(strip->contentSize().width, 16 + 96 + 8 + 96 + 16);
    EXPECT_EQ(fetched, (std::vector<std::string>{"https://img.test/osaka.jpg", "https://img.test/tokyo.jpg"}));
}

TEST_F(PopularCityRow, ATapHandsTheCityToTheHandlerWhenThereIsOne) {
    const auto osaka = city("osaka", "오사카");
    auto quiet = showRow<KOZTourTicketPopularCityCollectionViewTableViewCell>(
        std::make_shared<Row>(std::vector<std::shared_ptr<KOZMainV2CityProtocol>>{osaka}));
    // The selection method is called directly, so no touch or layout of the strip is involved.
    quiet->didSelectItemAt(*quiet->collectionView(), IndexPath(0, 0));  // no handler: nothing

    std::vector<std::string> tapped;
    auto cell = showRow<KOZTourTicketPopularCityCollectionViewTableViewCell>(std::make_shared<Row>(
        std::vector<std::shared_ptr<KOZMainV2CityProtocol>>{osaka, city("tokyo", "도쿄")}, 22.5f,
        [&](const std::shared_ptr<KOZMainV2CityProtocol>& each) { tapped.push_back(each->keyName()); }));
    cell->didSelectItemAt(*cell->collectionView(), IndexPath(1, 0));
    // With two cities only the positions 0 and 1 exist. Position 5 must be ignored, which leaves
    // "tokyo" as the single entry.
    cell->didSelectItemAt(*cell->collectionView(), IndexPath(5, 0));  // a position with no city
    EXPECT_EQ(tapped, std::vector<std::string>{"tokyo"});
}

}  // namespace
