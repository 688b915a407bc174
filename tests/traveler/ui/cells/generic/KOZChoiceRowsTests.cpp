/*
 * Covers the rows a traveller picks from: check-mark rows, the header above them, radio rows and a
 * centred label row. Each test shows models through showRow on the fixture's table and compares
 * the cell's texts, images, lines and constraints with what the model says. The check-mark, header
 * and radio tests also require the same cell object to come back for the next model, so their
 * order of cases matters: a later row has to undo what the earlier one set. Models do not push
 * changes to a cell; a row has to be shown or reloaded again.
 */
#include "../CellTestSupport.h"

#include "platform/json/JSON.h"
#include "platform/ui/drawing/CALayer.h"
#include "traveler/config/settings/KOZGlobals.h"
#include "traveler/models/catalogue/KOZClassification.h"
#include "traveler/ui/cells/generic/KOZAlignCenterLabelTableViewCell.h"
#include "traveler/ui/cells/generic/KOZRadioTitleTableViewCell.h"
#include "traveler/ui/cells/generic/KOZSelectCellTopTableViewCell.h"
#include "traveler/ui/cells/generic/KOZSelectTableViewCell.h"
#include "traveler/extensions/ui/ColorName.h"

namespace {

class ChoiceRows : public CellTest {
protected:
    void SetUp() override {
        CellTest::SetUp();
        ext::register_<KOZSelectTableViewCell>(*table);
        ext::register_<KOZSelectCellTopTableViewCell>(*table);
        ext::register_<KOZRadioTitleTableViewCell>(*table);
        ext::register_<KOZAlignCenterLabelTableViewCell>(*table);
        // The radio test tells the two marks apart by image name, so both names have to exist as
        // assets before a row is shown.
        UIImage::registerAsset("ic_radio", {20, 20});
        UIImage::registerAsset("ic_radio_selected", {20, 20});
    }
};

// A conformer that says nothing of its own.
class SilentChoice : public TableViewCellModel, public KOZSelectTableViewCellProtocol {
public:
    // Carries the check-mark row's reuse identifier, so the dequeue below gets the same kind of
    // cell as the other choice models.
    SilentChoice() : TableViewCellModel("KOZSelectTableViewCell") {}
    std::shared_ptr<UITableViewCell> cellForTableView(UITableView& tableView, const IndexPath& indexPath) override {
        auto cell = dequeue<KOZSelectTableViewCell>(tableView, indexPath);
        // Title and chosen state are not overridden here, so the cell gets the protocol's
        // defaults, which the cases below expect to be an empty title and not chosen.
        cell->configureWithModel(sharedSelf<KOZSelectTableViewCellProtocol>());
        return cell;
    }
};

TEST_F(ChoiceRows, TheCheckMarkFollowsTheChosenRowOnTheSameReusedCell) {
    struct Case {
        const char* name;
        std::shared_ptr<TableViewCellModel> model;
        const char* title;
        bool chosen;
    } cases[] = {
        {"chosen city", std::make_shared<KOZCountryCitySelectCityTableViewModel>("오사카", true), "오사카", true},
        {"reused for an unchosen row", std::make_shared<KOZSelectTableViewCellModel>("도쿄", false), "도쿄", false},
        {"city without a name", std::make_shared<KOZCountryCitySelectCityTableViewModel>("", false), "", false},
        {"conformer that says nothing", std::make_shared<SilentChoice>(), "", false},
    };
    std::shared_ptr<KOZSelectTableViewCell> first;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto cell = showRow<KOZSelectTableViewCell>(c.model);
        ASSERT_NE(cell, nullptr);
        // The first case's cell is the reference for the rest. Since that case is a chosen row,
        // the unchosen one after it passes only if configuring also takes the check mark and the
        // title away, not just puts them on.
        if (!first) first = cell;
        EXPECT_EQ(cell, first);
        EXPECT_EQ(cell->titleLabel.lock()->text(), c.title);
        // The table puts its own selection on the rows it shows; straight
        // from the model the cell's selected state is the model's.
        EXPECT_EQ(produce<KOZSelectTableViewCell>(*c.model, 1)->isSelected(), c.chosen);
        EXPECT_EQ(cell->checkImageView.lock()->isHidden(), !c.chosen);
        // The case holds the model by its row base class while the cell keeps it as the protocol,
        // so a cast across the two bases is needed before the pointers can be compared.
        EXPECT_EQ(cell->model, std::dynamic_pointer_cast<KOZSelectTableViewCellProtocol>(c.model));
        // The bottom line: 16 in, to the screen's right edge, half a point, gray200.
        EXPECT_TRUE(cell->isShowBottomLine());
        EXPECT_EQ(cell->bottomSeparatorFrame, (CGRect{16, 0, SCREEN_WIDTH() - 16, 0.5}));
        EXPECT_EQ(cell->bottomBorder->backgroundColor(), ColorName::gray200.color());
        EXPECT_EQ(cell->selectionStyle, UITableViewCellSelectionStyle::none);
    }
    EXPECT_EQ(KOZSelectTableViewCellModel("a", false).reuseIdentifier, "KOZSelectTableViewCell");
}

TEST_F(ChoiceRows, TheHeaderShowsItsTextsAndChangesOnlyWhenConfiguredAgain) {
    // Starting from empty texts shows that "" is displayed as an empty string, and gives the next
    // model a cell whose labels it has to fill.
    auto empty = std::make_shared<KOZSelectCellTopTableViewCellModel>("", "");
    auto cell = showRow<KOZSelectCellTopTableViewCell>(empty);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->titleLabel.lock()->text(), "");
    EXPECT_EQ(cell->subTitleLabel.lock()->text(), "");
    EXPECT_FALSE(cell->isShowBottomLine());
    EXPECT_FALSE(cell->isShowTopLine());
    EXPECT_FALSE(empty->selected);

    auto japan = std::make_shared<KOZSelectCellTopTableViewCellModel>("일본", "도시를 선택하면 숙소를 검색합니다");
    EXPECT_EQ(showRow<KOZSelectCellTopTableViewCell>(japan), cell);
    EXPECT_EQ(cell->titleLabel.lock()->text(), "일본");
    EXPECT_EQ(cell->subTitleLabel.lock()->text(), "도시를 선택하면 숙소를 검색합니다");

    // Only the model changes here. The cell keeps the old country until reloadData has the table
    // configure the row again from the same model.
    japan->set("태국", "도시 페이지로 이동합니다");
    EXPECT_EQ(cell->titleLabel.lock()->text(), "일본");  // not until configured again
    table->reloadData();
    EXPECT_EQ(cell->titleLabel.lock()->text(), "태국");
    EXPECT_EQ(cell->subTitleLabel.lock()->text(), "도시 페이지로 이동합니다");
}

TEST_F(ChoiceRows, RadioRowsShowTheirMarkSpaceAndClosingLineAsATable) {
    // The parse result is dereferenced directly, so the literals passed in have to be valid JSON.
    auto category = [](const char* json) { return makeModel<KOZClassification>(*JSON::parse(json)); };
    auto tours = std::make_shared<KOZCountryCityFilterTableViewModel>(category(R"({"name":"투어","code":"tour"})"));
    EXPECT_FALSE(tours->isLast());
    EXPECT_FALSE(tours->isSelected());
    EXPECT_EQ(tours->bottomConstraint(), 0);
    EXPECT_EQ(tours->reuseIdentifier, "KOZRadioTitleTableViewCell");

    struct Case {
        const char* name;
        bool isSelected;
        bool isLast;
        const char* mark;
        CGFloat space;
    } cases[] = {
        {"chosen last row", true, true, "ic_radio_selected", 11},
        {"reused for an unchosen middle row", false, false, "ic_radio", 0},
        {"chosen middle row", true, false, "ic_radio_selected", 0},
        {"unchosen last row", false, true, "ic_radio", 11},
    };
    std::shared_ptr<KOZRadioTitleTableViewCell> first;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // One model is changed between showings, and each showing configures the cell anew. The
        // chosen last row comes first, so the middle row after it has to swap the mark, bring the
        // space from 11 back to 0 and remove the closing line.
        tours->setIsSelected(c.isSelected);
        tours->setIsLast(c.isLast);
        auto cell = showRow<KOZRadioTitleTableViewCell>(tours);
        ASSERT_NE(cell, nullptr);
        if (!first) first = cell;
        EXPECT_EQ(cell, first);
        EXPECT_EQ(cell->titleLabel.lock()->text(), "투어");
        EXPECT_EQ(cell->radioImageView.lock()->image()->name(), c.mark);
        EXPECT_EQ(cell->titleLabelConstraintBottom.lock()->constant(), c.space);
        // The closing line and the space of 11 depend on being last alone; the mark depends on
        // being chosen alone. The four cases cover each combination.
        EXPECT_EQ(cell->isShowBottomLine(), c.isLast);
        EXPECT_EQ(cell->selectedBackgroundView->backgroundColor(), ColorName::clear.color());
    }
    // The title is the name at creation; a nameless category gives "".
    tours->category = category(R"({"name":"티켓"})");
    EXPECT_EQ(tours->titleText(), "투어");
    EXPECT_EQ(KOZCountryCityFilterTableViewModel(category("{}")).titleText(), "");
    EXPECT_EQ(KOZCountryCityFilterTableViewModel(nullptr).titleText(), "");
}

TEST_F(ChoiceRows, TheCentredRowTakesItsModelsHeight) {
    struct Case {
        const char* name;
        std::shared_ptr<KOZAlignCenterLabelTableViewCellModel> model;
        // The middle case shows that 0 is a real height that collapses the row, not a request for
        // the default of 44. The 60 after it shows that a collapsed row does not keep later ones
        // flat.
        CGFloat height;
    } cases[] = {
        {"default height", std::make_shared<KOZAlignCenterLabelTableViewCellModel>(NSAttributedString("로그아웃")), 44},
        {"collapsed", std::make_shared<KOZAlignCenterLabelTableViewCellModel>(NSAttributedString("로그아웃"), 0), 0},
        {"reused taller", std::make_shared<KOZAlignCenterLabelTableViewCellModel>(NSAttributedString("로그아웃"), 60), 60},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto cell = showRow<KOZAlignCenterLabelTableViewCell>(c.model);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->label.lock()->attributedText()->string(), "로그아웃");
        EXPECT_EQ(cell->labelHeightConstraint.lock()->constant(), c.height);
        EXPECT_EQ(cell->model, c.model);
        // The fitted height equals the label's constraint exactly, so the content view adds no
        // padding of its own; any inset added to the cell would break the collapsed case.
        EXPECT_EQ(cell->contentView()->systemLayoutSizeFitting(UIView::layoutFittingCompressedSize).height, c.height);
    }
}

}  // namespace
