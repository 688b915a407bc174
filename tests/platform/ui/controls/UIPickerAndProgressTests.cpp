#include "platform/ui/lists/UIPickerView.h"
#include "platform/ui/controls/UIProgressView.h"
#include "platform/ui/controls/UIRefreshControl.h"
#include "tests/support/CaseTable.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <utility>
#include <vector>

namespace {

class Wheels : public UIPickerViewDataSource, public UIPickerViewDelegate {
public:
    int numberOfComponents(UIPickerView&) override { return static_cast<int>(rows.size()); }
    int numberOfRowsInComponent(UIPickerView&, int component) override { return rows[component]; }
    std::optional<std::string> titleForRow(UIPickerView&, int row, int component) override {
        return std::to_string(component) + ":" + std::to_string(row);
    }
    void didSelectRow(UIPickerView&, int row, int component) override { told.emplace_back(row, component); }

    std::vector<int> rows{12, 31, 0};
    std::vector<std::pair<int, int>> told;
};

class UIPickerViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        picker.setDataSource(wheels);
        picker.setDelegate(wheels);
    }
    std::shared_ptr<Wheels> wheels = std::make_shared<Wheels>();
    UIPickerView picker;
};

TEST_F(UIPickerViewTest, ReadsCountsAndTitlesAndStartsOnRowZero) {
    EXPECT_EQ(picker.numberOfComponents(), 3);
    EXPECT_EQ(picker.numberOfRows(1), 31);
    EXPECT_EQ(picker.numberOfRows(9), 0);
    EXPECT_EQ(picker.title(4, 1), "1:4");
    EXPECT_EQ(picker.title(31, 1), std::nullopt);
    EXPECT_EQ(picker.selectedRow(0), 0);
    EXPECT_EQ(picker.selectedRow(2), -1) << "a wheel with no rows has no selection";
    EXPECT_EQ(picker.selectedRow(-1), -1);
}

TEST_F(UIPickerViewTest, SelectionOutOfRangeIsIgnoredAndOnlyTheFingerTellsTheDelegate) {
    picker.selectRow(5, 0, true);
    picker.selectRow(12, 0, false);
    picker.selectRow(1, 3, false);
    picker.selectRow(-1, 1, false);
    EXPECT_EQ(picker.selectedRow(0), 5);
    EXPECT_EQ(picker.selectedRow(1), 0);
    EXPECT_TRUE(wheels->told.empty());

    EXPECT_TRUE(picker.userSelect(30, 1));
    EXPECT_FALSE(picker.userSelect(0, 2));
    EXPECT_EQ(picker.selectedRow(1), 30);
    EXPECT_EQ(wheels->told, (std::vector<std::pair<int, int>>{{30, 1}}));
}

TEST_F(UIPickerViewTest, ReloadKeepsSelectionsWithinTheNewCounts) {
    picker.selectRow(10, 0, false);
    picker.selectRow(20, 1, false);
    wheels->rows = {4, 31, 2};
    EXPECT_EQ(picker.selectedRow(0), 10) << "counts are read again only on reload";
    picker.reloadAllComponents();
    EXPECT_EQ(picker.selectedRow(0), 3);
    EXPECT_EQ(picker.selectedRow(1), 20);
    EXPECT_EQ(picker.selectedRow(2), 0);

    wheels->rows = {-5};
    picker.reloadAllComponents();
    EXPECT_EQ(picker.numberOfRows(0), 0);
    EXPECT_EQ(picker.selectedRow(0), -1);

    wheels.reset();  // held weakly
    picker.reloadAllComponents();
    EXPECT_EQ(picker.numberOfComponents(), 0);
    EXPECT_FALSE(picker.userSelect(0, 0));
}

struct ProgressCase {
    const char* name;
    float input;
    float stored;
};

const ProgressCase kProgressCases[] = {
    {"Inside", 0.25f, 0.25f},
    {"Negative", -0.5f, 0.0f},
    {"AboveOne", 1.5f, 1.0f},
    {"NaN", std::numeric_limits<float>::quiet_NaN(), 0.0f},
    {"Infinite", std::numeric_limits<float>::infinity(), 1.0f},
};

class UIProgressViewTest : public CaseTest<ProgressCase> {};

CASE_TEST(UIProgressViewTest, KeepsProgressWithinZeroToOne) {
    UIProgressView bar;
    bar.setProgress(0.5f, false);
    bar.setProgress(GetParam().input, true);
    EXPECT_FLOAT_EQ(bar.progress(), GetParam().stored);
    EXPECT_TRUE(bar.lastSetAnimated());
}

INSTANTIATE_CASES(Values, UIProgressViewTest, kProgressCases,
                  [](const auto& info) { return std::string(info.param.name); });

TEST(UIRefreshControlTest, APullStartsOneRefreshUntilEnded) {
    UIRefreshControl control;
    int changes = 0;
    control.addTarget([&](UIControl&) { ++changes; }, UIControlEvents::valueChanged);

    EXPECT_TRUE(control.simulatePull());
    EXPECT_TRUE(control.isRefreshing());
    EXPECT_FALSE(control.simulatePull()) << "a pull while refreshing starts nothing";
    control.endRefreshing();
    EXPECT_FALSE(control.isRefreshing());

    control.beginRefreshing();  // the app's own start sends nothing
    EXPECT_TRUE(control.isRefreshing());
    control.endRefreshing();

    control.setEnabled(false);
    EXPECT_FALSE(control.simulatePull());
    EXPECT_EQ(changes, 1);
}

}  // namespace
