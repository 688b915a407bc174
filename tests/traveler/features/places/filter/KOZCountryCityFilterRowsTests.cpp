/*
 * Checks the three filter rows, a switch, a folding title and a set of chips, on real cells
 * dequeued from a table. cellFor() lets a model make its cell, and the tests then configure that
 * same cell with further models, as happens when a row is reused. What the user does is imitated
 * on the controls themselves, and the tests check that it reaches both the model and the handler.
 */
#include "traveler/features/places/filter/KOZCountryCityFilterRows.h"

#include "platform/ui/controls/UISwitch.h"
#include "platform/ui/drawing/CGAffineTransform.h"
#include "platform/ui/layout/NSLayoutConstraint.h"
#include "platform/ui/lists/UITableView.h"
#include "platform/ui/views/UIImageView.h"
#include "platform/ui/views/UILabel.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/ui/kit/chips/ChipTag.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// The three rows dequeued from a table that registered their nibs.
class FilterRowsTest : public ::testing::Test {
protected:
    // The nibs have to be known before the table registers them by name. The same string is nib
    // name and reuse identifier.
    void SetUp() override {
        registerCountryCityFilterNibs();
        table = std::make_shared<UITableView>(CGRect{0, 0, 375, 667});
        for (const char* name : {"KOZFilterIgnoreWaitTableViewCell", "KOZCountryCityFilterTitleTableViewCell",
                                 "KOZSelectTagsTableViewCell"})
            table->registerNib(name, name);
    }
    template <class Cell>
    std::shared_ptr<Cell> cellFor(TableViewCellModel& model) {
        // Gives null when the model makes a cell of another class, so callers assert the result
        // before using it.
        return std::dynamic_pointer_cast<Cell>(model.cellForTableView(*table, IndexPath{0, 0}));
    }
    std::shared_ptr<UITableView> table;
};

// What the switch row shows, gathered in one value so that a case is compared in a single check.
// titleDark tells the darker title colour from any other.
struct SwitchLook {
    bool on;
    bool enabled;
    bool titleDark;
    std::string subtitle;
    friend bool operator==(const SwitchLook&, const SwitchLook&) = default;
};
// GoogleTest finds this by argument type when a comparison fails, so it has to stay in the
// namespace of SwitchLook.
void PrintTo(const SwitchLook& look, std::ostream* os) {
    *os << (look.on ? "on" : "off") << (look.enabled ? " enabled" : " disabled")
        << (look.titleDark ? " dark" : " muted") << " " << look.subtitle;
}

SwitchLook lookOf(const KOZFilterIgnoreWaitTableViewCell& cell) {
    auto toggle = cell.switchControl.lock();
    auto title = cell.titleLabel.lock();
    auto subtitle = cell.subtitleLabel.lock();
    // The subtitle colour is the same in all states, so it is checked here on each call instead of
    // being a field of the look.
    EXPECT_EQ(subtitle->textColor(), ColorName::gray500.color());
    return {toggle->isOn(), toggle->isEnabled(), title->textColor() == ColorName::gray800.color(),
            subtitle->text().value_or("")};
}

TEST_F(FilterRowsTest, TheSwitchIsUsableOnlyWithInstantOffersAndReportsAfterWritingItsModel) {
    struct Case {
        const char* name;
        bool isOn;
        std::int64_t count;
        SwitchLook look;
    };
    // With a count of 0 the row shows off and disabled although the model asks for on. The model
    // must keep its true all the same, which is checked apart from the look.
    const Case cases[] = {
        {"none on offer, asked on", true, 0, {false, false, false, "현재 바로 사용 가능한 상품이 없습니다."}},
        {"five on offer, off", false, 5, {false, true, true, "구매 후 바로 사용할 수 있습니다."}},
        // The same cell again, after the disabled state: enabled once more.
        {"reused with three on offer, on", true, 3, {true, true, true, "구매 후 바로 사용할 수 있습니다."}},
    };
    std::vector<std::string> reports;
    // One cell for every case, as a reused row is configured again.
    std::shared_ptr<KOZFilterIgnoreWaitTableViewCell> cell;
    for (const auto& one : cases) {
        SCOPED_TRACE(one.name);
        auto model = std::make_shared<KOZFilterIgnoreWaitTableViewCellModel>(one.isOn, one.count, nullptr);
        // The cell is made once, from the first and disabled case. A later case that failed to
        // reset the title colour or the enabled state would show it here.
        if (!cell) cell = cellFor<KOZFilterIgnoreWaitTableViewCell>(*model);
        ASSERT_TRUE(cell);
        cell->configureWithModel(model);
        EXPECT_EQ(lookOf(*cell), one.look);
        EXPECT_EQ(model->isOn, one.isOn) << "the model keeps its own state";
        EXPECT_EQ(cell->switchControl.lock()->accessibilityIdentifier(), "filter.instant");
    }
    auto model = std::make_shared<KOZFilterIgnoreWaitTableViewCellModel>(false, 2, nullptr);
    // The handler reads the model at the moment of the report, so "on/model on" proves that the
    // model was written first. The model is captured by reference; a copied pointer would make it
    // own itself through its handler.
    model->switchHandler = [&](bool on) { reports.push_back(std::string(on ? "on" : "off") + (model->isOn ? "/model on" : "/model off")); };
    cell->configureWithModel(model);
    auto toggle = cell->switchControl.lock();
    toggle->setOn(true);
    // Setting the switch from code does not send the event, so it is sent by hand. The single
    // report confirms that setOn() alone reports nothing.
    toggle->sendActions(UIControlEvents::valueChanged);
    EXPECT_EQ(reports, std::vector<std::string>{"on/model on"});
}

TEST_F(FilterRowsTest, TheTitleShowsLinesArrowAndHeightFromItsModelAndFoldsBack) {
    // A title without children: no lines, no arrow, and a height of 62.
    auto plain = std::make_shared<KOZCountryCityFilterTitleTableViewCellModel>("카테고리");
    EXPECT_EQ(plain->childCount, 0);
    EXPECT_FALSE(plain->isNeedTopSeparator || plain->isNeedBottomSeparator);
    EXPECT_TRUE(plain->isOpeded);
    auto cell = cellFor<KOZCountryCityFilterTitleTableViewCell>(*plain);
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->titleLabel.lock()->text(), std::optional<std::string>("카테고리"));
    EXPECT_FALSE(cell->isShowBottomLine());
    EXPECT_EQ(cell->heightViewConstraintHeight.lock()->constant(), 62.0);
    EXPECT_TRUE(cell->arrowImageView.lock()->isHidden());
    EXPECT_EQ(cell->selectionStyle, UITableViewCellSelectionStyle::none);

    // Two children and both separators. The height goes with the bottom line throughout this test:
    // 83 with it, 62 without.
    auto group = std::make_shared<KOZCountryCityFilterTitleTableViewCellModel>("상품 태그", 2, true, true);
    cell->configureWithModel(group);
    EXPECT_TRUE(cell->isShowTopLine());
    EXPECT_TRUE(cell->isShowBottomLine());
    EXPECT_EQ(cell->heightViewConstraintHeight.lock()->constant(), 83.0);
    EXPECT_FALSE(cell->arrowImageView.lock()->isHidden());

    // Unfolding turns the arrow, hides the bottom line and brings the height down to 62, and it
    // writes the state into the model. Folding has to undo each of these.
    cell->unFold(false);
    EXPECT_TRUE(group->isOpeded);
    EXPECT_FALSE(cell->arrowImageView.lock()->transform().isIdentity());
    EXPECT_FALSE(cell->isShowBottomLine());
    EXPECT_EQ(cell->heightViewConstraintHeight.lock()->constant(), 62.0);
    cell->fold(false);
    EXPECT_FALSE(group->isOpeded);
    EXPECT_TRUE(cell->arrowImageView.lock()->transform().isIdentity());
    EXPECT_TRUE(cell->isShowBottomLine());
    EXPECT_EQ(cell->heightViewConstraintHeight.lock()->constant(), 83.0);
}

TEST_F(FilterRowsTest, ChipsSelectByWordAndReportEveryChoiceInKeywordOrder) {
    std::vector<std::string> reports;
    // X is selected but is not among the keywords, so it gets no chip and only index 2, for C,
    // starts out selected.
    auto model = std::make_shared<KOZSelectTagsTableViewCellModel>(
        std::vector<std::string>{"A", "B", "C"}, std::vector<std::string>{"C", "X"},
        [&](const std::vector<std::string>& chosen) {
            std::string line;
            for (const auto& word : chosen) line += word;
            reports.push_back(line);
        });
    auto cell = cellFor<KOZSelectTagsTableViewCell>(*model);
    ASSERT_TRUE(cell);
    auto tags = cell->tagView.lock();
    ASSERT_EQ(tags->tags.size(), 3u);
    EXPECT_EQ(tags->selectedIndices(), std::vector<int>{2});
    EXPECT_EQ(tags->tags[0]->currentTitle(), std::optional<std::string>("A"));
    EXPECT_EQ(tags->tags[2]->accessibilityIdentifier(), "C") << "a chip is tapped by its word";
    tags->tagClicked(*tags->tags[0]);
    tags->tagClicked(*tags->tags[1]);
    // The order is that of the keywords, not of the taps: A joins C as "AC" and B lands between
    // them. X has dropped out of the model's selection by then.
    EXPECT_EQ(reports, (std::vector<std::string>{"AC", "ABC"}));
    EXPECT_EQ(model->selectedKeywords, (std::vector<std::string>{"A", "B", "C"}));

    // set() swaps both lists and leaves the handler in place. D starts selected, so tapping it
    // removes the last choice.
    model->set({"D"}, {"D"});
    cell->configureWithModel(model);
    ASSERT_EQ(tags->tags.size(), 1u);
    tags->tagClicked(*tags->tags[0]);
    // The entry before was "ABC", so an empty one here means that a report was really made.
    EXPECT_EQ(reports.back(), "") << "the last choice removed reports an empty list";

    // Without keywords the old chip has to go and the view shrinks to a height of 0.
    model->set({}, {});
    cell->configureWithModel(model);
    EXPECT_TRUE(tags->tags.empty());
    EXPECT_EQ(tags->intrinsicContentSize().height, 0);
}

}  // namespace
