#include "traveler/features/offer_detail/rows/KOZNewOfferDetailPriceAndInformationContentTableViewCell.h"
#include "traveler/features/offer_detail/rows/KOZNewOfferDetailPriceAndInformationPricesTableViewCell.h"
#include "traveler/features/offer_detail/rows/KOZNewOfferDetailPriceAndInformationRows.h"
#include "traveler/features/offer_detail/rows/KOZOfferDetailPageText.h"

#include "platform/json/JSON.h"
#include "platform/ui/layout/NSLayoutConstraint.h"
#include "platform/ui/views/UILabel.h"
#include "tests/support/CaseTable.h"
#include "traveler/models/catalogue/KOZOffer.h"
#include "traveler/models/common/KOZPrice.h"
#include "tests/traveler/features/offer_detail/OfferDetailPagesTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A table holding the price page's prototypes, as the page's scene does.
class PriceRowsTest : public ::testing::Test {
protected:
    void SetUp() override { registerPriceAndInformationRows(*table); }

    template <class Cell>
    std::shared_ptr<Cell> show(TableViewCellModel& model, int row = 0) {
        return std::dynamic_pointer_cast<Cell>(model.cellForTableView(*table, IndexPath(row, 0)));
    }

    static std::string labelText(UITableViewCell& row, int tag) {
        auto label = std::dynamic_pointer_cast<UILabel>(row.viewWithTag(tag));
        if (!label) return "<no label>";
        return label->text().value_or("<none>");
    }

    // The nested table's rows: "title" for the heading, "range | price" for a price.
    static std::vector<std::string> nestedRows(KOZNewOfferDetailPriceAndInformationPricesTableViewCell& cell) {
        using Cell = KOZNewOfferDetailPriceAndInformationPricesTableViewCell;
        auto nested = cell.tableView.lock();
        std::vector<std::string> rows;
        for (int row = 0; row < cell.numberOfRowsInSection(*nested, 0); ++row) {
            auto shown = cell.cellForRowAt(*nested, IndexPath(row, 0));
            if (shown->reuseIdentifier() == Cell::kTitleCell) rows.push_back("title");
            else rows.push_back(labelText(*shown, Cell::TAG_PEOPLE_NUMBER_RANGE) + " | " +
                                labelText(*shown, Cell::TAG_PRICE));
        }
        return rows;
    }

    std::shared_ptr<UITableView> table = std::make_shared<UITableView>(CGRect{0, 0, 375, 667});
};

struct RangeCase {
    const char* name;
    const char* price;
    const char* text;
};

class PriceRangeTextTest : public CaseTest<RangeCase> {};

CASE_TEST(PriceRangeTextTest, ReadsThePeopleRangeOfOnePrice) {
    auto price = offerDetailPagesModel<KOZPrice>(GetParam().price);
    EXPECT_EQ(KOZNewOfferDetailPriceAndInformationPricesTableViewCell::rangeString(*price), GetParam().text);
}

const RangeCase kRangeCases[] = {
    {"RangeOfTwoToFour", R"({"type": "RANGEPRICE", "min_travelers": 2, "max_travelers": 4})", "2명 ~ 4명"},
    {"RangeOfOneNumber", R"({"type": "RANGEPRICE", "min_travelers": 3, "max_travelers": 3})", "3명"},
    {"RangeInLowerCase", R"({"type": "rangePrice", "min_travelers": 1, "max_travelers": 10})", "1명 ~ 10명"},
    // An open upper bound reads as its lower bound, range price or not.
    {"RangeWithoutUpperBound", R"({"type": "RANGEPRICE", "min_travelers": 3, "max_travelers": 0})", "3명"},
    {"OtherKindWithoutUpperBound", R"({"type": "PERSON", "min_travelers": 1, "max_travelers": 0})", "1명"},
    {"OtherKindWithRange", R"({"type": "PERSON", "min_travelers": 1, "max_travelers": 10})", "1명 ~ 10명"},
    {"NoKindEqualBounds", R"({"min_travelers": 2, "max_travelers": 2})", "2명"},
    {"NoNumbersAtAll", R"({"present": "₩10,000"})", "0명"},
};

INSTANTIATE_CASES(Prices, PriceRangeTextTest, kRangeCases,
                  [](const auto& info) { return std::string(info.param.name); });

TEST_F(PriceRowsTest, PricesRowListsEveryPriceBelowItsHeadingAndSizesItsNestedTable) {
    auto prices = makeModelList<KOZPrice, KOZPriceProtocol>(*JSON::parse(R"([
        {"type": "RANGEPRICE", "min_travelers": 1, "max_travelers": 3, "present": "₩50,000"},
        {"min_travelers": 4, "max_travelers": 0},
        {"min_travelers": 5, "max_travelers": 8, "present": "₩40,000"}])"));
    KOZNewOfferDetailPriceAndInformationPricesTableViewModel model(prices);
    EXPECT_EQ(model.reuseIdentifier, "KOZNewOfferDetailPriceAndInformationPricesTableViewCell");
    EXPECT_FALSE(model.selected);
    auto cell = show<KOZNewOfferDetailPriceAndInformationPricesTableViewCell>(model);
    ASSERT_TRUE(cell);
    EXPECT_EQ(nestedRows(*cell), (std::vector<std::string>{"title", "1명 ~ 3명 | ₩50,000", "4명 | <none>",
                                                           "5명 ~ 8명 | ₩40,000"}));
    EXPECT_EQ(cell->tableViewHeightConstraint.lock()->constant(), 160);
    EXPECT_EQ(cell->tableView.lock()->rowHeight, 40);
    EXPECT_FALSE(cell->tableView.lock()->scrollsToTop);

    // The same cell given a table without prices keeps nothing of the first.
    cell->configure(KOZNewOfferDetailPriceAndInformationPricesTableViewModel({}));
    EXPECT_EQ(nestedRows(*cell), (std::vector<std::string>{"title"}));
    EXPECT_EQ(cell->tableViewHeightConstraint.lock()->constant(), 40);
    EXPECT_EQ(cell->tableView.lock()->numberOfRows(0), 1) << "the nested table was reloaded";

    // Rows asked for past the prices, or before any model, are blank.
    auto fresh = std::make_shared<KOZNewOfferDetailPriceAndInformationPricesTableViewCell>();
    fresh->buildInterface();
    auto nested = fresh->tableView.lock();
    EXPECT_EQ(fresh->numberOfRowsInSection(*nested, 0), 1);
    EXPECT_EQ(fresh->cellForRowAt(*nested, IndexPath(2, 0))->reuseIdentifier(), "");
    EXPECT_EQ(cell->cellForRowAt(*nested, IndexPath(5, 0))->reuseIdentifier(), "");
}

// Both rows of the nested table, laid out at the table's width: the people
// on the left and the price on the right, each as large as its text and on
// the row's middle.
TEST_F(PriceRowsTest, NestedRowsHoldTheirTextsAtTheirSides) {
    using Cell = KOZNewOfferDetailPriceAndInformationPricesTableViewCell;
    auto prices = makeModelList<KOZPrice, KOZPriceProtocol>(*JSON::parse(R"([
        {"type": "RANGEPRICE", "min_travelers": 1, "max_travelers": 10, "present": "₩ 35,000"}])"));
    auto cell = show<Cell>(*std::make_shared<KOZNewOfferDetailPriceAndInformationPricesTableViewModel>(prices));
    ASSERT_TRUE(cell);
    auto nested = cell->tableView.lock();
    for (int index = 0; index < 2; ++index) {
        SCOPED_TRACE(index);
        auto row = cell->cellForRowAt(*nested, IndexPath(index, 0));
        row->setFrame(CGRect{0, 0, 343, Cell::rowHeightOfPrices});
        row->layoutIfNeeded();
        const auto& labels = row->contentView()->subviews();
        ASSERT_EQ(labels.size(), 2u);
        const auto people = std::dynamic_pointer_cast<UILabel>(labels[0]);
        const auto price = std::dynamic_pointer_cast<UILabel>(labels[1]);
        ASSERT_TRUE(people && price);
        EXPECT_EQ(people->frame().size, people->intrinsicContentSize());
        EXPECT_EQ(price->frame().size, price->intrinsicContentSize());
        EXPECT_DOUBLE_EQ(people->frame().minX(), 16);
        EXPECT_DOUBLE_EQ(price->frame().maxX(), 343 - 16);
        EXPECT_DOUBLE_EQ(people->frame().midY(), Cell::rowHeightOfPrices / 2);
        EXPECT_DOUBLE_EQ(price->frame().midY(), Cell::rowHeightOfPrices / 2);
        EXPECT_LT(people->frame().maxX(), price->frame().minX());
    }
}

TEST_F(PriceRowsTest, ContentRowsShowTheirHeadingAndTheTextAsGivenInTheLabelsLook) {
    using Model = KOZNewOfferDetailPriceAndInformationContentTableViewModel;
    using Cell = KOZNewOfferDetailPriceAndInformationContentTableViewCell;
    struct Case {
        Model::CellType type;
        const char* title;
        const char* content;
    };
    for (const auto& c : {Case{Model::including{"  점심 식사\n입장료 \n"}, "가격포함 (포함사항)", "  점심 식사\n입장료 \n"},
                          Case{Model::excluding{"개인 경비"}, "여행자 부담 (불포함사항)", "개인 경비"}}) {
        SCOPED_TRACE(c.title);
        Model model(c.type);
        EXPECT_EQ(model.title(), c.title);
        auto cell = show<Cell>(model);
        ASSERT_TRUE(cell);
        EXPECT_EQ(cell->titleLabel.lock()->text(), c.title);
        const auto& shown = cell->contentLabel.lock()->attributedText();
        ASSERT_TRUE(shown);
        EXPECT_EQ(shown->string(), c.content);
        EXPECT_EQ(shown->attributes(0), offerDetailPageBodyStyle().attributes());
    }
}

TEST_F(PriceRowsTest, HowToUseRowShowsTheTrimmedAttentionAndEmptiesWithoutOne) {
    using Model = KOZNewOfferDetailPriceAndInformationContentForTicketTableViewModel;
    using Cell = KOZNewOfferDetailPriceAndInformationContentForTicketTableViewCell;
    struct Case {
        const char* name;
        const char* offer;
        std::optional<std::string> howToUse;
    };
    std::shared_ptr<Cell> cell;
    for (const auto& c : {Case{"trimmed", R"({"type": "eticket", "attention": " \n바우처를 보여주세요.\n\n"})",
                               "바우처를 보여주세요."},
                          Case{"blank", R"({"type": "eticket", "attention": " \n "})", ""},
                          Case{"withText", R"({"type": "lodging", "attention": "체크인 15시"})", "체크인 15시"},
                          Case{"absent", R"({"type": "hotdeal"})", std::nullopt}}) {
        SCOPED_TRACE(c.name);
        Model model(offerDetailPagesModel<KOZOffer>(c.offer));
        EXPECT_EQ(model.howToUseString(), c.howToUse);
        // The first row makes the cell; the others are given to it as a reused cell.
        if (!cell) cell = show<Cell>(model);
        else cell->configure(model);
        ASSERT_TRUE(cell);
        const auto& text = cell->howToUseLabel.lock()->attributedText();
        ASSERT_TRUE(text);
        EXPECT_EQ(text->string(), c.howToUse.value_or("")) << "nothing of the row shown before stays";
        if (text->length() > 0) {
            EXPECT_EQ(text->attributes(0), offerDetailPageBodyStyle().attributes());
        }
    }
    // The look survives an empty text: the next text is styled again.
    cell->configure(Model(offerDetailPagesModel<KOZOffer>(R"({"attention": "다시"})")));
    EXPECT_EQ(cell->howToUseLabel.lock()->attributedText()->attributes(0), offerDetailPageBodyStyle().attributes());
}

}  // namespace
