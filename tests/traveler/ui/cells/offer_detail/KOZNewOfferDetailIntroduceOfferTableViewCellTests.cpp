#include "OfferDetailRowsTestSupport.h"

#include "platform/ui/text/TextMetrics.h"
#include "tests/support/CaseTable.h"
#include "traveler/ui/cells/offer_detail/KOZNewOfferDetailIntroduceOfferTableViewCell.h"

#include <functional>

// A namespace of its own: the program compiles its sources in unity batches.
namespace koz_new_offer_detail_introduce_offer_table_view_cell_tests {

namespace {

using Model = KOZNewOfferDetailIntroduceOfferModel;
using Cell = KOZNewOfferDetailIntroduceOfferTableViewCell;

// `count` lines of the introduction, one short word each: at 15 points
// with 6 points of line spacing they are 24 × count − 6 tall. The title's
// one line of 18 points is 22 tall.
std::string lines(int count, const std::string& word = "가나다라") {
    std::string text;
    for (int i = 0; i < count; ++i) text += (i ? "\n" : "") + word;
    return text;
}

std::string offerJSON(const std::optional<std::string>& subtitle, const std::optional<std::string>& introduction) {
    std::string json = R"({"id": 7, "type": "tour")";
    if (subtitle) json += R"(, "subtitle": ")" + *subtitle + "\"";
    if (introduction) {
        std::string escaped;
        for (char c : *introduction) escaped += c == '\n' ? std::string("\\n") : std::string(1, c);
        json += R"(, "introduction": ")" + escaped + "\"";
    }
    return json + "}";
}

// The 15-point introduction font one line of 440 points, to reach the
// limit exactly; other fonts as usual.
struct TallIntroductionLine : TextMetrics {
    CGFloat lineHeight(const UIFont& font) const override {
        return font.pointSize() == 15 ? 440 : TextMetrics::lineHeight(font);
    }
};

class IntroductionRow : public CellTest {
protected:
    void SetUp() override {
        CellTest::SetUp();
        ext::register_<Cell>(*table);
    }
    void TearDown() override {
        TextMetrics::install(nullptr);
        CellTest::TearDown();
    }
    std::shared_ptr<Model> model(const std::string& subtitle, const std::string& introduction) {
        auto offer = detailOffer(offerJSON(subtitle, introduction));
        return std::make_shared<Model>(*offer, [this](Cell& cell) {
            reports.push_back(cell.model() ? cell.model()->height : -2);
        });
    }
    static bool limitActive(const Cell& cell) {
        return cell.contentLabelHeightConstraint && cell.contentLabelHeightConstraint->isActive();
    }
    static CGFloat moreHeight(const Cell& cell) {
        auto constraint = cell.moreButtonHeightConstraint.lock();
        return constraint ? constraint->constant() : -1;
    }
    static bool moreShown(const Cell& cell) { return !cell.moreButton.lock()->isHidden(); }

    // The height the model held whenever the screen heard a more tap.
    std::vector<CGFloat> reports;
};

struct ExpansionCase {
    const char* name;
    std::string introduction;
    bool tallLines;
    bool moreButton;
    CGFloat openHeight;  // after a more tap; 0 when the button is not there
};

class IntroductionExpansion : public IntroductionRow, public WithCase<ExpansionCase> {};

const ExpansionCase kExpansionCases[] = {
    {"ShortTextShowsWholeWithoutButton", lines(3), false, false, 0},
    {"EighteenLinesStayBelowTheLimit", lines(18), false, false, 0},
    {"ATextReachingTheLimitExactlyGetsTheButton", "가", true, true, 23 + 22 + 7 + 440 + 23},
    {"ALongTextIsCutAndOpensToItsWholeHeight", lines(30), false, true, 23 + 22 + 7 + (24 * 30 - 6) + 23},
};

CASE_TEST(IntroductionExpansion, TheMoreButtonShowsAtTheLimitAndOneTapOpensTheText) {
    const auto& c = GetParam();
    if (c.tallLines) TextMetrics::install(std::make_shared<TallIntroductionLine>());
    auto row = model("남산 야경 투어", c.introduction);
    auto cell = showRow<Cell>(row);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(row->reuseIdentifier, "KOZNewOfferDetailIntroduceOfferTableViewCell");
    EXPECT_EQ(cell->selectionStyle, UITableViewCellSelectionStyle::none);
    EXPECT_EQ(cell->titleLabel.lock()->text(), "남산 야경 투어");
    EXPECT_EQ(cell->contentLabel.lock()->text(), c.introduction);
    EXPECT_EQ(row->height, UITableViewAutomaticDimension);
    EXPECT_TRUE(limitActive(*cell));
    EXPECT_EQ(moreShown(*cell), c.moreButton);
    EXPECT_EQ(moreHeight(*cell), c.moreButton ? 40 : 0);

    const bool tapped = cell->moreButton.lock()->simulateTap();
    EXPECT_EQ(tapped, c.moreButton);  // a hidden button takes no tap
    if (!c.moreButton) {
        EXPECT_TRUE(reports.empty());
        EXPECT_EQ(row->height, UITableViewAutomaticDimension);
        return;
    }
    // The screen heard the tap once, with the open height already in the model.
    EXPECT_EQ(reports, std::vector<CGFloat>{c.openHeight});
    EXPECT_EQ(row->height, c.openHeight);
    EXPECT_EQ(cell->expandedHeight(), c.openHeight);
    EXPECT_TRUE(row->expanded);
    EXPECT_FALSE(limitActive(*cell));
    EXPECT_FALSE(moreShown(*cell));
    EXPECT_EQ(moreHeight(*cell), 0);

    // Opening is once: another press reports nothing.
    cell->moreButtonAction(*cell->moreButton.lock());
    EXPECT_EQ(reports.size(), 1u);
}

INSTANTIATE_CASES(Cases, IntroductionExpansion, kExpansionCases,
                  [](const auto& info) { return std::string(info.param.name); });

TEST_F(IntroductionRow, AReusedCellShowsItsNewModelsTextAndFoldState) {
    auto open = model("제목 하나", lines(30));
    auto cell = showRow<Cell>(open);
    ASSERT_NE(cell, nullptr);
    cell->moreButton.lock()->simulateTap();
    ASSERT_TRUE(open->expanded);

    // Another long introduction in the same cell starts cut again.
    auto closed = model("제목 둘", lines(25, "마바사"));
    ASSERT_EQ(showRow<Cell>(closed), cell);
    EXPECT_EQ(cell->titleLabel.lock()->text(), "제목 둘");
    EXPECT_EQ(cell->contentLabel.lock()->text(), lines(25, "마바사"));
    EXPECT_TRUE(limitActive(*cell));
    EXPECT_TRUE(moreShown(*cell));
    EXPECT_EQ(closed->height, UITableViewAutomaticDimension);
    EXPECT_FALSE(closed->expanded);

    // The opened model comes back open, its height from the text it shows.
    ASSERT_EQ(showRow<Cell>(open), cell);
    EXPECT_FALSE(limitActive(*cell));
    EXPECT_FALSE(moreShown(*cell));
    EXPECT_EQ(open->height, 23 + 22 + 7 + (24 * 30 - 6) + 23);

    // A present but empty subtitle shows nothing rather than the last row's,
    // and the next title keeps the designed look.
    auto untitled = model("", lines(2));
    ASSERT_EQ(showRow<Cell>(untitled), cell);
    EXPECT_EQ(cell->titleLabel.lock()->text(), "");
    EXPECT_FALSE(moreShown(*cell));
    ASSERT_EQ(showRow<Cell>(closed), cell);
    EXPECT_EQ(cell->titleLabel.lock()->text(), "제목 둘");
    const auto look = cell->titleLabel.lock()->attributedText()->attributes(0);
    ASSERT_NE(attributeValue<UIFont>(look, NSAttributedStringKey::font), nullptr);
    EXPECT_EQ(attributeValue<UIFont>(look, NSAttributedStringKey::font)->pointSize(), 18);
}

TEST_F(IntroductionRow, TheLabelsWrapAtTheScreenWidthLessTheMargins) {
    auto cell = showRow<Cell>(model("제목", lines(1)));
    ASSERT_NE(cell, nullptr);
    for (const auto& label : {cell->titleLabel.lock(), cell->contentLabel.lock()}) {
        EXPECT_EQ(label->preferredMaxLayoutWidth(), 375 - 32);
        EXPECT_EQ(label->frame().size.width, 375 - 32);
    }
    // A tap on the row itself selects nothing: the offer detail screen keeps
    // no selection for it and the cell shows none.
    EXPECT_EQ(cell->selectionStyle, UITableViewCellSelectionStyle::none);
    EXPECT_EQ(cell->moreButton.lock()->accessibilityIdentifier(), "offerDetail.introduction.more");
}

}  // namespace

}  // namespace koz_new_offer_detail_introduce_offer_table_view_cell_tests
