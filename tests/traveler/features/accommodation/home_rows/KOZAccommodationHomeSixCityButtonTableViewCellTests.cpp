#include "traveler/features/accommodation/home_rows/KOZAccommodationHomeSixCityButtonTableViewCell.h"

#include "platform/json/JSON.h"
#include "platform/ui/controllers/UINib.h"
#include "platform/ui/controls/UIButton.h"
#include "platform/ui/layout/NSLayoutConstraint.h"
#include "platform/ui/lists/UITableView.h"
#include "platform/ui/views/UILabel.h"
#include "tests/support/CaseTable.h"
#include "traveler/extensions/ui/UITableViewExtensions.h"
#include "traveler/features/accommodation/KOZAccommodationNibs.h"
#include "traveler/models/core/KOZResponse.h"
#include "traveler/models/places/KOZCity.h"

#include <gtest/gtest.h>

// A namespace of its own: the program compiles its sources in unity batches.
namespace koz_accommodation_home_six_city_button_table_view_cell_tests {

namespace {

using Cell = KOZAccommodationHomeSixCityButtonTableViewCell;
using Row = KOZAccommodationHomeSixCityButtonTableViewCellModel;
using Cities = std::vector<std::shared_ptr<KOZCityProtocol>>;

std::shared_ptr<KOZCityProtocol> city(const std::string& json) { return makeModel<KOZCity>(*JSON::parse(json)); }

// "id:name" per city, e.g. "1:오사카 2:도쿄"; "3:" is a city without a name.
Cities cities(const std::string& names) {
    Cities list;
    std::size_t at = 0;
    while (at < names.size()) {
        auto end = names.find(' ', at);
        if (end == std::string::npos) end = names.size();
        const auto piece = names.substr(at, end - at);
        const auto colon = piece.find(':');
        const auto name = piece.substr(colon + 1);
        list.push_back(city(R"({"id": )" + piece.substr(0, colon) +
                            (name.empty() ? std::string("}") : R"(, "name": ")" + name + R"("})")));
        at = end + 1;
    }
    return list;
}

class SixCityRowTest : public ::testing::Test {
protected:
    void SetUp() override {
        registerAccommodationNibs();
        table = std::make_shared<UITableView>(CGRect{0, 0, 375, 600});
        ext::register_<Cell>(*table);
    }
    void TearDown() override { UINib::unregisterAll(); }

    std::shared_ptr<Cell> show(const std::shared_ptr<Row>& row) {
        return std::dynamic_pointer_cast<Cell>(row->cellForTableView(*table, IndexPath(0, 0)));
    }
    // Per button: its title, "*" when marked, "+" when its title label shows.
    static std::string state(const Cell& cell) {
        std::string out;
        for (std::size_t i = 0; i < cell.buttons.size(); ++i) {
            if (i) out += "|";
            out += cell.buttons[i]->title(UIControlState::normal).value_or("");
            if (cell.buttons[i]->isSelected()) out += "*";
            if (!cell.buttonTitleLabels[i]->isHidden()) out += "+";
        }
        return out;
    }

    std::shared_ptr<UITableView> table;
    std::vector<int> taps;
    Row::SelectHandler handler() {
        return [this](int position) { taps.push_back(position); };
    }
};

struct MarkCase {
    const char* name;
    const char* cities;
    const char* selected;  // JSON of the selected city, or nullptr for none
    const char* shown;
};

const MarkCase kMarkCases[] = {
    {"chosenCityMarked", "1:오사카 2:도쿄 3:교토", R"({"id": 2})", "오사카|도쿄*+|교토|||"},
    {"noneChosenMarksNothing", "1:오사카 2:도쿄", nullptr, "오사카|도쿄||||"},
    {"noneChosenMatchesACityWithoutId", "1:오사카 0:기타", nullptr, "오사카|기타*+||||"},
    {"theLastOfTwoMatchesWins", "5:오사카 5:도쿄 6:교토", R"({"id": 5})", "오사카|도쿄*+|교토|||"},
    {"extraCitiesAreNotShown", "1:a 2:b 3:c 4:d 5:e 6:f 7:g", R"({"id": 7})", "a|b|c|d|e|f"},
    {"aCityWithoutNameShowsNothing", "1: 2:도쿄", R"({"id": 1})", "*+|도쿄||||"},
};

class SixCityMarkTest : public SixCityRowTest, public WithCase<MarkCase> {};

// Configuring marks the chosen city's button and shows only its title label,
// and never calls the handler.
CASE_TEST(SixCityMarkTest, MarksTheChosenCityOnly) {
    const auto& c = GetParam();
    auto row = std::make_shared<Row>(cities(c.cities), c.selected ? city(c.selected) : nullptr, handler());
    EXPECT_EQ(row->reuseIdentifier, "KOZAccommodationHomeSixCityButtonTableViewCell");
    auto cell = show(row);
    ASSERT_TRUE(cell);
    EXPECT_EQ(state(*cell), c.shown);
    EXPECT_TRUE(taps.empty());
}

INSTANTIATE_CASES(Cities, SixCityMarkTest, kMarkCases,
                  [](const auto& info) { return std::string(info.param.name); });

TEST_F(SixCityRowTest, TitleLabelsAreSixteenPointsWiderThanTheButtonsText) {
    auto cell = show(std::make_shared<Row>(cities("1:오사카 2:"), nullptr, handler()));
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->buttonTitleLabels[0]->text(), std::optional<std::string>("오사카"));
    auto titleWidth = cell->buttons[0]->titleLabel()->frame().size.width;
    EXPECT_GT(titleWidth, 0);
    EXPECT_EQ(cell->buttonTitleLabelConstraintWidths[0]->constant(), titleWidth + 16);
    EXPECT_EQ(cell->buttonTitleLabelConstraintWidths[1]->constant(),
              cell->buttons[1]->titleLabel()->frame().size.width + 16);
    EXPECT_EQ(cell->selectionStyle, UITableViewCellSelectionStyle::none);
    EXPECT_FALSE(cell->isShowBottomLine());
}

// A tap marks its button and reports its position, also on the chosen
// button; a blank button takes no tap. An update in place followed by a
// new configuration shows only the new cities.
TEST_F(SixCityRowTest, ATapReportsItsPositionAndAReusedRowShowsOnlyItsNewCities) {
    auto row = std::make_shared<Row>(cities("1:a 2:b 3:c 4:d 5:e 6:f"), city(R"({"id": 1})"), handler());
    auto cell = show(row);
    ASSERT_TRUE(cell);
    cell->buttons[3]->sendActions(UIControlEvents::touchUpInside);
    EXPECT_EQ(state(*cell), "a|b|c|d*+|e|f");
    cell->buttons[3]->sendActions(UIControlEvents::touchUpInside);
    EXPECT_EQ(taps, (std::vector<int>{3, 3}));

    row->update(cities("8:x 9:y"), city(R"({"id": 9})"), handler());
    EXPECT_EQ(row->cities.size(), 2u);
    cell->configureWithModel(row);
    EXPECT_EQ(state(*cell), "x|y*+||||");
    for (std::size_t i = 2; i < cell->buttonTitleLabels.size(); ++i)
        EXPECT_EQ(cell->buttonTitleLabels[i]->text().value_or(""), "");
    cell->buttons[4]->sendActions(UIControlEvents::touchUpInside);
    EXPECT_EQ(state(*cell), "x|y*+||||");
    EXPECT_EQ(taps, (std::vector<int>{3, 3}));

    // The highlight shows a title label and touches nothing else.
    cell->buttons[0]->sendActions(UIControlEvents::valueChanged);
    EXPECT_EQ(state(*cell), "x+|y*+||||");
    EXPECT_EQ(taps, (std::vector<int>{3, 3}));
}

}  // namespace

}  // namespace koz_accommodation_home_six_city_button_table_view_cell_tests
