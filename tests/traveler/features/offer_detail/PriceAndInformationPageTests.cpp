/*
 * Checks which rows the price and information page builds for an offer and how it sets up its
 * table. An offer is handed over before the view loads, the page makes its view model from it at
 * that point, and the resulting rows are compared as short texts. The kind of offer decides the
 * first row, and the including and excluding texts add a row each when they hold more than blanks.
 */
#include "traveler/features/offer_detail/KOZNewOfferDetailPriceAndInformationViewController.h"

#include "tests/support/CaseTable.h"
#include "traveler/features/offer_detail/rows/KOZNewOfferDetailPriceAndInformationContentTableViewCell.h"
#include "traveler/features/offer_detail/rows/KOZNewOfferDetailPriceAndInformationPricesTableViewCell.h"
#include "traveler/models/catalogue/KOZOffer.h"
#include "tests/traveler/features/offer_detail/OfferDetailPagesTestSupport.h"
#include "traveler/ui/cells/contract/TableViewDataSource.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct PageCase {
    const char* name;
    // The offer as JSON; fields left out stay unset in the model.
    const char* offer;
    std::vector<std::string> rows;
};

// Each row as a short text: "prices N", "howToUse", "including «text»", "excluding «text»".
std::vector<std::string> pageRows(const TableViewDataSource& dataSource) {
    using Content = KOZNewOfferDetailPriceAndInformationContentTableViewModel;
    // Rows of all sections go into one flat list, so the number of sections has to be checked
    // separately.
    std::vector<std::string> rows;
    for (const auto& section : dataSource.sections()) {
        for (const auto& item : section->items) {
            // Both content models have similar names but are separate rows: the ticket one carries
            // no text into the result, the other is told apart as including or excluding by its
            // type. An unknown row becomes "?" and fails the comparison instead of vanishing from
            // it.
            if (auto prices = std::dynamic_pointer_cast<KOZNewOfferDetailPriceAndInformationPricesTableViewModel>(item))
                rows.push_back("prices " + std::to_string(prices->prices.size()));
            else if (std::dynamic_pointer_cast<KOZNewOfferDetailPriceAndInformationContentForTicketTableViewModel>(item))
                rows.push_back("howToUse");
            else if (auto content = std::dynamic_pointer_cast<Content>(item))
                rows.push_back((std::holds_alternative<Content::including>(content->type) ? "including «"
                                                                                          : "excluding «") +
                               content->content() + "»");
            else rows.push_back("?");
        }
    }
    return rows;
}

class PriceAndInformationPageTest : public CaseTest<PageCase> {};

CASE_TEST(PriceAndInformationPageTest, BuildsOneSectionOfRowsForTheOffer) {
    auto page = std::make_shared<KOZNewOfferDetailPriceAndInformationViewController>();
    // Must come before loadViewIfNeeded, because the view model is made from the offer while the
    // view loads.
    page->setOffer(offerDetailPagesModel<KOZOffer>(GetParam().offer));
    page->loadViewIfNeeded();
    ASSERT_TRUE(page->viewModel);
    const auto& dataSource = page->viewModel->tableViewDataSource();
    // Fatal, since the lines below index the first section.
    ASSERT_EQ(dataSource->sections().size(), 1u);
    EXPECT_EQ(dataSource->sections()[0]->sortOrder, 0);
    EXPECT_FALSE(dataSource->sections()[0]->headerTitle);
    EXPECT_EQ(pageRows(*dataSource), GetParam().rows);

    // Every row's cell comes from the page's own table.
    auto table = page->tableView.lock();
    // Makes the table count its rows anew from the data source before that count is compared.
    table->reloadData();
    EXPECT_EQ(table->numberOfRows(0), static_cast<int>(GetParam().rows.size()));
    for (int row = 0; row < table->numberOfRows(0); ++row)
        EXPECT_TRUE(dataSource->cellForRowAt(*table, IndexPath(row, 0))) << row;
}

// eticket, hotdeal and lodging start with "howToUse", even without an attention text. Other kinds,
// unknown ones included, start with a prices row, which is there even when it holds no price
// ("prices 0"). Blanks only decide whether a text gets a row: " \n\t" gets none, while "\n 점심 \n"
// is shown with its line breaks kept.
const PageCase kPageCases[] = {
    {"TourWithPricesAndBothTexts",
     R"({"type": "tour", "prices": [{"min_travelers": 1}, {"min_travelers": 2}],
         "including_service": "점심", "excluding_service": "팁"})",
     {"prices 2", "including «점심»", "excluding «팁»"}},
    {"TourWithoutPrices", R"({"type": "tour"})", {"prices 0"}},
    {"UnknownKindIsATour", R"({"type": "cruise", "prices": [{"min_travelers": 1}]})", {"prices 1"}},
    {"TicketWithoutAttention", R"({"type": "eticket", "excluding_service": "교통비"})",
     {"howToUse", "excluding «교통비»"}},
    {"HotDeal", R"({"type": "hotdeal", "attention": "사용법"})", {"howToUse"}},
    {"Lodging", R"({"type": "lodging", "including_service": "조식"})", {"howToUse", "including «조식»"}},
    {"BlankTextsLeaveTheirRowsOut", R"({"type": "tour", "including_service": " \n\t", "excluding_service": ""})",
     {"prices 0"}},
    {"WrittenTextsKeepTheirBlanks", R"({"type": "voucher", "including_service": "\n 점심 \n"})",
     {"prices 0", "including «\n 점심 \n»"}},
};

INSTANTIATE_CASES(Offers, PriceAndInformationPageTest, kPageCases,
                  [](const auto& info) { return std::string(info.param.name); });

TEST(PriceAndInformationPageSetupTest, SizesRowsItselfAndTakesNoTapsNorALaterOffer) {
    auto page = std::make_shared<KOZNewOfferDetailPriceAndInformationViewController>();
    page->setOffer(offerDetailPagesModel<KOZOffer>(R"({"type": "eticket", "attention": "A"})"));
    page->loadViewIfNeeded();
    auto table = page->tableView.lock();
    ASSERT_TRUE(table);
    EXPECT_EQ(table->estimatedRowHeight, 600);
    // Automatic height together with the estimate above lets the cells determine their own
    // heights.
    EXPECT_EQ(table->rowHeight, UITableViewAutomaticDimension);
    EXPECT_EQ(table->contentInset(), (UIEdgeInsets{8, 0, 50, 0}));
    EXPECT_EQ(table->delegate(), page->viewModel->tableViewDelegate());
    EXPECT_EQ(table->dataSource(), page->viewModel->tableViewDataSource());
    // The delegate also needs to know its table, so the link is checked in both directions.
    EXPECT_EQ(page->viewModel->tableViewDelegate()->tableView, table);

    // Set after the view has loaded. Had the page taken this tour, the list would read "prices 0";
    // it still shows the ticket's row.
    page->setOffer(offerDetailPagesModel<KOZOffer>(R"({"type": "tour"})"));
    EXPECT_EQ(pageRows(*page->viewModel->tableViewDataSource()), (std::vector<std::string>{"howToUse"}));

    auto bare = std::make_shared<KOZNewOfferDetailPriceAndInformationViewController>();
    bare->loadViewIfNeeded();
    EXPECT_FALSE(bare->viewModel) << "without an offer the table stays empty";
}

}  // namespace
