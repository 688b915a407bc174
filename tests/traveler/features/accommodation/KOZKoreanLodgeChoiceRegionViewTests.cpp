/*
 * Checks how the region bar lays out a country name, an arrow, a city name and a choice button for
 * given texts. Tests call updateView and then compare the constraint constants, and for texts that
 * fit also the resulting frames, with widths computed from the labels' own natural widths, so no
 * font measurements are written down. One table covers missing and short texts, another covers
 * texts too wide for the screen. The last test taps the button with and without a handler.
 */
#include "traveler/features/accommodation/KOZKoreanLodgeChoiceRegionView.h"

#include "platform/ui/controls/UIButton.h"
#include "platform/ui/controllers/UINib.h"
#include "platform/ui/layout/NSLayoutConstraint.h"
#include "platform/ui/views/UIImageView.h"
#include "platform/ui/views/UILabel.h"
#include "tests/support/CaseTable.h"
#include "traveler/extensions/ui/KOZScreen.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

class ChoiceRegionBarTest : public testing::Test {
protected:
    void TearDown() override { UINib::unregisterAll(); }
    // The bar's constraints and subviews are reached through weak pointers; this expects the
    // constraint to be alive still, which holds while the fixture's bar keeps its views.
    static CGFloat constant(const std::weak_ptr<NSLayoutConstraint>& constraint) { return constraint.lock()->constant(); }
    CGFloat naturalWidth(const std::weak_ptr<UILabel>& label) const {
        return label.lock()->intrinsicContentSize().width;
    }
    // "group shown|hidden, arrow shown|hidden, offset N"
    std::string layout() const {
        // Packs three results into one string so that a case can state its whole expected look in
        // one field. The offset is cut to an integer, so a fraction would not show here.
        return std::string(bar->regionInfoLabelsView.lock()->isHidden() ? "group hidden" : "group shown") +
               (bar->arrowImageView.lock()->isHidden() ? ", arrow hidden" : ", arrow shown") +
               ", offset " + std::to_string(static_cast<int>(constant(bar->choiceButtonConstraintLeft)));
    }

    std::shared_ptr<KOZKoreanLodgeChoiceRegionView> bar = KOZKoreanLodgeChoiceRegionView::make({0, 0, 375, 48});
};

// A missing text and an empty one are separate inputs, because both must lead to the same empty
// layout.
struct BarCase {
    const char* name;
    std::optional<std::string> country;
    std::optional<std::string> city;
    const char* layout;
};

class ChoiceRegionBarLayoutTest : public ChoiceRegionBarTest, public WithCase<BarCase> {};

CASE_TEST(ChoiceRegionBarLayoutTest, WidthsFollowTheTextsNaturalWidths) {
    const auto& c = GetParam();
    bar->updateView(std::string("먼저 보인 아주 긴 나라"), std::string("먼저 보인 도시"));  // nothing of it stays
    bar->updateView(c.country, c.city);
    EXPECT_EQ(bar->countryLabel.lock()->text(), c.country.value_or(""));
    EXPECT_EQ(bar->cityLabel.lock()->text(), c.city.value_or(""));
    EXPECT_EQ(layout(), c.layout);
    // Each label gets one point more than its natural width.
    const CGFloat country = naturalWidth(bar->countryLabel) + 1;
    const CGFloat city = naturalWidth(bar->cityLabel) + 1;
    EXPECT_DOUBLE_EQ(constant(bar->countryLabelConstraintWidth), country);
    EXPECT_DOUBLE_EQ(constant(bar->cityLabelConstraintWidth), city);
    // The country alone decides whether the group has a real width: without one it stays at 16
    // even when a city is given. Otherwise, with label widths of 30 and 50, the group is 30 + 50 +
    // 40 = 120.
    const CGFloat group = c.country.value_or("").empty() ? 16 : country + city + 40;
    EXPECT_DOUBLE_EQ(constant(bar->regionInfoLabelsViewConstantWidth), group);
    // What the constraints say, the frames show: the names as wide as their
    // texts, the group after the margin and the button after the group.
    EXPECT_DOUBLE_EQ(bar->countryLabel.lock()->frame().size.width, country);
    EXPECT_DOUBLE_EQ(bar->cityLabel.lock()->frame().minX(), country + 24);
    EXPECT_DOUBLE_EQ(bar->cityLabel.lock()->frame().size.width, city);
    EXPECT_DOUBLE_EQ(bar->regionInfoLabelsView.lock()->frame().size.width, group);
    // The button starts after the 16 point margin, the group and its own offset. With only a
    // country, a group 120 wide puts it at 16 + 120 - 15 = 121.
    EXPECT_DOUBLE_EQ(bar->choiceButton.lock()->frame().minX(), 16 + group + constant(bar->choiceButtonConstraintLeft));
    // The names and the arrow stand inside their group, and the group and
    // the button inside the bar: nothing shown lies outside what holds it.
    const auto inside = [](const UIView& view) {
        // A view counts as inside when it or any ancestor is hidden, since nothing of it is drawn.
        // This matters for a city without a country, where the arrow is not hidden itself but its
        // group is.
        for (const UIView* shown = &view; shown; shown = shown->superview().get())
            if (shown->isHidden()) return true;
        const CGRect frame = view.frame(), room = view.superview()->bounds();
        return frame.minX() >= room.minX() && frame.maxX() <= room.maxX() && frame.minY() >= room.minY() &&
               frame.maxY() <= room.maxY();
    };
    for (const auto& [name, view] : std::initializer_list<std::pair<const char*, std::shared_ptr<UIView>>>{
             {"country", bar->countryLabel.lock()}, {"arrow", bar->arrowImageView.lock()},
             {"city", bar->cityLabel.lock()}, {"group", bar->regionInfoLabelsView.lock()},
             {"button", bar->choiceButton.lock()}})
        EXPECT_TRUE(inside(*view)) << name << " outside what holds it";
}

// The arrow follows the city and the group follows the country. The offset is 0 without a country,
// -15 for a country alone and 15 when both are given.
const BarCase kBars[] = {
    {"nothing", std::nullopt, std::nullopt, "group hidden, arrow hidden, offset 0"},
    {"emptyTexts", std::string(), std::string(), "group hidden, arrow hidden, offset 0"},
    {"onlyACountry", std::string("일본"), std::nullopt, "group shown, arrow hidden, offset -15"},
    {"countryAndCity", std::string("일본"), std::string("도쿄"), "group shown, arrow shown, offset 15"},
    {"aCityWithoutACountry", std::nullopt, std::string("도쿄"), "group hidden, arrow shown, offset 0"},
};

INSTANTIATE_CASES(Texts, ChoiceRegionBarLayoutTest, kBars,
                  [](const testing::TestParamInfo<BarCase>& info) { return info.param.name; });

// Runs without any updateView, so the bar must reach the empty layout while it is being made.
TEST_F(ChoiceRegionBarTest, TheFreshBarShowsTheEmptyLayout) {
    EXPECT_EQ(layout(), "group hidden, arrow hidden, offset 0");
    EXPECT_EQ(constant(bar->regionInfoLabelsViewConstantWidth), 16);
    EXPECT_EQ(bar->contentView->frame(), bar->bounds());
}

struct OverflowCase {
    const char* name;
    std::string country;
    std::string city;
    // True when the country label is the one cut, false when it is the city label.
    bool countryShrinks;
};

class ChoiceRegionBarOverflowTest : public ChoiceRegionBarTest, public WithCase<OverflowCase> {};

CASE_TEST(ChoiceRegionBarOverflowTest, OnlyTheWiderLabelGivesUpExactlyTheOverflow) {
    const auto& c = GetParam();
    bar->updateView(c.country, c.city);
    const CGFloat country = naturalWidth(bar->countryLabel);
    const CGFloat city = naturalWidth(bar->cityLabel);
    // Negative room is the overflow. On a 375 point screen with natural widths of 300 and 40 it is
    // 375 - 92 - (300 + 40 + 56) = -113, so the country label gets 301 - 113 = 188 and the city
    // keeps 41. The group is then 188 + 41 + 40 = 269, the same as 375 - 92 - 16 + 2.
    const CGFloat room = SCREEN_WIDTH() - 92 - (country + city + 56);
    ASSERT_LT(room, 0) << "the case must not fit";
    EXPECT_DOUBLE_EQ(constant(bar->countryLabelConstraintWidth), country + 1 + (c.countryShrinks ? room : 0));
    EXPECT_DOUBLE_EQ(constant(bar->cityLabelConstraintWidth), city + 1 + (c.countryShrinks ? 0 : room));
    // The group takes the widths after the cut: it fits the screen's room.
    EXPECT_DOUBLE_EQ(constant(bar->regionInfoLabelsViewConstantWidth), SCREEN_WIDTH() - 92 - 16 + 2);
}

// The third case pins the tie: the country is cut only when it is strictly wider, so equal widths
// cost the city.
const OverflowCase kOverflows[] = {
    {"aLongCountry", std::string(60, 'W'), "Rome", true},
    {"aLongCity", "Italy", std::string(60, 'W'), false},
    {"equalWidthsCutTheCity", std::string(40, 'W'), std::string(40, 'W'), false},
};

INSTANTIATE_CASES(Names, ChoiceRegionBarOverflowTest, kOverflows,
                  [](const testing::TestParamInfo<OverflowCase>& info) { return info.param.name; });

TEST_F(ChoiceRegionBarTest, TheButtonCallsTheHandlerWhenThereIsOne) {
    auto button = bar->choiceButton.lock();
    ASSERT_TRUE(button);
    EXPECT_EQ(button->accessibilityIdentifier(), "lodge.region");
    // Must come before the handler is set, as it covers the tap with no handler to call.
    EXPECT_TRUE(button->simulateTap()) << "without a handler a tap does nothing";
    int taps = 0;
    bar->choiceButtonHandler = [&] { ++taps; };
    ASSERT_TRUE(button->simulateTap());
    EXPECT_EQ(taps, 1);
}

}  // namespace
