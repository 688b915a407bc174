/*
 * Binds item models to the chip, full button, inset label and image-over-label cells of a
 * collection and compares the resulting views with expected values. Models go in through produce,
 * showItem or configureWithModel, and the results are read back from outlets, layers and
 * constraint constants. The fixture registers the first two cells by type; the tests of the other
 * two register the nib named by the item before they produce a cell. Those last two tests also
 * bind further models to a cell already in use, to show that its constraints are moved and not
 * added.
 */
#include "../CellTestSupport.h"

#include "platform/ui/drawing/CALayer.h"
#include "platform/ui/views/UIStackView.h"
#include "traveler/extensions/ui/KOZLabel.h"
#include "traveler/ui/cells/insetable/KOZFullButtonCollectionViewCell.h"
#include "traveler/ui/cells/insetable/KOZFullLabelCollectionViewCell.h"
#include "traveler/ui/cells/insetable/KOZInsetableLabelCollectionViewCell.h"
#include "traveler/ui/cells/insetable/KOZInsetableVerticalLabelWithImageCollectionViewCell.h"
#include "traveler/extensions/ui/ColorName.h"

namespace {

class CollectionItems : public CellTest {
protected:
    void SetUp() override {
        CellTest::SetUp();
        ext::register_<KOZFullLabelCollectionViewCell>(*collection);
        ext::register_<KOZFullButtonCollectionViewCell>(*collection);
    }
    // As the collection-hosting row registers its items: the nib named by
    // the item's reuse identifier, under that identifier.
    void registerAsHosted(const CollectionViewCellModel& item) {
        collection->registerNib(item.reuseIdentifier, item.reuseIdentifier);
    }
    // Reads a constant straight through a weak outlet. lock() is dereferenced without a check, so
    // the outlet must be connected and the caller must still hold the cell.
    static CGFloat constant(const std::weak_ptr<NSLayoutConstraint>& outlet) { return outlet.lock()->constant(); }
};

TEST_F(CollectionItems, ChipsShowTheirKindAsATable) {
    using Margins = UIEdgeInsets;
    struct Case {
        const char* name;
        std::shared_ptr<KOZFullLabelCollectionViewCellModel> item;
        bool badgeHidden;
        CGFloat border;
        Margins margins;  // top, left, bottom, right constants
        // std::nullopt means that the color is not checked in this row, not that the label is
        // expected to have none.
        std::optional<UIColor> textColor;
        std::optional<UIColor> background;
    } cases[] = {
        {"plain chip from a text alone", std::make_shared<KOZFullLabelCollectionViewCellModel>(NSAttributedString("필터")),
         true, 0, {0, 2, 0, 2}, std::nullopt, std::nullopt},
        {"plain chip with border and badge",
         std::make_shared<KOZFullLabelCollectionViewCellModel>(NSAttributedString("필터"), true, false, true,
                                                               Margins{4, 8, 4, 8}),
         false, 0.5, {4, 8, 4, 8}, std::nullopt, std::nullopt},
        {"gray variant keeps its own top and bottom",
         std::make_shared<KOZFullLabelCollectionViewCell2Model>(NSAttributedString("필터"), false, false, false,
                                                                Margins{4, 8, 4, 8}),
         true, 0, {18, 8, 14, 8}, ColorName::gray500.color(), std::nullopt},
        {"selected selectable chip",
         std::make_shared<KOZFullLabelSelectCollectionViewCellModel>(NSAttributedString("옵션"), false, false, true),
         true, 0, {0, 2, 0, 2}, UIColor::white(), ColorName::gray600.color()},
        {"unselected selectable chip",
         std::make_shared<KOZFullLabelSelectCollectionViewCellModel>(NSAttributedString("옵션"), false, false, false),
         true, 0, {0, 2, 0, 2}, ColorName::gray500.color(), ColorName::gray60.color()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.item->reuseIdentifier, "KOZFullLabelCollectionViewCell");
        auto cell = produce<KOZFullLabelCollectionViewCell>(*c.item);
        ASSERT_NE(cell, nullptr);
        auto label = cell->cellLabel.lock();
        EXPECT_EQ(label->attributedText()->string(), c.item->attributedText.string());
        EXPECT_EQ(cell->badgeView.lock()->isHidden(), c.badgeHidden);
        EXPECT_EQ(label->layer().borderWidth, c.border);
        // Constants are collected in the order top, left, bottom, right to match UIEdgeInsets. The
        // gray variant is given {4, 8, 4, 8} and must read {18, 8, 14, 8}: only the side margins
        // come from the argument. Chips built without margins read {0, 2, 0, 2}.
        EXPECT_EQ((Margins{constant(cell->topConstraint), constant(cell->leftConstraint),
                           constant(cell->bottomConstraint), constant(cell->rightConstraint)}),
                  c.margins);
        if (c.textColor) {
            EXPECT_EQ(label->textColor(), *c.textColor);
        }
        if (c.background) {
            EXPECT_EQ(label->backgroundColor(), *c.background);
        }
        // Compares pointers, not contents: produce receives the model by reference, yet the cell
        // must end up with the very object that the row owns.
        EXPECT_EQ(cell->model, c.item);
    }
}

// update writes into the model that the collection already shows, so no item is replaced. Given a
// text alone it puts the badge, the selection and the margins back to their defaults, {4, 8, 4, 8}
// becoming {0, 2, 0, 2}, while the border flag keeps the value it had from construction.
TEST_F(CollectionItems, AChipUpdatedInPlaceResetsWhatTheUpdateLeavesOutButKeepsItsBorder) {
    auto chip = std::make_shared<KOZFullLabelCollectionViewCellModel>(NSAttributedString("가격"), true, false, true,
                                                                      UIEdgeInsets{4, 8, 4, 8});
    auto cell = showItem<KOZFullLabelCollectionViewCell>(chip);
    ASSERT_NE(cell, nullptr);
    chip->update(NSAttributedString("평점"));
    EXPECT_FALSE(chip->isShowBadge);
    EXPECT_FALSE(chip->selected);
    EXPECT_EQ(chip->labelMargin, (UIEdgeInsets{0, 2, 0, 2}));
    EXPECT_FALSE(chip->isHiddenBorder);
    collection->reloadData();
    collection->layoutIfNeeded();
    // The cell is looked up again because a reload may place a different instance at the position
    // than the one held in cell.
    auto shown = std::dynamic_pointer_cast<KOZFullLabelCollectionViewCell>(collection->cellForItem(IndexPath(0, 0)));
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->cellLabel.lock()->attributedText()->string(), "평점");
    EXPECT_EQ(shown->cellLabel.lock()->layer().borderWidth, 0.5);
    EXPECT_TRUE(shown->badgeView.lock()->isHidden());
}

TEST_F(CollectionItems, TheFullButtonTakesItsMarginsAndCallsItsActionOnce) {
    // One counter is captured by reference by the closures of all rows, so it must outlive the
    // cases and be set to zero before each row.
    int taps = 0;
    struct Case {
        const char* name;
        KOZFullButtonCollectionViewCellModel item;
        UIEdgeInsets constants;  // top, leading, bottom, trailing
    } cases[] = {
        {"no margin fills the item", KOZFullButtonCollectionViewCellModel("호텔 더 보기", [&] { ++taps; }), {}},
        {"side margins", KOZFullButtonCollectionViewCellModel("한인민박 더 보기", UIEdgeInsets{0, 16, 0, 16}, [&] { ++taps; }),
         {0, 16, 0, 16}},
        {"empty title still taps", KOZFullButtonCollectionViewCellModel("", [&] { ++taps; }), {}},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        taps = 0;
        EXPECT_EQ(c.item.reuseIdentifier, "KOZFullButtonCollectionViewCell");
        auto cell = produce<KOZFullButtonCollectionViewCell>(c.item);
        ASSERT_NE(cell, nullptr);
        auto button = cell->cellButton.lock();
        auto title = button->attributedTitle(UIControlState::normal);
        ASSERT_TRUE(title.has_value());
        EXPECT_EQ(title->string(), c.item.titleText);
        // attributes(0) needs a first character, so the row with the empty title skips the color
        // and kerning checks.
        if (title->length() > 0) {
            const auto attributes = title->attributes(0);
            EXPECT_EQ(*attributeValue<UIColor>(attributes, NSAttributedStringKey::foregroundColor),
                      ColorName::blue500.color());
            EXPECT_EQ(attributeNumber(attributes, NSAttributedStringKey::kern), -0.3F);
        }
        EXPECT_EQ((UIEdgeInsets{constant(cell->buttonTopSpacingConstraint), constant(cell->buttonLeadingConstraint),
                                constant(cell->buttonBottomSpacingConstraint),
                                constant(cell->buttonTrailingConstraint)}),
                  c.constants);
        button->sendActions(UIControlEvents::touchUpInside);
        // Exactly one: because the rows share the counter, an action left over from an earlier row
        // on a recycled button would raise it to 2.
        EXPECT_EQ(taps, 1);
    }
    // Without an action, a tap does nothing.
    auto cell = produce<KOZFullButtonCollectionViewCell>(*std::make_shared<KOZFullButtonCollectionViewCellModel>(
        "더 보기", std::function<void()>{}));
    // No expectation follows this call. Calling an empty std::function throws
    // std::bad_function_call, so the test passes only if the tap leaves the empty action uncalled.
    cell->cellButton.lock()->sendActions(UIControlEvents::touchUpInside);
}

TEST_F(CollectionItems, AnInsetLabelItemAppliesItsLookAndMovesTheSameConstraints) {
    KOZInsetableLabelCollectionViewCellModel plain(NSAttributedString("서울"));
    registerAsHosted(plain);
    auto cell = produce<KOZInsetableLabelCollectionViewCell>(plain);
    ASSERT_NE(cell, nullptr);
    auto label = cell->label.lock();
    EXPECT_EQ(label->attributedText()->string(), "서울");
    EXPECT_EQ(pinnedInsets(label), UIEdgeInsets{});
    EXPECT_EQ(cell->layer().borderWidth, 0);
    EXPECT_DOUBLE_EQ(cell->layer().cornerRadius, 0.9);
    EXPECT_TRUE(cell->layer().masksToBounds);
    // Taken after the first binding, as the baseline for the loop: later insets may change
    // constants, but a higher count would mean that constraints had piled up.
    const auto count = builderConstraintCount(label);

    struct Case {
        const char* name;
        InsetableLabelCollectionViewCellAttributes look;
        UIEdgeInsets inset;
        bool clips;
    } cases[] = {
        {"bordered, rounded, inset", {1, ColorName::gray200, 4, ColorName::white}, {4, 8, 4, 8}, true},
        {"square corners turn clipping off", {0, ColorName::white, 0, ColorName::white}, {10, 10, 10, 10}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        KOZInsetableLabelCollectionViewCellModel item(NSAttributedString(""), c.look, std::nullopt, std::nullopt,
                                                      c.inset);
        // The same cell is bound again with no reuse step in between, so each look has to
        // overwrite the last one in full. The second row checks this: its border of 0 and its
        // radius of 0 follow a border of 1 and a radius of 4.
        cell->configureWithModel(item);
        EXPECT_EQ(pinnedInsets(label), c.inset);
        EXPECT_EQ(builderConstraintCount(label), count);
        EXPECT_EQ(cell->layer().borderWidth, c.look.borderWidth);
        EXPECT_EQ(cell->layer().borderColor, c.look.borderColor.color());
        // Clipping goes with the radius: on for 0.9 and 4, off for 0.
        EXPECT_EQ(cell->layer().masksToBounds, c.clips);
        EXPECT_EQ(label->attributedText()->string(), "");
    }
}

TEST_F(CollectionItems, AnImageOverLabelItemSizesItsStackAndImageByKind) {
    using Attributes = VerticalLabelWithImageCollectionViewCellAttributes;
    KOZInsetableVerticalLabelWithImageCollectionViewCellModel located(
        Attributes(Attributes::ImageType::url{"https://i/map.png", 60}, NSAttributedString("강남역"), 8.5,
                   UIStackView::Alignment::leading, 0, std::nullopt, 2));
    registerAsHosted(located);
    auto cell = produce<KOZInsetableVerticalLabelWithImageCollectionViewCell>(located);
    ASSERT_NE(cell, nullptr);
    // 45 is the stack height when the model is given none; the second item passes 60 and gets 60.
    EXPECT_EQ(pin(cell->stackView, NSLayoutAttribute::height), 45);
    EXPECT_EQ(pinnedInsets(cell->stackView), UIEdgeInsets{});
    EXPECT_EQ(pin(cell->imageView, NSLayoutAttribute::height), 60);
    EXPECT_EQ(cell->imageView->contentMode(), UIViewContentMode::scaleAspectFill);
    EXPECT_EQ(cell->stackView->spacing(), 8.5);
    EXPECT_TRUE(cell->imageView->layer().masksToBounds);
    EXPECT_EQ(cell->imageView->layer().borderColor, std::nullopt);
    EXPECT_EQ(cell->label->attributedText()->string(), "강남역");
    EXPECT_EQ(fetched, std::vector<std::string>{"https://i/map.png"});

    // A ready image on a new cell keeps the image's 44 points; a new inset
    // moves the same constraints.
    auto icon = std::make_shared<UIImage>("ic_pin", CGSize{20, 20});
    KOZInsetableVerticalLabelWithImageCollectionViewCellModel ready(
        Attributes(Attributes::ImageType::image{icon}, NSAttributedString("내 위치"), 4, UIStackView::Alignment::center,
                   1, ColorName::gray200, 0),
        60, UIEdgeInsets{10, 10, 10, 10});
    auto fresh = produce<KOZInsetableVerticalLabelWithImageCollectionViewCell>(ready, 1);
    ASSERT_NE(fresh, nullptr);
    // The 44 below holds for a cell that was never bound to a url item; one that was could still
    // carry its 60.
    ASSERT_NE(fresh, cell);
    EXPECT_EQ(pin(fresh->imageView, NSLayoutAttribute::height), 44);
    EXPECT_EQ(fresh->imageView->image(), icon);
    EXPECT_EQ(fresh->imageView->contentMode(), UIViewContentMode::center);
    EXPECT_FALSE(fresh->imageView->layer().masksToBounds);
    EXPECT_EQ(fresh->imageView->layer().borderColor, ColorName::gray200.color());
    EXPECT_EQ(pinnedInsets(fresh->stackView), (UIEdgeInsets{10, 10, 10, 10}));
    EXPECT_EQ(pin(fresh->stackView, NSLayoutAttribute::height), 60);
    const auto count = builderConstraintCount(fresh->stackView);
    // Binds the first item to the second cell: its zero inset has to bring all four constants back
    // from 10 to 0.
    fresh->configureWithModel(located);
    EXPECT_EQ(builderConstraintCount(fresh->stackView), count);
    EXPECT_EQ(pinnedInsets(fresh->stackView), UIEdgeInsets{});
}

}  // namespace
