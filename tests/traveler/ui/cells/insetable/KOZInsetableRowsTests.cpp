/*
 * Checks two inset table rows, a full-width image and a review summary, by building a model,
 * letting the table produce or show the cell, and reading back its views and constraints. The
 * image tests cover the height arithmetic, the address that gets requested and the layer state
 * left by an earlier model. The summary test runs its cases through one reused cell, so what one
 * case writes must be replaced by the next. Sizes are worked out for a table 375 points wide.
 */
#include "../CellTestSupport.h"

#include "platform/foundation/dates/Locale.h"
#include "platform/ui/drawing/CALayer.h"
#include "platform/ui/text/NSTextContainer.h"
#include "platform/ui/views/UIStackView.h"
#include "traveler/ui/cells/insetable/KOZInsetableFullImageTableViewCell.h"
#include "traveler/ui/cells/insetable/KOZReviewSummaryTableViewCell.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/ui/kit/chart/KOZLineChartView.h"
#include "traveler/ui/kit/rating/StarRatingView.h"

#include <cmath>

namespace {

class InsetableRows : public CellTest {
protected:
    void SetUp() override {
        CellTest::SetUp();
        ext::register_<KOZInsetableFullImageTableViewCell>(*table);
        ext::register_<KOZReviewSummaryTableViewCell>(*table);
        // The summary's count labels expect grouped digits such as 1,234. The current locale is
        // shared state, so it is fixed before a test and cleared in TearDown, or it would leak
        // into tests that run later.
        Locale::setCurrent(Locale("ko_KR"));
    }
    void TearDown() override {
        Locale::setCurrent(std::nullopt);
        CellTest::TearDown();
    }
};

TEST_F(InsetableRows, TheFullImageRowKeepsTheAspectRatioAndNeverANaNHeight) {
    // The height is the width left between the side insets times the photo's height over its
    // width: (375 - 32) * 500 / 750 is about 228.67. A missing address changes nothing here, 375 *
    // 50 / 100 = 187.5. A photo width of zero or less gives 0 before any division counts, since 0
    // / 0 would be NaN.
    struct Case {
        const char* name;
        std::optional<std::string> url;
        CGSize size;
        UIEdgeInsets inset;
        CGFloat height;
    } cases[] = {
        {"photo inside side insets", "https://i/p.jpg", {750, 500}, {0, 16, 0, 16}, (375.0 - 32) * 500 / 750},
        {"no address, ratio as usual", std::nullopt, {100, 50}, {}, 187.5},
        {"default size collapses", "https://i/p.jpg", {}, {}, 0},
        {"zero width collapses", "https://i/p.jpg", {0, 300}, {}, 0},
        {"negative width collapses", "https://i/p.jpg", {-10, 300}, {}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The list of requested addresses grows over the whole test, so it is emptied to let a
        // case compare only its own request.
        fetched.clear();
        auto model = std::make_shared<KOZInsetableFullImageTableViewCellModel>(c.url, c.size, std::nullopt, c.inset);
        EXPECT_FALSE(std::isnan(model->height()));
        EXPECT_NEAR(model->height(), c.height, 1e-9);
        auto cell = produce<KOZInsetableFullImageTableViewCell>(*model);
        ASSERT_NE(cell, nullptr);
        auto image = cell->fullImageView.lock();
        EXPECT_EQ(pinnedInsets(image), c.inset);
        EXPECT_NEAR(*pin(image, NSLayoutAttribute::height), c.height, 1e-9);
        EXPECT_EQ(image->backgroundColor(), ColorName::gray100.color());
        // A row that collapses to height 0 still requests its address; only a missing address
        // leaves the list empty.
        EXPECT_EQ(fetched, c.url ? std::vector<std::string>{*c.url} : std::vector<std::string>{});
        EXPECT_EQ(cell->selectionStyle, UITableViewCellSelectionStyle::none);
    }
}

TEST_F(InsetableRows, TheFullImageRowStartsAt200AndKeepsARadiusWhenClippingGoesOff) {
    // Loaded straight from the nib, so the height constraint and the pins still hold the values
    // they have before a model is applied.
    auto fresh = std::dynamic_pointer_cast<KOZInsetableFullImageTableViewCell>(
        UINib::loadNibNamed("KOZInsetableFullImageTableViewCell"));
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(pin(fresh->fullImageView.lock(), NSLayoutAttribute::height), 200);
    EXPECT_EQ(pinnedInsets(fresh->fullImageView.lock()), UIEdgeInsets{});

    fresh->configureWithModel(KOZInsetableFullImageTableViewCellModel("https://i/a.jpg", {10, 10}, 8.0));
    auto& layer = fresh->fullImageView.lock()->layer();
    EXPECT_EQ(layer.cornerRadius, 8);
    EXPECT_TRUE(layer.masksToBounds);
    // This model has no radius. Clipping goes off but the layer keeps the 8 from the previous
    // model, so on a reused cell cornerRadius alone does not tell whether the corners are cut.
    fresh->configureWithModel(KOZInsetableFullImageTableViewCellModel("https://i/b.jpg", {10, 10}));
    EXPECT_EQ(layer.cornerRadius, 8);
    EXPECT_FALSE(layer.masksToBounds);
}

TEST_F(InsetableRows, TheReviewSummaryFillsEveryRatingRowFromItsCountsAsATable) {
    // The maximum is the sum of all the counts given, while only the first five are shown: {1, 1,
    // 1, 1, 1, 5} gives 10 beside five bars of 1. A short list is filled up with zeros, so {7, 3}
    // still sets five rows.
    struct Case {
        const char* name;
        std::vector<std::int64_t> counts;
        std::int64_t maximum;
        std::vector<std::int64_t> shown;
        std::vector<std::string> labels;
    } cases[] = {
        {"spread", {5, 3, 2, 0, 0}, 10, {5, 3, 2, 0, 0}, {"5", "3", "2", "0", "0"}},
        {"no reviews", {0, 0, 0, 0, 0}, 0, {0, 0, 0, 0, 0}, {"0", "0", "0", "0", "0"}},
        {"one row holds all", {0, 1234, 0, 0, 0}, 1234, {0, 1234, 0, 0, 0}, {"0", "1,234", "0", "0", "0"}},
        {"extra counts raise the maximum", {1, 1, 1, 1, 1, 5}, 10, {1, 1, 1, 1, 1}, {"1", "1", "1", "1", "1"}},
        {"fewer counts than rows read as 0", {7, 3}, 10, {7, 3, 0, 0, 0}, {"7", "3", "0", "0", "0"}},
    };
    std::shared_ptr<KOZReviewSummaryTableViewCell> first;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto model = std::make_shared<KOZReviewSummaryTableViewCellModel>(
            4.5, NSAttributedString("4.5"), c.counts, NSAttributedString("커플 여행"), UIEdgeInsets{8, 16, 8, 16});
        EXPECT_EQ(model->totalCount(), c.maximum);
        auto cell = showRow<KOZReviewSummaryTableViewCell>(model);
        ASSERT_NE(cell, nullptr);
        // The first cell is kept and the later cases must return that same one, so a bar or label
        // left over from the case before fails the checks below.
        if (!first) first = cell;
        EXPECT_EQ(cell, first);
        EXPECT_EQ(cell->scoreLabel.lock()->attributedText()->string(), "4.5");
        EXPECT_EQ(cell->preferredTravelConceptLabel.lock()->attributedText()->string(), "커플 여행");
        EXPECT_DOUBLE_EQ(cell->scoreRatingView.lock()->value(), 4.5);
        const auto& rows = cell->stackView.lock()->arrangedSubviews();
        ASSERT_EQ(rows.size(), 5u);
        for (std::size_t i = 0; i < rows.size(); ++i) {
            // The bar and its count label are found by tag inside the arranged row, 101 for the
            // bar and 102 for the label.
            auto bar = std::dynamic_pointer_cast<KOZLineChartView>(rows[i]->viewWithTag(101));
            auto label = std::dynamic_pointer_cast<UILabel>(rows[i]->viewWithTag(102));
            ASSERT_NE(bar, nullptr);
            EXPECT_EQ(bar->maximumValue(), c.maximum);
            EXPECT_EQ(bar->value(), c.shown[i]);
            EXPECT_EQ(label->text(), c.labels[i]);
            EXPECT_EQ(bar->layer().cornerRadius, 2);
            EXPECT_EQ(pin(bar, NSLayoutAttribute::width), 375 - 152);
        }
        // The trailing and bottom insets are read as positive constants, with the same sign as
        // leading and top.
        EXPECT_EQ(cell->mainViewLeadingConstraint.lock()->constant(), 16);
        EXPECT_EQ(cell->mainViewTrailingConstraint.lock()->constant(), 16);
        EXPECT_EQ(cell->mainViewTopConstraint.lock()->constant(), 8);
        EXPECT_EQ(cell->mainViewBottomConstraint.lock()->constant(), 8);
        EXPECT_TRUE(cell->isShowedChartView());
    }
    // A full row spans the bar's whole width.
    auto all = std::dynamic_pointer_cast<KOZLineChartView>(first->stackView.lock()->arrangedSubviews()[0]->viewWithTag(101));
    // The bar was last set to 7 of 10. Nine of nine is a ratio of 1, so the filled part becomes
    // 375 - 152 = 223 points, and the bar found before this call shows it because the row views
    // are kept.
    first->configureWithModel(KOZReviewSummaryTableViewCellModel(5, NSAttributedString("5.0"), {9, 0, 0, 0, 0},
                                                                 NSAttributedString("")));
    EXPECT_EQ(all->realWidth(), 375 - 152);
}

}  // namespace
