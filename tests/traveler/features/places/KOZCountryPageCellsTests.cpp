#include "traveler/features/places/country/KOZCountryPageCells.h"

#include "tests/traveler/features/places/PlacesTestSupport.h"

#include "platform/json/JSON.h"
#include "platform/ui/controllers/UINib.h"
#include "platform/ui/views/UIImageView.h"
#include "platform/ui/views/UILabel.h"
#include "traveler/extensions/ui/KOZScreen.h"
#include "traveler/models/catalogue/KOZOffer.h"
#include "traveler/models/common/KOZReview.h"

// A namespace of its own: the program compiles its sources in unity batches.
namespace koz_country_page_cells_tests {

namespace {

using namespace places_test;

template <class Cell>
std::shared_ptr<Cell> fromNib() {
    return std::dynamic_pointer_cast<Cell>(UINib(std::string(ext::nibName<Cell>())).instantiate());
}

class PhotoTaps : public kKOZCountryPhotoCollectionTableViewCellDelegate {
public:
    void showPhotoReviewGalleryWithIndex(int index, const std::shared_ptr<UIView>& view) override {
        shown.emplace_back(index, view);
    }
    void presentPhotoViewController(int) override {}
    std::vector<std::pair<int, std::shared_ptr<UIView>>> shown;
};

class CountryPageCellsTest : public ::testing::Test {
protected:
    void SetUp() override { registerCountryPageNibs(); }
    void TearDown() override { UINib::unregisterAll(); }
};

TEST_F(CountryPageCellsTest, AnOfferLineShowsNamePriceAndPhotoOrKeepsItsTextWithoutAnOffer) {
    struct Case { const char* name; std::string json; std::string price; };
    const Case cases[] = {
        {"full price", R"({"id": 1, "title": "야경 투어", "main_price": {"amount": 35000, "currency_symbol": "₩"}})",
         "₩ 35,000"},
        {"no symbol", R"({"id": 1, "title": "야경 투어", "main_price": {"amount": 35000}})", ""},
        {"no amount", R"({"id": 1, "title": "야경 투어", "main_price": {"currency_symbol": "₩"}})", ""},
        {"no price", R"({"id": 1, "title": "야경 투어"})", ""},
    };
    Locale::setCurrent(Locale("ko_KR"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto line = fromNib<KOZCountryActivityInnerProductTableViewCell>();
        ASSERT_TRUE(line);
        line->productPriceLabel.lock()->setText("이전 가격");
        line->updateCellWithOffer(makeModel<KOZOffer>(*JSON::parse(c.json)));
        EXPECT_EQ(line->productNameLabel.lock()->attributedText()->string(), "야경 투어");
        EXPECT_EQ(line->productPriceLabel.lock()->text(), std::optional(c.price));
        line->updateCellWithOffer(nullptr);
        EXPECT_EQ(line->productPriceLabel.lock()->text(), std::optional(c.price)) << "no offer changes nothing";
        ASSERT_TRUE(line->selectedBackgroundView);
    }
    Locale::setCurrent(std::nullopt);
}

TEST_F(CountryPageCellsTest, TheGridIsThreeSquaresARowAndItsHeightCountsStartedRows) {
    auto grid = fromNib<KOZCountryPhotoCollectionTableViewCell>();
    ASSERT_TRUE(grid);
    struct Case { int count; int rows; };
    for (const auto& c : {Case{0, 0}, Case{1, 1}, Case{3, 1}, Case{4, 2}, Case{6, 2}, Case{7, 3}}) {
        SCOPED_TRACE(c.count);
        EXPECT_DOUBLE_EQ(grid->heightCell(c.count), SCREEN_WIDTH() / 3 * c.rows);
    }
    grid->collectionView->setFrame(CGRect{0, 0, 375, 300});
    auto side = grid->sizeForItemAt(*grid->collectionView, *grid->collectionView->collectionViewLayout(), IndexPath(0, 0));
    ASSERT_TRUE(side);
    EXPECT_DOUBLE_EQ(side->width, 373.0 / 3);
    EXPECT_DOUBLE_EQ(grid->heightCell(4), 2 * 373.0 / 3);
}

TEST_F(CountryPageCellsTest, PhotosAreKeptUntilNewOnesComeAndATapTellsTheDelegate) {
    auto grid = fromNib<KOZCountryPhotoCollectionTableViewCell>();
    EXPECT_EQ(grid->numberOfItemsInSection(*grid->collectionView, 0), 0);
    std::vector<std::shared_ptr<KOZReviewProtocol>> reviews;
    for (int id = 1; id <= 3; ++id)
        reviews.push_back(makeModel<KOZReview>(*JSON::parse(R"({"id": )" + std::to_string(id) + "}")));
    grid->updateCellWithPhotos(reviews, IndexPath(0, 4));
    grid->updateCellWithPhotos(std::nullopt, IndexPath(0, 5));
    EXPECT_EQ(grid->numberOfItemsInSection(*grid->collectionView, 0), 3);
    EXPECT_EQ(grid->indexPathAtTableView, std::optional(IndexPath(0, 5)));

    grid->collectionView->setFrame(CGRect{0, 0, 375, 300});
    grid->collectionView->layoutIfNeeded();
    grid->didSelectItemAt(*grid->collectionView, IndexPath(2, 0));  // no delegate: nothing
    auto taps = std::make_shared<PhotoTaps>();
    grid->delegate = taps;
    grid->didSelectItemAt(*grid->collectionView, IndexPath(2, 0));
    grid->didSelectItemAt(*grid->collectionView, IndexPath(9, 0));
    ASSERT_EQ(taps->shown.size(), 1u);
    EXPECT_EQ(taps->shown[0].first, 2);
    EXPECT_EQ(taps->shown[0].second, grid->collectionView->cellForItem(IndexPath(2, 0)));
}

}  // namespace

}  // namespace koz_country_page_cells_tests
