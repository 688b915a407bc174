#include "OfferDetailRowsTestSupport.h"

#include "platform/ui/drawing/CALayer.h"
#include "tests/support/CaseTable.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/models/catalogue/KOZClassification.h"
#include "traveler/ui/cells/offer_detail/KOZNewOfferDetailTagsTableViewCell.h"

// A namespace of its own: the program compiles its sources in unity batches.
namespace koz_new_offer_detail_tags_table_view_cell_tests {

namespace {

using Model = KOZNewOfferDetailTagsModel;
using Cell = KOZNewOfferDetailTagsTableViewCell;

std::vector<std::string> titles(const Model& model) {
    std::vector<std::string> out;
    for (const auto& tag : model.tagListView->tagViews()) out.push_back(tag->title());
    return out;
}

struct TagsCase {
    const char* name;
    std::string offer;
    std::vector<std::string> titles;
};

const TagsCase kTagsCases[] = {
    {"CategoriesFirstThenKeywords",
     R"({"categories": [{"name": "야경", "code": "night"}, {"name": "도보", "code": "walk"}],
         "popular_keywords": ["남산"]})",
     {"#야경", "#도보", "#남산"}},
    {"AKeywordWithItsOwnHashKeepsIt", R"({"popular_keywords": ["#서울"]})", {"##서울"}},
    {"TheSameTextTwiceGivesTwoTags", R"({"categories": [{"name": "투어"}], "popular_keywords": ["투어"]})",
     {"#투어", "#투어"}},
    {"NothingTrimmed", R"({"popular_keywords": [" 공백 "]})", {"# 공백 "}},
    {"NoListsNoTags", R"({"id": 1})", {}},
    {"ListsOfTheWrongKindGiveNoTags", R"({"categories": "야경", "popular_keywords": {"a": 1}})", {}},
};

class TagsRow : public CellTest {
protected:
    void SetUp() override {
        CellTest::SetUp();
        ext::register_<Cell>(*table);
    }
    std::shared_ptr<Model> tagsOf(const std::string& json) {
        return std::make_shared<Model>(detailOffer(json), [this](const Model::Tag& tag) { touched.push_back(tag); });
    }
    std::vector<Model::Tag> touched;
};

class TagsDisplay : public TagsRow, public WithCase<TagsCase> {};

CASE_TEST(TagsDisplay, EachCategoryAndKeywordIsAHashTagAndTheRowFitsThem) {
    auto row = tagsOf(GetParam().offer);
    EXPECT_EQ(titles(*row), GetParam().titles);
    EXPECT_EQ(row->tags().size(), GetParam().titles.size());
    const CGSize size = row->tagListView->intrinsicContentSize();
    EXPECT_EQ(row->height, size.height + 48);
    EXPECT_EQ(row->tagListView->frame(), (CGRect{0, 0, 375 - 32, size.height}));

    auto cell = showRow<Cell>(row);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->selectionStyle, UITableViewCellSelectionStyle::none);
    auto host = cell->tagBGView.lock();
    ASSERT_EQ(host->subviews().size(), 1u);
    EXPECT_EQ(host->subviews().front(), row->tagListView);
}

INSTANTIATE_CASES(Cases, TagsDisplay, kTagsCases,
                  [](const auto& info) { return std::string(info.param.name); });

TEST_F(TagsRow, TagsWrapAtTheScreenWidthLessThirtyTwoInOneLook) {
    std::string keywords;
    for (int i = 0; i < 12; ++i) keywords += std::string(i ? ", " : "") + "\"여행지" + std::to_string(i) + "\"";
    auto row = tagsOf(R"({"popular_keywords": [)" + keywords + "]}");
    const auto& tags = row->tagListView->tagViews();
    ASSERT_EQ(tags.size(), 12u);
    CGFloat bottom = 0;
    for (const auto& tag : tags) {
        EXPECT_LE(tag->frame().maxX(), 375 - 32);
        bottom = std::max(bottom, tag->frame().maxY());
        EXPECT_EQ(tag->backgroundColor(), ColorName::white.color());
        EXPECT_EQ(tag->currentTitleColor(), ColorName::gray600.color());
        EXPECT_EQ(tag->layer().cornerRadius, 16);
        EXPECT_EQ(tag->layer().borderWidth, 0.5);
        EXPECT_EQ(tag->layer().borderColor, ColorName::gray400.color());
    }
    EXPECT_GT(tags.back()->frame().minY(), 0);  // more than one row
    EXPECT_EQ(row->height, bottom + 48);
    // Pressed or selected, a tag looks the same.
    tags[0]->setHighlighted(true);
    tags[1]->setSelected(true);
    EXPECT_EQ(tags[0]->backgroundColor(), ColorName::white.color());
    EXPECT_EQ(tags[1]->backgroundColor(), ColorName::white.color());
    EXPECT_EQ(tags[1]->layer().borderColor, ColorName::gray400.color());
    EXPECT_EQ(tags[1]->currentTitleColor(), ColorName::gray600.color());
}

TEST_F(TagsRow, APressReportsTheCategoryItemOrTheKeywordText) {
    auto row = tagsOf(R"({"categories": [{"name": "야경", "code": "night"}], "popular_keywords": ["남산"]})");
    auto cell = showRow<Cell>(row);
    ASSERT_NE(cell, nullptr);
    const auto& tags = row->tagListView->tagViews();
    ASSERT_TRUE(tags[1]->simulateTap());
    ASSERT_TRUE(tags[0]->simulateTap());
    ASSERT_EQ(touched.size(), 2u);
    EXPECT_EQ(std::get<std::string>(touched[0]), "남산");
    const auto& category = std::get<std::shared_ptr<KOZClassificationProtocol>>(touched[1]);
    EXPECT_EQ(category, std::get<std::shared_ptr<KOZClassificationProtocol>>(row->tags()[0]));
    EXPECT_EQ(category->code(), "night");
    auto type = Model::tagType(touched[1]);
    ASSERT_TRUE(std::holds_alternative<Model::Classification>(type));
    EXPECT_EQ(std::get<Model::Classification>(type).classification, "야경");

    // Without a handler a press does nothing.
    auto silent = std::make_shared<Model>(detailOffer(R"({"popular_keywords": ["a"]})"));
    showRow<Cell>(silent);
    EXPECT_TRUE(silent->tagListView->tagViews()[0]->simulateTap());
    EXPECT_EQ(touched.size(), 2u);
}

TEST_F(TagsRow, AReusedCellShowsOnlyItsNewTagsAndHearsOnlyThem) {
    auto first = tagsOf(R"({"popular_keywords": ["하나"]})");
    auto cell = showRow<Cell>(first);
    ASSERT_NE(cell, nullptr);
    auto second = tagsOf(R"({"popular_keywords": ["둘", "셋"]})");
    ASSERT_EQ(showRow<Cell>(second), cell);
    auto host = cell->tagBGView.lock();
    ASSERT_EQ(host->subviews().size(), 1u);
    EXPECT_EQ(host->subviews().front(), second->tagListView);
    EXPECT_EQ(first->tagListView->superview(), nullptr);

    // The first list still names the cell as its listener, but its presses
    // no longer count.
    first->tagListView->tagViews()[0]->simulateTap();
    EXPECT_TRUE(touched.empty());
    second->tagListView->tagViews()[1]->simulateTap();
    ASSERT_EQ(touched.size(), 1u);
    EXPECT_EQ(std::get<std::string>(touched[0]), "셋");

    // Binding the same model again keeps its list in place.
    ASSERT_EQ(showRow<Cell>(second), cell);
    EXPECT_EQ(host->subviews().front(), second->tagListView);
}

}  // namespace

}  // namespace koz_new_offer_detail_tags_table_view_cell_tests
