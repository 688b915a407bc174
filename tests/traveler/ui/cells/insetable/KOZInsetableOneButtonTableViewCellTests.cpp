/*
 * Shows a one-button row through the table and checks how the button's attributes turn into edge
 * insets, border, constraints and a tap callback. The show helper builds the model and puts it in
 * the table, and calling it again binds a new model to the row. That is how the tests check that
 * values of the previous model are cleared.
 */
#include "../CellTestSupport.h"

#include "platform/ui/drawing/CALayer.h"
#include "traveler/ui/cells/insetable/KOZInsetableOneButtonTableViewCell.h"

namespace {

using Position = ButtonAttributes::ButtonImagePosition;

class OneButtonRow : public CellTest {
protected:
    void SetUp() override {
        CellTest::SetUp();
        ext::register_<KOZInsetableOneButtonTableViewCell>(*table);
    }
    std::shared_ptr<KOZInsetableOneButtonTableViewCell> show(ButtonAttributes attributes, UIEdgeInsets inset = {},
                                                             std::function<void()> callback = nullptr) {
        return showRow<KOZInsetableOneButtonTableViewCell>(
            std::make_shared<KOZInsetableOneButtonTableViewCellModel>(std::move(attributes), inset, callback));
    }
    std::shared_ptr<UIImage> arrow = std::make_shared<UIImage>("ic_arrow", CGSize{8, 8});
};

TEST_F(OneButtonRow, TheImageSideAndSpacingSetTheEdgeInsets) {
    struct Case {
        const char* name;
        Position position;
        CGFloat spacing;
        UIEdgeInsets content, image;
        UISemanticContentAttribute semantic;
    } cases[] = {
        {"left, no spacing", Position::left, 0, {0, 0, 0, 0}, {0, 0, 0, 0}, UISemanticContentAttribute::unspecified},
        {"right, no spacing", Position::right, 0, {0, 0, 0, 0}, {0, 0, 0, 0},
         UISemanticContentAttribute::forceRightToLeft},
        {"left, 10", Position::left, 10, {0, 5, 0, -5}, {0, -5, 0, 5}, UISemanticContentAttribute::unspecified},
        {"right, 10", Position::right, 10, {0, -5, 0, 5}, {0, 5, 0, -5},
         UISemanticContentAttribute::forceRightToLeft},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto cell = show(ButtonAttributes(NSAttributedString("후기 더 보기"), arrow, 40, c.position, c.spacing));
        ASSERT_NE(cell, nullptr);
        auto button = cell->button.lock();
        // The spacing is split in half: 10 gives 5 and -5 on the content and the opposite signs on
        // the image. Left and right add up to 0, so the insets do not make the button wider. With
        // the image on the right every sign is flipped.
        EXPECT_EQ(button->contentEdgeInsets(), c.content);
        EXPECT_EQ(button->imageEdgeInsets(), c.image);
        // The right-hand image comes from forcing right-to-left order, which swaps image and
        // title.
        EXPECT_EQ(button->semanticContentAttribute(), c.semantic);
        EXPECT_EQ(button->attributedTitle(UIControlState::normal)->string(), "후기 더 보기");
        EXPECT_EQ(button->image(UIControlState::normal), arrow);
    }
}

TEST_F(OneButtonRow, ABorderlessModelClearsTheBorderOfTheReusedCell) {
    auto bordered = show(ButtonAttributes(NSAttributedString("a"), arrow, 40, Position::right, 0, 2, 1,
                                          ColorName::gray200));
    auto button = bordered->button.lock();
    EXPECT_EQ(button->layer().cornerRadius, 2);
    EXPECT_EQ(button->layer().borderWidth, 1);
    EXPECT_EQ(button->layer().borderColor, ColorName::gray200.color());

    auto plain = show(ButtonAttributes(NSAttributedString("b"), arrow, 52), {8, 16, 8, 16});
    // Without this the checks below could pass on a fresh cell that never had a border.
    ASSERT_EQ(plain, bordered);
    EXPECT_EQ(button->layer().cornerRadius, 0);
    EXPECT_EQ(button->layer().borderWidth, 0);
    EXPECT_EQ(button->layer().borderColor, std::nullopt);
    EXPECT_EQ(pin(button, NSLayoutAttribute::height), 52);
    EXPECT_EQ(pinnedInsets(button), (UIEdgeInsets{8, 16, 8, 16}));
    // Four edges and one height; a second set from the second binding would make it 10.
    EXPECT_EQ(builderConstraintCount(button), 5u);
}

TEST_F(OneButtonRow, TheHeightGivesWayToTheEdgesAndATapCallsTheCallbackOnce) {
    int taps = 0;
    auto cell = show(ButtonAttributes(NSAttributedString("a"), arrow, 40), {}, [&] { ++taps; });
    auto button = cell->button.lock();
    // The height has priority 500 and the edges 750, so when the row's height disagrees with the
    // model's 40, the height constraint is the one broken.
    for (const auto& line : button->builderConstraints())
        for (const auto& made : line->layoutConstraints())
            EXPECT_EQ(made->priority().rawValue(),
                      made->firstAttribute() == NSLayoutAttribute::height ? 500.0f : 750.0f);
    EXPECT_EQ(pin(button, NSLayoutAttribute::height), 40);
    EXPECT_EQ(pinnedInsets(button), (UIEdgeInsets{}));
    button->simulateTap();
    EXPECT_EQ(taps, 1);

    auto silent = show(ButtonAttributes(NSAttributedString("a"), arrow, 40));
    silent->button.lock()->simulateTap();
    // Still 1: the second model has no callback, and the one given first must not fire again from
    // the button.
    EXPECT_EQ(taps, 1);
}

}  // namespace
