/*
 * Puts the rows of the search screen's start and loading states into a table and reads back what
 * they show: texts, selection style, identifiers, frames and shimmer layers. The keyword rows take
 * their words from shared search state, not from their model, which carries a tap callback, so a
 * test sets that state before it configures the cell. Plain and loader rows are appended to the
 * table's data as models, and the cell comes back out of the table for inspection.
 */
#include "tests/traveler/features/search/SearchRowsTestSupport.h"

#include "platform/ui/controls/UIButton.h"
#include "platform/ui/drawing/CAGradientLayer.h"
#include "platform/ui/layout/LayoutAmbiguity.h"
#include "platform/ui/views/UILabel.h"
#include "platform/ui/views/UIStackView.h"
#include "platform/ui/views/UIWindow.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/features/search/rows/start/KOZNewSearchEmptyRecentlyTextsTableViewCell.h"
#include "traveler/features/search/rows/start/KOZNewSearchNearbyTableViewCell.h"
#include "traveler/features/search/rows/start/KOZNewSearchDeleteRecentlyTextsTableViewCell.h"
#include "traveler/features/search/rows/start/KOZNewSearchRecentlyTextTableViewCell.h"
#include "traveler/features/search/rows/start/KOZNewSearchRecentlyTitleTableViewCell.h"
#include "traveler/features/search/rows/reviews/KOZNewSearchReviewLoaderTableViewCell.h"
#include "traveler/features/search/rows/all_results/KOZNewSearchUnifiedOffersLoaderTableViewCell.h"
#include "traveler/features/search/rows/all_results/KOZNewSearchUnifiedLocationsLoaderTableViewCell.h"
#include "traveler/features/search/rows/all_results/KOZNewSearchUnifiedSectionTitleLoaderTableViewCell.h"
#include "traveler/ui/kit/loader/Loader.h"

namespace {

using KeywordCell = KOZNewSearchEmptyRecentlyTextsTableViewCell;
using KeywordModel = KOZNewSearchEmptyRecentlyTextsTableViewCellModel;

// Returns the buttons in the order the stack holds them, which callers rely on when they index or
// compare titles. Arranged views of another class are skipped. The weak stack reference is used
// unchecked, so the cell's interface has to be built first.
std::vector<std::shared_ptr<UIButton>> keywordButtons(const KeywordCell& cell) {
    std::vector<std::shared_ptr<UIButton>> buttons;
    for (const auto& view : cell.stackView.lock()->arrangedSubviews())
        if (auto button = std::dynamic_pointer_cast<UIButton>(view)) buttons.push_back(button);
    return buttons;
}

// A button without a title yields "?", so it still takes its place in the list and the comparison
// fails visibly instead of coming out one entry short.
std::vector<std::string> keywordTitles(const KeywordCell& cell) {
    std::vector<std::string> titles;
    for (const auto& button : keywordButtons(cell)) titles.push_back(button->title(UIControlState::normal).value_or("?"));
    return titles;
}

using SearchEmptyStateRowTest = SearchRowTest;

TEST_F(SearchEmptyStateRowTest, KeywordButtonsFollowTheKeywordListOfTheirConfiguration) {
    struct Case {
        const char* name;
        const char* keywords;  // none: the built-in list
        std::vector<std::string> shown;
    };
    // The raw strings hand \n and \t to the JSON parser as escapes, so the words arrive with real
    // line breaks and tabs around them: "\t방콕 " has to show as "방콕". An empty list gives no
    // buttons; it doesn't fall back to the four built-in words.
    const std::vector<Case> cases{
        {"built in", nullptr, {"가족과 가기 좋은 일본 온천", "그랜드캐년 캠핑카", "홍콩 디즈니랜드 입장권", "프라하 가이드투어"}},
        {"server's list, trimmed", R"([" 오사카\n", "\t방콕 ", "파리"])", {"오사카", "방콕", "파리"}},
        {"empty list", "[]", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from the built-in state, so a null list means the built-in words even
        // when an earlier case has set others.
        useBuiltInSearchState();
        if (c.keywords) setRecommendedKeywords(c.keywords);
        auto cell = showRow<KeywordCell>(std::make_shared<KeywordModel>(nullptr));
        ASSERT_TRUE(cell);
        EXPECT_EQ(keywordTitles(*cell), c.shown);
        // A view taken out of a stack's arrangement can remain its subview and keep drawing.
        // Counting the plain subviews as well catches such leftovers, and also an extra view that
        // isn't a button.
        EXPECT_EQ(cell->stackView.lock()->subviews().size(), c.shown.size());
        EXPECT_EQ(cell->selectionStyle, UITableViewCellSelectionStyle::none);
        for (const auto& button : keywordButtons(*cell)) {
            EXPECT_EQ(button->titleColor(UIControlState::normal), ColorName::blue500.color());
            EXPECT_EQ(button->titleLabel()->font(), UIFont::systemFont(16, UIFont::Weight::medium));
            EXPECT_EQ(button->accessibilityIdentifier(), button->title(UIControlState::normal));
        }
    }
}

// The rows at the screen's width, sized by their content as the search
// screen's list sizes them.
class SearchEmptyStateRowAtScreenTest : public SearchEmptyStateRowTest {
protected:
    CGFloat viewWidth() const override { return UIWindow::screenBounds().size.width; }
    // The table belongs to the base fixture, so the base SetUp runs before the heights are
    // changed. Automatic height needs the estimate beside it: the table works with 44 points until
    // the constraints have given the real height.
    void SetUp() override {
        SearchEmptyStateRowTest::SetUp();
        table->rowHeight = UITableViewAutomaticDimension;
        table->estimatedRowHeight = 44;
    }
};

// The keywords stand one under another at the screen's width, each button as
// tall as its title and 12 points apart, inside the row: none stretched to
// fill the stack, nothing of the row left open by its constraints, whatever
// the number of keywords.
TEST_F(SearchEmptyStateRowAtScreenTest, EachKeywordKeepsItsOwnHeightInsideTheRowAtScreenWidth) {
    const char* lists[] = {R"(["오사카"])", R"(["오사카", "유니버설 스튜디오", "방콕"])", nullptr};
    for (const char* list : lists) {
        SCOPED_TRACE(list ? list : "built in");
        useBuiltInSearchState();
        if (list) setRecommendedKeywords(list);
        auto cell = showRow<KeywordCell>(std::make_shared<KeywordModel>(nullptr));
        ASSERT_TRUE(cell);
        cell->layoutIfNeeded();
        EXPECT_EQ(ambiguousLayoutTrace(*cell->contentView()), "");
        const auto buttons = keywordButtons(*cell);
        ASSERT_FALSE(buttons.empty());
        // Bottom edge of the previous button; negative until the first one has been seen, because
        // that one has no neighbour above to keep a distance from. A button ending at 40 requires
        // the next to start at 52.
        CGFloat below = -1;
        for (const auto& button : buttons) {
            // A button's own coordinates say nothing about its place in the row. Converting to the
            // cell's coordinates makes the edges comparable with the cell's bounds.
            const CGRect frame = button->convert(button->bounds(), cell.get());
            EXPECT_EQ(frame.size.height, button->intrinsicContentSize().height) << *button->title(UIControlState::normal);
            if (below >= 0) {
                EXPECT_EQ(frame.minY(), below + 12);
            }
            below = frame.maxY();
            EXPECT_LE(frame.maxX(), cell->bounds().size.width - 16 + 0.5);
        }
        EXPECT_LE(below, cell->bounds().size.height) << "the keywords stand inside their row";
    }
}

// showRow has configured the cell once already, so the explicit second call would leave eight
// buttons if the old ones weren't removed. The list is then changed without touching the cell,
// which separates reading it at configuration from watching it.
TEST_F(SearchEmptyStateRowTest, ReconfiguringRebuildsOneSetFromTheListOfThatMoment) {
    auto model = std::make_shared<KeywordModel>(nullptr);
    auto cell = showRow<KeywordCell>(model);
    cell->configureWithModel(*model);
    EXPECT_EQ(keywordButtons(*cell).size(), 4u);
    setRecommendedKeywords(R"(["오사카"])");
    EXPECT_EQ(keywordButtons(*cell).size(), 4u) << "a changed list shows only at the next configuration";
    cell->configureWithModel(*model);
    EXPECT_EQ(keywordTitles(*cell), std::vector<std::string>{"오사카"});
}

TEST_F(SearchEmptyStateRowTest, TappingAKeywordReportsItsTrimmedTextOnce) {
    // The blanks at both ends go, the one between the two words stays: the callback gets the
    // trimmed text, not the raw entry.
    setRecommendedKeywords(R"(["  오사카 맛집 \n", "방콕"])");
    std::vector<std::string> reported;
    auto cell = showRow<KeywordCell>(std::make_shared<KeywordModel>([&](const std::string& k) { reported.push_back(k); }));
    ASSERT_TRUE(keywordButtons(*cell).at(0)->simulateTap());
    EXPECT_EQ(reported, std::vector<std::string>{"오사카 맛집"});
    // The row itself gives no highlight and reports nothing.
    table->userSelectRow(IndexPath(0, 0));
    EXPECT_EQ(reported.size(), 1u);
}

TEST_F(SearchEmptyStateRowTest, AKeywordCellWithoutModelOrTitleReportsNothing) {
    auto cell = std::make_shared<KeywordCell>();
    // No table is involved here, so the test builds the cell itself. The stack has to exist before
    // the keywords are filled in, and filling works without a model because the words come from
    // the search state.
    cell->buildInterface();
    cell->updateRecommendedKeywords();
    ASSERT_EQ(keywordButtons(*cell).size(), 4u);
    EXPECT_TRUE(keywordButtons(*cell)[0]->simulateTap());  // never configured: no model, nothing to call

    int calls = 0;
    cell->configureWithModel(KeywordModel([&](const std::string&) { ++calls; }));
    // The cell now has a model with a callback, so the missing title is the only thing left that
    // can stop the report.
    UIButton untitled(CGRect{});
    cell->buttonAction(untitled);
    EXPECT_EQ(calls, 0);
}

TEST_F(SearchEmptyStateRowTest, PlainRowsNeverHighlightAndNameThemselves) {
    struct Case {
        const char* name;
        std::shared_ptr<TableViewCellModel> model;
        UITableViewCellSelectionStyle style;
        std::string identifier;
        std::string text;
    };
    const std::vector<Case> cases{
        {"recent-search title", std::make_shared<KOZNewSearchRecentlyTitleTableViewCellModel>(),
         UITableViewCellSelectionStyle::none, "", "최근 검색어"},
        {"near me", std::make_shared<KOZNewSearchNearbyTableViewCellModel>(), UITableViewCellSelectionStyle::default_,
         "search.nearby", "내 주변 여행 상품 보기"},
        {"delete all", std::make_shared<KOZNewSearchDeleteRecentlyTextsTableViewCellModel>(),
         UITableViewCellSelectionStyle::none, "search.deleteAll", "최근 검색어 전체 삭제"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        tableData->removeAllSections();
        ext::register_<KOZNewSearchRecentlyTitleTableViewCell>(*table);
        ext::register_<KOZNewSearchNearbyTableViewCell>(*table);
        ext::register_<KOZNewSearchDeleteRecentlyTextsTableViewCell>(*table);
        tableData->addSection(0)->append(c.model);
        table->reloadData();
        auto cell = table->cellForRow(IndexPath(0, 0));
        ASSERT_TRUE(cell);
        EXPECT_EQ(cell->reuseIdentifier(), c.model->reuseIdentifier);
        EXPECT_EQ(cell->selectionStyle, c.style);
        EXPECT_EQ(cell->accessibilityIdentifier(), c.identifier);
        // The label is looked up by position: it has to remain the first subview of the content
        // view, or the cast gives null and the test stops here.
        auto label = std::dynamic_pointer_cast<UILabel>(cell->contentView()->subviews().at(0));
        ASSERT_TRUE(label);
        EXPECT_EQ(label->text(), c.text);
    }
}

TEST_F(SearchEmptyStateRowTest, ARecentSearchRowShowsOnlyItsNewQueryWhenReused) {
    auto cell = showRow<KOZNewSearchRecentlyTextTableViewCell>(std::make_shared<KOZNewSearchRecentlyTextTableViewCellModel>("오사카 맛집"));
    EXPECT_EQ(cell->searchTextLabel.lock()->text(), "오사카 맛집");
    // A model without any text is the hard case for reuse: a cell that updates its label only for
    // a non-empty query would go on showing the first one.
    auto reused = showRow<KOZNewSearchRecentlyTextTableViewCell>(std::make_shared<KOZNewSearchRecentlyTextTableViewCellModel>(""));
    EXPECT_EQ(reused->searchTextLabel.lock()->text(), "");
    ASSERT_TRUE(reused->model);
    EXPECT_EQ(reused->model->text, "");
}

TEST_F(SearchEmptyStateRowTest, LoaderRowsShimmerFromTheirWakingAndNeverHighlight) {
    struct Case {
        const char* name;
        std::shared_ptr<TableViewCellModel> model;
    };
    const std::vector<Case> cases{
        {"section title", std::make_shared<KOZNewSearchUnifiedSectionTitleLoaderTableViewCellModel>()},
        {"offer", std::make_shared<KOZNewSearchUnifiedOffersLoaderTableViewCellModel>()},
        {"places", std::make_shared<KOZNewSearchUnifiedLocationsLoaderTableViewCellModel>()},
        {"review", std::make_shared<KOZNewSearchReviewLoaderTableViewCellModel>()},
    };
    ext::register_<KOZNewSearchUnifiedSectionTitleLoaderTableViewCell>(*table);
    ext::register_<KOZNewSearchUnifiedOffersLoaderTableViewCell>(*table);
    ext::register_<KOZNewSearchUnifiedLocationsLoaderTableViewCell>(*table);
    ext::register_<KOZNewSearchReviewLoaderTableViewCell>(*table);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        tableData->removeAllSections();
        tableData->addSection(0)->append(c.model);
        table->reloadData();
        auto cell = table->cellForRow(IndexPath(0, 0));
        ASSERT_TRUE(cell);
        EXPECT_EQ(cell->selectionStyle, UITableViewCellSelectionStyle::none);
        // Nothing in the test starts the shimmer, so a gradient found here was attached while the
        // table made and configured the cell.
        EXPECT_TRUE(ext::ld_getGradient(*cell->contentView()));
        EXPECT_FALSE(cell->contentView()->subviews().empty());
    }
}

TEST_F(SearchEmptyStateRowTest, AReusedLoaderRowCarriesOneShimmer) {
    ext::register_<KOZNewSearchUnifiedOffersLoaderTableViewCell>(*table);
    tableData->addSection(0)->append(std::make_shared<KOZNewSearchUnifiedOffersLoaderTableViewCellModel>());
    table->reloadData();
    auto first = table->cellForRow(IndexPath(0, 0));
    ASSERT_TRUE(first);
    // The row goes back to the pool and comes out again for a new placeholder.
    tableData->section(0)->items = {std::make_shared<KOZNewSearchUnifiedOffersLoaderTableViewCellModel>()};
    table->reloadData();
    auto reused = table->cellForRow(IndexPath(0, 0));
    // The same object must come back, otherwise the count below would be taken from a fresh cell
    // and say nothing about reuse.
    ASSERT_EQ(reused, first);
    // Counts the gradients among the direct sublayers. Two would mean that reuse added another
    // beside the old one, zero that it lost the shimmer; a check for mere presence would miss the
    // first.
    int gradients = 0;
    for (const auto& layer : reused->contentView()->layer().sublayers())
        gradients += std::dynamic_pointer_cast<CAGradientLayer>(layer) ? 1 : 0;
    EXPECT_EQ(gradients, 1);
}

}  // namespace
