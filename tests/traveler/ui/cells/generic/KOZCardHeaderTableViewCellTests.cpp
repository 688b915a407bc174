/*
 * Shows card header rows in a table and reads back the cell's labels, button and constraint
 * constants. One test runs the layout through a table of cases, with and without a subtitle and a
 * button; the other covers the top margin and the button's tap. The cell type is registered in
 * SetUp, before a row is shown. Rows follow one another on the same table, so a case can also
 * expose what an earlier one left behind.
 */
#include "../CellTestSupport.h"

#include "platform/ui/views/UIStackView.h"
#include "traveler/ui/cells/generic/KOZCardHeaderTableViewCell.h"

namespace {

class CardHeaderRow : public CellTest {
protected:
    void SetUp() override {
        CellTest::SetUp();
        ext::register_<KOZCardHeaderTableViewCell>(*table);
    }
    // The outlet is weak and read without a check, so the caller has to hold the cell meanwhile.
    static CGFloat constant(const std::weak_ptr<NSLayoutConstraint>& outlet) { return outlet.lock()->constant(); }
};

TEST_F(CardHeaderRow, TheLayoutFollowsSubtitleAndButtonAsATable) {
    const CGFloat S = 375;
    struct Case {
        const char* name;
        std::string subTitle;
        std::optional<std::string> buttonTitle;
        bool handler;
        CGFloat margin;
        CGFloat spacing, stackBottom, buttonBottom;
        // Two separate answers: an empty title hides the button but still reserves its column,
        // while an absent title gives up both. In these cases the handler affects neither.
        bool buttonHidden, buttonColumn;
    } cases[] = {
        {"title only", "", std::nullopt, false, 0, 0, 16, 10, true, false},
        {"with subtitle", "항공/숙박/렌터카 특가 상품", std::nullopt, false, 0, 4, 18, 8, true, false},
        {"with a button", "", "더 보기", true, 12, 0, 16, 10, false, true},
        {"button title without handler", "", "에어텔 더 보기", false, 0, 0, 16, 10, false, true},
        {"empty title with a handler keeps the column", "", "", true, 4, 0, 16, 10, true, true},
        {"no button again on the reused cell", "", std::nullopt, false, 0, 0, 16, 10, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto model = std::make_shared<KOZCardHeaderTableViewCellModel>(
            "에어텔", c.subTitle, c.buttonTitle, c.margin, c.handler ? std::function<void()>([] {}) : nullptr);
        auto cell = showRow<KOZCardHeaderTableViewCell>(model);
        ASSERT_NE(cell, nullptr);
        auto button = cell->rightButton.lock();
        // Measured on the button itself, so the expectations hold for whatever width the title
        // takes. With w = 40 and a margin of 12 the button is 90 wide, the stack's right inset 102
        // and the title 375 - 102 = 273.
        const CGFloat w = button->titleLabel()->intrinsicContentSize().width;
        EXPECT_EQ(cell->titleLabel.lock()->text(), "에어텔");
        EXPECT_EQ(cell->subTitleLabel.lock()->text(), c.subTitle);
        EXPECT_EQ(cell->titleStackView.lock()->spacing(), c.spacing);
        EXPECT_EQ(constant(cell->titleStackViewConstraintBottom), c.stackBottom);
        EXPECT_EQ(constant(cell->rightButtonConstraintBottom), c.buttonBottom);
        EXPECT_EQ(constant(cell->rightButtonConstraintTrailing), c.margin);
        EXPECT_EQ(button->isHidden(), c.buttonHidden);
        EXPECT_EQ(constant(cell->titleStackViewConstraintTop), 44);
        EXPECT_EQ(constant(cell->titleStackViewConstraintRight), c.buttonColumn ? 50 + w + c.margin : 16);
        EXPECT_EQ(constant(cell->rightButtonConstraintWidth), c.buttonColumn ? 50 + w : 16);
        EXPECT_EQ(constant(cell->titleLabelConstraintWidth), c.buttonColumn ? S - (50 + w + c.margin) : S - 32);
        EXPECT_EQ(constant(cell->subtitleLabelConstraintWidth), c.buttonColumn ? S - (50 + w + c.margin) : S - 32);
        if (c.buttonTitle && !c.buttonTitle->empty()) {
            EXPECT_GT(w, 0);
        }
        EXPECT_FALSE(cell->isShowBottomLine());
    }
}

TEST_F(CardHeaderRow, TheTopMarginIsTheModelsAndATapReachesOnlyAPresentHandler) {
    int taps = 0;
    auto cell = showRow<KOZCardHeaderTableViewCell>(std::make_shared<KOZCardHeaderTableViewCellModel>(
        20.f, "테마 여행", "", "테마 더 보기", 0, [&] { ++taps; }));
    EXPECT_EQ(constant(cell->titleStackViewConstraintTop), 20);
    cell->rightButton.lock()->simulateTap();
    EXPECT_EQ(taps, 1);
    showRow<KOZCardHeaderTableViewCell>(std::make_shared<KOZCardHeaderTableViewCellModel>("a", "", "b"));
    // The tap goes to the cell held from the first row, so a count still at 1 shows the earlier
    // handler is gone once a model without one is shown.
    cell->rightButton.lock()->simulateTap();
    EXPECT_EQ(taps, 1);
    KOZCardHeaderTableViewCellModel model("x");
    EXPECT_EQ(model.reuseIdentifier, "KOZCardHeaderTableViewCell");
    EXPECT_EQ(model.topMargin, 44.f);
}

}  // namespace
