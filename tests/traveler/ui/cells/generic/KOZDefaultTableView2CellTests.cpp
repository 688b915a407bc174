/*
 * Checks the form row twice over: how its form data reaches the labels and image, and how a switch
 * handler puts a UISwitch in the accessory view. The data is wrapped in a model, showRow returns
 * the cell made from it, and the model in turn can name that cell. A later plain row in the same
 * table must take the switch away again.
 */
#include "../CellTestSupport.h"

#include "platform/ui/controls/UISwitch.h"
#include "traveler/extensions/ui/UIFontExtensions.h"
#include "traveler/ui/cells/generic/KOZDefaultTableView2Cell.h"

namespace {

class FormRow : public CellTest {
protected:
    void SetUp() override {
        CellTest::SetUp();
        // Only this icon gets an asset. The row that names ic_email therefore finds no picture and
        // must leave its image view empty instead of failing.
        UIImage::registerAsset("ic_phone", {20, 20});
        ext::register_<KOZDefaultTableView2Cell>(*table);
    }
};

TEST_F(FormRow, TheGuideContactRowsShowTheirFormData) {
    struct Case {
        const char* name;
        CellFormData data;
        bool hasImage;
        std::optional<std::string> detail;
        UIColor titleColor;
    } cases[] = {
        {"phone with its icon", CellFormData("ic_phone", "현지 연락처", ColorName::gray800.color(), "+81 3 1234"), true,
         "+81 3 1234", ColorName::gray800.color()},
        {"icon without an asset", CellFormData("ic_email", "이메일"), false, std::nullopt, ColorName::gray800.color()},
        {"own colours", CellFormData(std::nullopt, "카카오톡 ID", UIColor::red(), "koz", UIColor::red()), false, "koz",
         UIColor::red()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto model = std::make_shared<KOZDefaultTableView2CellModel>(c.data);
        auto cell = showRow<KOZDefaultTableView2Cell>(model);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->textLabel()->text(), c.data.title);
        EXPECT_EQ(cell->textLabel()->textColor(), c.titleColor);
        EXPECT_EQ(cell->textLabel()->font(), ext::font::medium(14));
        // A row without detail text reads back as nullopt, which would not compare equal to an
        // empty string.
        EXPECT_EQ(cell->detailLabel.lock()->text(), c.detail);
        EXPECT_EQ(cell->imageView()->image() != nullptr, c.hasImage);
        EXPECT_EQ(cell->accessoryType, UITableViewCellAccessoryType::none);
        EXPECT_EQ(cell->accessoryView(), nullptr);
        EXPECT_FALSE(cell->isShowTopLine());
        EXPECT_FALSE(cell->isShowBottomLine());
        EXPECT_EQ(model->cell(), cell);
        EXPECT_EQ(model->cellFormData().title, c.data.title);
    }
}

TEST_F(FormRow, ASwitchRowReportsChangesAndAPlainRowDropsTheSwitch) {
    std::vector<bool> changes;
    int finished = 0;
    // Both handlers capture local variables by reference, so the counters are declared before the
    // model that stores the handlers.
    auto model = std::make_shared<KOZDefaultTableView2CellModel>(
        CellFormData(std::nullopt, "알림"), UITableViewCellAccessoryType::none, nullptr, nullptr,
        [&](bool on) { changes.push_back(on); }, [&] { ++finished; });
    auto cell = showRow<KOZDefaultTableView2Cell>(model);
    auto control = std::dynamic_pointer_cast<UISwitch>(cell->accessoryView());
    ASSERT_NE(control, nullptr);
    EXPECT_FALSE(control->isOn());
    // The last handler has run once by the time the row is shown, before anyone touches the
    // switch.
    EXPECT_EQ(finished, 1);
    // The switch starts off, so one toggle turns it on and reports a single true.
    control->simulateToggle();
    EXPECT_EQ(changes, std::vector<bool>{true});
    showRow<KOZDefaultTableView2Cell>(std::make_shared<KOZDefaultTableView2CellModel>(CellFormData(std::nullopt, "x")));
    // This looks at the pointer from the first row, so it relies on the table reusing that cell
    // for the second model.
    EXPECT_EQ(cell->accessoryView(), nullptr);
    EXPECT_EQ(model->reuseIdentifier, "KOZDefaultTableView2Cell");
}

}  // namespace
