#include "traveler/features/trips/cancel/KOZReservationCancelRequestBanksViewController.h"

#include "tests/traveler/features/trips/cancel/CancelTestSupport.h"

#include "platform/ui/images/UIImage.h"
#include "platform/ui/views/UIImageView.h"
#include "tests/support/CaseTable.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

// A namespace of its own: the program compiles its sources in unity batches.
namespace koz_reservation_cancel_request_banks_view_controller_tests {

namespace {

using namespace cancel_test;
using Picker = KOZReservationCancelRequestBanksViewController;

class RecordingBankDelegate : public KOZReservationCancelRequestBanksViewControllerDelegate {
public:
    void didSelectBank(const std::string& name, const std::string& code) override { chosen.push_back(name + " " + code); }
    std::vector<std::string> chosen;
};

// The picker pushed by its segue onto a presented stack, as the cancel
// screen pushes it; `pushAfter` is the screen it goes back to.
class BankPickerTest : public CancelFlowTest {
protected:
    void SetUp() override {
        CancelFlowTest::SetUp();
        UIImage::registerAsset("ic_check", {24, 24});
        first = std::make_shared<KOZViewController>(std::string("First"));
        present(first);
    }
    void TearDown() override {
        picker.reset();
        first.reset();
        CancelFlowTest::TearDown();
    }
    void openPicker(bool withDelegate = true) {
        picker = std::make_shared<Picker>();
        if (withDelegate) picker->delegate = delegate;
        stack()->pushViewController(picker, false);
        settle();
    }
    std::shared_ptr<UITableViewCell> cell(int row) const {
        auto table = picker->tableView.lock();
        table->scrollToRow(IndexPath(row, 0), UITableViewScrollPosition::middle, false);
        table->layoutIfNeeded();
        return table->cellForRow(IndexPath(row, 0));
    }
    // Taps the row and answers whether it showed the mark as it was tapped.
    bool tap(int row) {
        auto shown = cell(row);
        auto table = picker->tableView.lock();
        EXPECT_TRUE(table->userSelectRow(IndexPath(row, 0)));
        auto mark = std::dynamic_pointer_cast<UIImageView>(shown->accessoryView());
        const bool marked = mark && mark->image() && mark->image()->name() == "ic_check";
        runMainUntil([this] { return top() == "First"; }, 2);
        return marked;
    }

    std::shared_ptr<RecordingBankDelegate> delegate = std::make_shared<RecordingBankDelegate>();
    std::shared_ptr<KOZViewController> first;
    std::shared_ptr<Picker> picker;
};

TEST_F(BankPickerTest, ListsTheTwentySixBanksInCodeOrderUnderItsTitle) {
    openPicker();
    auto label = std::dynamic_pointer_cast<UILabel>(picker->navigationItem()->titleView());
    ASSERT_TRUE(label);
    EXPECT_EQ(label->text(), std::optional<std::string>("은행목록"));
    auto table = picker->tableView.lock();
    ASSERT_EQ(table->numberOfRows(0), 26);
    std::string codes;
    for (const auto& bank : picker->banks()) codes += bank.code + " ";
    EXPECT_EQ(codes, "03 04 05 07 11 12 16 20 21 23 25 26 27 31 32 34 35 37 38 39 53 54 71 81 83 88 ");
    EXPECT_EQ(cell(0)->textLabel()->text(), std::optional<std::string>("기업은행"));
    EXPECT_EQ(cell(21)->textLabel()->text(), std::optional<std::string>("HSBC"));
    EXPECT_EQ(cell(25)->textLabel()->text(), std::optional<std::string>("신한은행"));
}

struct BankTapCase {
    const char* name;
    int row;
    const char* reported;
};

const BankTapCase kBankTapCases[] = {
    {"FirstKeepsItsLeadingZero", 0, "기업은행 03"},
    {"OldShinhanIsItsOwnBank", 11, "(구)신한은행 26"},
    {"Shinhan", 25, "신한은행 88"},
    {"Nonghyup", 4, "농협 11"},
    {"FarmersCooperativeIsAnotherRow", 5, "농업협동조합 12"},
};

class BankTapTest : public BankPickerTest, public WithCase<BankTapCase> {};

CASE_TEST(BankTapTest, ATapMarksTheRowReportsNameThenCodeOnceAndGoesBack) {
    openPicker();
    EXPECT_TRUE(tap(GetParam().row));
    EXPECT_EQ(delegate->chosen, (std::vector<std::string>{GetParam().reported}));
    EXPECT_EQ(top(), "First");
}

INSTANTIATE_CASES(Banks, BankTapTest, kBankTapCases,
                  [](const auto& info) { return std::string(info.param.name); });

TEST_F(BankPickerTest, ANewOpeningShowsNoMarkAndATapWithoutDelegateStillGoesBack) {
    openPicker(false);
    EXPECT_TRUE(tap(3));
    EXPECT_EQ(top(), "First");
    EXPECT_TRUE(delegate->chosen.empty());

    openPicker();
    for (int row : {3, 0, 25}) EXPECT_FALSE(cell(row)->accessoryView()) << row;
}

TEST_F(BankPickerTest, TheDelegateIsNotKeptAliveByThePicker) {
    openPicker();
    std::weak_ptr<RecordingBankDelegate> weak = delegate;
    delegate.reset();
    EXPECT_TRUE(weak.expired());
    EXPECT_TRUE(tap(1));
    EXPECT_EQ(top(), "First");
}

}  // namespace

}  // namespace koz_reservation_cancel_request_banks_view_controller_tests
