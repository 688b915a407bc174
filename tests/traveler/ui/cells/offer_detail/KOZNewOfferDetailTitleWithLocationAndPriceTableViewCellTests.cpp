#include "OfferDetailRowsTestSupport.h"

#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/UIFontExtensions.h"
#include "traveler/models/places/KOZCity.h"
#include "traveler/models/places/KOZCountry.h"
#include "traveler/ui/cells/offer_detail/KOZNewOfferDetailTitleWithLocationAndPriceTableViewCell.h"

#include <limits>
#include <vector>

// A namespace of its own: the program compiles its sources in unity batches.
namespace koz_new_offer_detail_title_with_location_and_price_table_view_cell_tests {

namespace {

using Model = KOZNewOfferDetailTitleWithLocationAndPriceModel;
using Cell = KOZNewOfferDetailTitleWithLocationAndPriceTableViewCell;

const char* kSeoul = R"("city_infos": [{"name": "서울", "key_name": "seoul",
                                         "country_info": {"name": "한국", "key_name": "korea"}}])";

std::string offerJSON(const std::string& members) { return "{\"id\": 7, \"title\": \"남산 야경 투어\"" + members + "}"; }

std::string price(const char* present, std::optional<std::int64_t> amount) {
    std::string json = "{\"id\": 1";
    if (present) json += std::string(", \"present\": \"") + present + "\"";
    if (amount) json += ", \"amount\": " + std::to_string(*amount);
    return json + "}";
}

class TitleRow : public CellTest {
protected:
    void SetUp() override {
        CellTest::SetUp();
        ext::register_<Cell>(*table);
    }
    std::shared_ptr<Cell> show(const std::shared_ptr<Model>& model) { return showRow<Cell>(model); }
};

TEST(TitleRowDiscount, TheSavingIsAWholePercentOfTheListAmountOnlyWhenThereIsOne) {
    constexpr auto kMax = std::numeric_limits<std::int64_t>::max();
    constexpr auto kMin = std::numeric_limits<std::int64_t>::min();
    struct Case {
        const char* name;
        std::optional<std::int64_t> list, main;
        std::optional<std::string> text;
    } cases[] = {
        {"12.5 percent goes to the even 12", 10000, 8750, "[12%]"},
        {"13.5 percent goes to the even 14", 10000, 8650, "[14%]"},
        {"half a percent goes to 0", 1000, 995, "[0%]"},
        {"a free offer saves everything", 30000, 0, "[100%]"},
        {"a dearer main price is no discount", 100, 150, std::nullopt},
        {"equal amounts are no discount", 100, 100, std::nullopt},
        {"a list amount of zero divides nothing", 0, -5, std::nullopt},
        {"no list amount", std::nullopt, 100, std::nullopt},
        {"no main amount", 100, std::nullopt, std::nullopt},
        {"amounts too far apart to subtract", kMax, kMin, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Model::discountText(c.list, c.main), c.text);
    }
}

TEST_F(TitleRow, TheRowShowsTheOffersPricesPlaceAndUnitAsATable) {
    struct Case {
        const char* name;
        std::string members;
        const char* mainPrice;
        bool red;
        const char* struck;  // nullptr: no struck price
        const char* discount;
        const char* unit;  // nullptr: the fixed label instead
        CGFloat trailing;
        const char* location;
        CGFloat top;
    } cases[] = {
        {"tour with a discount", std::string(", \"type\": \"tour\", ") + kSeoul + ", \"main_price\": " +
                                     price("₩8,750", 8750) + ", \"original_price\": " + price("₩10,000", 10000),
         "₩8,750", true, "₩10,000", "[12%]", "1인", 16, "서울, 한국", 24},
        {"list price without an amount", ", \"main_price\": " + price("₩9,000", 9000) + ", \"original_price\": " +
                                             price("₩10,000", std::nullopt),
         "₩9,000", true, "₩10,000", nullptr, "1인", 16, nullptr, 24},
        {"no list price", ", \"main_price\": " + price("₩9,000", 9000), "₩9,000", false, nullptr, nullptr, "1인", 16,
         nullptr, 24},
        {"no main price", ", \"original_price\": " + price("₩10,000", 10000), "₩ -", true, "₩10,000", nullptr, "1인",
         16, nullptr, 24},
        {"main price without a display text", ", \"main_price\": " + price(nullptr, 9000), "₩ -", false, nullptr,
         nullptr, "1인", 16, nullptr, 24},
        {"lodging per night", ", \"type\": \"lodging\", \"main_price\": " + price("₩80,000", 80000), "₩80,000", false,
         nullptr, nullptr, "1박", 16, nullptr, 24},
        {"hot deal", ", \"type\": \"hotdeal\", \"price_guarantee\": true", "₩ -", false, nullptr, nullptr, nullptr, 40,
         nullptr, 16},
        {"e-voucher", ", \"type\": \"eticket\", \"voucher\": true, \"ignore_wait_confirm\": true", "₩ -", false,
         nullptr, nullptr, nullptr, 40, nullptr, 16},
        {"delivery ticket", ", \"type\": \"deliveryticket\"", "₩ -", false, nullptr, nullptr, nullptr, 40, nullptr,
         24},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto model = std::make_shared<Model>(*detailOffer(offerJSON(c.members)), nullptr);
        auto cell = show(model);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->selectionStyle, UITableViewCellSelectionStyle::none);

        auto title = cell->offerTitleLabel.lock();
        EXPECT_EQ(shownText(*title), "남산 야경 투어");
        const auto titleAttributes = firstAttributes(*title);
        ASSERT_NE(attributeValue<UIFont>(titleAttributes, NSAttributedStringKey::font), nullptr);
        EXPECT_EQ(*attributeValue<UIFont>(titleAttributes, NSAttributedStringKey::font), ext::font::semiBold(22));

        auto main = cell->mainPriceLabel.lock();
        EXPECT_EQ(main->text(), c.mainPrice);
        EXPECT_EQ(main->textColor(), (c.red ? ColorName::red400 : ColorName::gray800).color());

        auto struck = cell->originalPriceLabel.lock();
        if (c.struck) {
            EXPECT_EQ(shownText(*struck), c.struck);
            const auto attributes = firstAttributes(*struck);
            EXPECT_EQ(attributeNumber(attributes, NSAttributedStringKey::strikethroughStyle), 1.0);
            ASSERT_NE(attributeValue<UIColor>(attributes, NSAttributedStringKey::strikethroughColor), nullptr);
            EXPECT_EQ(*attributeValue<UIColor>(attributes, NSAttributedStringKey::strikethroughColor),
                      ColorName::gray600.color());
        } else {
            EXPECT_EQ(struck->attributedText(), std::nullopt);
        }
        EXPECT_EQ(cell->discountRateLabel.lock()->text(),
                  c.discount ? std::optional<std::string>(c.discount) : std::nullopt);

        auto unit = cell->normalLabel.lock();
        auto fixed = cell->hotDealLabel.lock();
        EXPECT_EQ(unit->isHidden(), c.unit == nullptr);
        EXPECT_EQ(fixed->isHidden(), c.unit != nullptr);
        if (c.unit) EXPECT_EQ(unit->text(), c.unit);
        else EXPECT_EQ(fixed->text(), Cell::hotDealUnitText);
        EXPECT_EQ(cell->mainPriceLabelTrailingConstraint.lock()->constant(), c.trailing);
        EXPECT_EQ(cell->topSpacingConstraint.lock()->constant(), c.top);

        EXPECT_EQ(cell->locationLabel.lock()->text(),
                  c.location ? std::optional<std::string>(c.location) : std::nullopt);
        EXPECT_EQ(cell->locationIconImageView.lock()->isHidden(), c.location == nullptr);
    }
}

TEST_F(TitleRow, ALocationTapReportsTheFirstCityAndItsCountryWhateverTheLineShows) {
    struct Case {
        const char* name;
        std::string members;
        bool handler;
        const char* location;  // shown line
        std::vector<std::string> reported;  // country key, city key
    } cases[] = {
        {"city and country", std::string(", ") + kSeoul, true, "서울, 한국", {"korea", "seoul"}},
        {"second city is never reported",
         R"(, "city_infos": [{"name": "부산", "key_name": "busan", "country_info": {"name": "한국", "key_name": "korea"}},
                             {"name": "도쿄", "key_name": "tokyo", "country_info": {"name": "일본", "key_name": "japan"}}])",
         true, "부산, 한국", {"korea", "busan"}},
        {"country without a name hides the line, still reports",
         R"(, "city_infos": [{"name": "서울", "key_name": "seoul", "country_info": {"key_name": "korea"}}])", true,
         nullptr, {"korea", "seoul"}},
        {"city without a name", R"(, "city_infos": [{"key_name": "x", "country_info": {"name": "한국", "key_name": "korea"}}])",
         true, nullptr, {"korea", "x"}},
        {"city without a country reports nothing", R"(, "city_infos": [{"name": "서울", "key_name": "seoul"}])", true,
         nullptr, {}},
        {"no cities", "", true, nullptr, {}},
        {"no handler", std::string(", ") + kSeoul, false, "서울, 한국", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> reported;
        Model::LocationTouchedHandler handler;
        if (c.handler) {
            handler = [&reported](const std::shared_ptr<KOZCountryProtocol>& country,
                                  const std::shared_ptr<KOZCityProtocol>& city) {
                reported.push_back(country ? country->keyName() : "<none>");
                reported.push_back(city ? city->keyName() : "<none>");
            };
        }
        auto cell = show(std::make_shared<Model>(*detailOffer(offerJSON(c.members)), handler));
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->locationLabel.lock()->text(),
                  c.location ? std::optional<std::string>(c.location) : std::nullopt);
        auto button = cell->locationButton.lock();
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->accessibilityIdentifier(), "offerDetail.location");
        EXPECT_TRUE(button->simulateTap());
        EXPECT_EQ(reported, c.reported);
    }
}

TEST_F(TitleRow, AReusedCellShowsNothingOfItsEarlierOffer) {
    const std::string discounted = std::string(", \"type\": \"tour\", \"price_guarantee\": true, ") + kSeoul +
                                   ", \"main_price\": " + price("₩8,750", 8750) + ", \"original_price\": " +
                                   price("₩10,000", 10000);
    int firstTaps = 0;
    auto first = std::make_shared<Model>(*detailOffer(offerJSON(discounted)),
                                         [&](const auto&, const auto&) { ++firstTaps; });
    auto cell = show(first);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->discountRateLabel.lock()->text(), "[12%]");

    auto second = std::make_shared<Model>(
        *detailOffer(R"({"id": 8, "title": "특가 호텔", "type": "hotdeal", "main_price": {"present": "₩50,000"}})"),
        nullptr);
    ASSERT_EQ(show(second), cell);
    EXPECT_EQ(cell->model(), second);
    EXPECT_EQ(shownText(*cell->offerTitleLabel.lock()), "특가 호텔");
    EXPECT_EQ(cell->locationLabel.lock()->text(), std::nullopt);
    EXPECT_TRUE(cell->locationIconImageView.lock()->isHidden());
    EXPECT_EQ(cell->mainPriceLabel.lock()->text(), "₩50,000");
    EXPECT_EQ(cell->mainPriceLabel.lock()->textColor(), ColorName::gray800.color());
    EXPECT_EQ(cell->originalPriceLabel.lock()->attributedText(), std::nullopt);
    EXPECT_EQ(cell->discountRateLabel.lock()->text(), std::nullopt);
    EXPECT_TRUE(cell->normalLabel.lock()->isHidden());
    EXPECT_FALSE(cell->hotDealLabel.lock()->isHidden());
    EXPECT_EQ(cell->mainPriceLabelTrailingConstraint.lock()->constant(), 40);
    EXPECT_EQ(cell->topSpacingConstraint.lock()->constant(), 24);
    // The earlier model's handler is gone with it.
    cell->locationButton.lock()->simulateTap();
    EXPECT_EQ(firstTaps, 0);
}

}  // namespace

}  // namespace koz_new_offer_detail_title_with_location_and_price_table_view_cell_tests
