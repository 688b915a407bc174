#include "OfferDetailRowsTestSupport.h"

#include "traveler/ui/cells/offer_detail/KOZNewOfferCharacteristicMarkingTableViewCell.h"

#include <vector>

// A namespace of its own: the program compiles its sources in unity batches.
namespace koz_new_offer_characteristic_marking_table_view_cell_tests {

namespace {

using Model = KOZNewOfferCharacteristicMarkingTableViewCellModel;
using Cell = KOZNewOfferCharacteristicMarkingTableViewCell;

std::shared_ptr<KOZOffer> markedOffer(bool guarantee, bool instant) {
    return detailOffer(std::string("{\"id\": 3, \"price_guarantee\": ") + (guarantee ? "true" : "false") +
                       ", \"ignore_wait_confirm\": " + (instant ? "true" : "false") + "}");
}

class MarksRow : public CellTest {
protected:
    void SetUp() override {
        CellTest::SetUp();
        ext::register_<Cell>(*table);
    }
    std::shared_ptr<Cell> show(const Model& model) { return showRow<Cell>(std::make_shared<Model>(model)); }

    // Which of the mark views show, in outlet order.
    static std::string shown(const Cell& cell) {
        std::string line;
        const auto add = [&](const char* name, const std::shared_ptr<UIView>& view) {
            if (view && !view->isHidden()) line += line.empty() ? name : std::string(" ") + name;
        };
        add("guarantee", cell.priceGuaranteeView.lock());
        add("instant", cell.instantBookingView.lock());
        add("icon", cell.instantBookingImageView.lock());
        add("about", cell.aboutInstantBookingButton.lock());
        return line;
    }
};

TEST_F(MarksRow, EachMarkShowsForItsOwnFlagAndAReusedCellFollowsTheNewOffer) {
    struct Case {
        const char* name;
        bool guarantee, instant;
        const char* shown;
    } cases[] = {
        {"price guarantee only", true, false, "guarantee"},
        {"instant booking only", false, true, "instant icon about"},
        {"both", true, true, "guarantee instant icon about"},
        {"neither (the screen adds no row)", false, false, ""},
    };
    std::shared_ptr<Cell> first;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto cell = show(Model(markedOffer(c.guarantee, c.instant)));
        ASSERT_NE(cell, nullptr);
        if (!first) first = cell;
        EXPECT_EQ(cell, first);  // one cell, rebound each time
        EXPECT_EQ(shown(*cell), c.shown);
        EXPECT_EQ(cell->selectionStyle, UITableViewCellSelectionStyle::none);
    }
    // Binding no model leaves the row as it was.
    first->setModel(std::nullopt);
    EXPECT_EQ(shown(*first), "");
    EXPECT_TRUE(first->model().has_value());
}

TEST_F(MarksRow, TheAboutButtonHandsItselfToTheHandlerWhenThereIsOne) {
    std::vector<std::shared_ptr<UIView>> anchors;
    auto cell = show(Model(markedOffer(false, true), [&](const std::shared_ptr<UIView>& source) {
        anchors.push_back(source);
    }));
    ASSERT_NE(cell, nullptr);
    auto about = cell->aboutInstantBookingButton.lock();
    ASSERT_NE(about, nullptr);
    EXPECT_EQ(about->accessibilityIdentifier(), "offerDetail.instantBooking");
    EXPECT_TRUE(about->simulateTap());
    ASSERT_EQ(anchors.size(), 1u);
    EXPECT_EQ(anchors.front(), about);

    // A model made while the screen had no handler: the tap does nothing.
    show(Model(markedOffer(false, true)));
    EXPECT_TRUE(about->simulateTap());
    EXPECT_EQ(anchors.size(), 1u);

    // The price-guarantee-only row hides the button, which no finger reaches.
    show(Model(markedOffer(true, false), [&](const std::shared_ptr<UIView>& source) { anchors.push_back(source); }));
    EXPECT_FALSE(about->simulateTap());
    EXPECT_EQ(anchors.size(), 1u);
}

}  // namespace

}  // namespace koz_new_offer_characteristic_marking_table_view_cell_tests
