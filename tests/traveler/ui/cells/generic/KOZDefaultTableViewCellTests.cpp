/*
 * Checks the settings row from its argument bundle to the finished cell: texts, image, accessory,
 * switch, selection and separator lines. The fixture's show wraps the arguments in a model,
 * remembers it in last and returns the cell, so a test can look at both ends of the link. The cell
 * holds its model strongly while the model must not keep the cell alive, and the final test
 * releases the owners one by one to prove it. Several checks depend on one cell being reused for
 * successive models.
 */
#include "../CellTestSupport.h"

#include "platform/ui/drawing/CALayer.h"
#include "platform/ui/controls/UISwitch.h"
#include "traveler/ui/cells/generic/KOZDefaultTableViewCell.h"
#include "traveler/extensions/ui/ColorName.h"

namespace {

class SettingsRow : public CellTest {
protected:
    void SetUp() override {
        CellTest::SetUp();
        ext::register_<KOZDefaultTableViewCell>(*table);
    }
    // Takes the arguments by value, so a table of const cases can be shown without being changed.
    // A call replaces last, which lets go of the fixture's hold on the former model.
    std::shared_ptr<KOZDefaultTableViewCell> show(KOZDefaultTableModel::Arguments arguments) {
        last = std::make_shared<KOZDefaultTableModel>(std::move(arguments));
        return showRow<KOZDefaultTableViewCell>(last);
    }
    std::shared_ptr<KOZDefaultTableModel> last;
};

TEST_F(SettingsRow, EachRowIsConfiguredFromItsModel) {
    auto icon = std::make_shared<UIImage>("ic_point", CGSize{24, 24});
    struct Case {
        const char* name;
        KOZDefaultTableModel::Arguments arguments;
        std::optional<std::string> title, detail;
        bool hasImage;
        UITableViewCellAccessoryType accessory;
        bool hasSwitch;
        UITableViewCellSelectionStyle selection;
        bool topLine, bottomLine;
    } cases[] = {
        {"no arguments", {}, "", std::nullopt, false, UITableViewCellAccessoryType::none, false,
         UITableViewCellSelectionStyle::default_, false, false},
        {"profile menu row",
         {.title = "포인트", .detailText = "1,000P", .image = icon,
          .accessoryType = UITableViewCellAccessoryType::disclosureIndicator,
          .bottomSeparatorView = std::make_shared<KOZSeparatorView>(std::nullopt, std::nullopt, true)},
         "포인트", "1,000P", true, UITableViewCellAccessoryType::disclosureIndicator, false,
         UITableViewCellSelectionStyle::default_, false, true},
        {"attributed texts win",
         {.title = "plain", .titleAttributedString = NSAttributedString("이름"), .detailText = "plain",
          .detailTextAttributedString = NSAttributedString("인증됨"), .isSelectable = false},
         "이름", "인증됨", false, UITableViewCellAccessoryType::none, false, UITableViewCellSelectionStyle::none,
         false, false},
        {"switch instead of the accessory",
         {.title = "알림", .accessoryType = UITableViewCellAccessoryType::checkmark,
          .topSeparatorView = std::make_shared<KOZSeparatorView>(std::nullopt, std::nullopt, true),
          .switchHandler = [](bool) {}},
         "알림", std::nullopt, false, UITableViewCellAccessoryType::checkmark, true,
         UITableViewCellSelectionStyle::default_, true, false},
        {"switch gone on the reused cell", {.title = "약관", .accessoryType = UITableViewCellAccessoryType::checkmark},
         "약관", std::nullopt, false, UITableViewCellAccessoryType::checkmark, false,
         UITableViewCellSelectionStyle::default_, false, false},
    };
    // The last two cases belong together: the first puts a switch on the cell, and the next has
    // the same checkmark but no handler, so a switch left over from reuse would show up there.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto cell = show(c.arguments);
        ASSERT_NE(cell, nullptr);
        // The attributed text is preferred when there is one, and the plain text is read
        // otherwise. That is how the case with both kinds expects the attributed name and not
        // "plain".
        auto titleShown = cell->textLabel()->attributedText() ? std::optional(cell->textLabel()->attributedText()->string())
                                                               : cell->textLabel()->text();
        // Falling back to "" on both sides makes a missing text and an empty one count as equal
        // here.
        EXPECT_EQ(titleShown.value_or(""), c.title.value_or(""));
        auto detail = cell->detailTextLabel();
        auto detailShown = detail->attributedText() ? std::optional(detail->attributedText()->string()) : detail->text();
        EXPECT_EQ(detailShown.value_or(""), c.detail.value_or(""));
        EXPECT_EQ(cell->imageView()->image() != nullptr, c.hasImage);
        // The type stays checkmark even in the row that shows a switch, because the switch goes
        // into the accessory view and does not alter the type.
        EXPECT_EQ(cell->accessoryType, c.accessory);
        EXPECT_EQ(std::dynamic_pointer_cast<UISwitch>(cell->accessoryView()) != nullptr, c.hasSwitch);
        EXPECT_EQ(cell->selectionStyle, c.selection);
        EXPECT_EQ(cell->isShowTopLine(), c.topLine);
        EXPECT_EQ(cell->isShowBottomLine(), c.bottomLine);
        EXPECT_EQ(last->cell(), cell);
    }
}

TEST_F(SettingsRow, TheSwitchReportsEachChangeAndTheHandlerFinishesTheCellAfterItIsNamed) {
    std::vector<bool> changes;
    bool handlerSawCell = false;
    auto model = std::make_shared<KOZDefaultTableModel>(KOZDefaultTableModel::Arguments{
        .title = "마케팅 알림", .switchHandler = [&](bool on) { changes.push_back(on); }});
    // The lambda captures the model by reference. Capturing the shared pointer by value would make
    // the model own itself through its handler and never be freed.
    model->dequeueCellHandler = [&] {
        auto cell = model->cell();
        handlerSawCell = cell && cell->model == model;
        // The handler finds the switch already in place, so it runs after the cell has been
        // configured and its setting is not overwritten.
        if (auto control = std::dynamic_pointer_cast<UISwitch>(cell->accessoryView())) control->setOn(true);
    };
    auto cell = showRow<KOZDefaultTableViewCell>(model);
    EXPECT_TRUE(handlerSawCell);
    auto control = std::dynamic_pointer_cast<UISwitch>(cell->accessoryView());
    ASSERT_NE(control, nullptr);
    EXPECT_TRUE(control->isOn());
    EXPECT_EQ(control->onTintColor, ColorName::blue400.color());
    control->simulateToggle();
    control->simulateToggle();
    // The handler had turned the switch on, so two toggles give false and then true. The setOn
    // call itself added no entry, or there would be three.
    EXPECT_EQ(changes, (std::vector<bool>{false, true}));

    // A row without a handler ignores a switch change.
    cell->model->switchHandler = nullptr;
    // Calls the cell's action directly, with the handler already cleared, so the count has to stay
    // at the two changes from before.
    cell->touchSwitch(*control);
    EXPECT_EQ(changes.size(), 2u);
}

TEST_F(SettingsRow, LinesFollowTheirDescriptionsAndTheModelNeverKeepsItsCell) {
    auto red = UIColor::red();
    // The top line brings its own frame and colour. The bottom one gives neither and asks to be
    // hidden, so only its visibility changes.
    auto cell = show({.topSeparatorView = std::make_shared<KOZSeparatorView>(CGRect{16, 0, 300, 1}, red, true),
                      .bottomSeparatorView = std::make_shared<KOZSeparatorView>(std::nullopt, std::nullopt, false)});
    EXPECT_TRUE(cell->isShowTopLine());
    EXPECT_EQ(cell->topSeparatorFrame, (CGRect{16, 0, 300, 1}));
    EXPECT_EQ(cell->topBorder->backgroundColor(), red);
    EXPECT_FALSE(cell->isShowBottomLine());
    EXPECT_EQ(cell->bottomSeparatorFrame, (CGRect{20, 0, 335, 0.5}));  // kept: no frame given

    // A model without a top separator clears the frame set by the row before, as well as hiding
    // the line.
    show({});
    EXPECT_EQ(cell->topSeparatorFrame, CGRect::zero());
    EXPECT_FALSE(cell->isShowTopLine());

    // The local copy takes over from last, so that after the releases below it is the one
    // remaining owner.
    auto model = last;
    last.reset();
    cell.reset();
    tableData->removeAllSections();
    // The table has to go as well, since it can still hold the cell after the rows are removed,
    // and the cell in turn holds the model.
    table.reset();
    EXPECT_EQ(model->cell(), nullptr);
    EXPECT_EQ(model.use_count(), 1);
    EXPECT_EQ(model->reuseIdentifier, "KOZDefaultTableViewCell");
}

}  // namespace
