/*
 * Runs a ticket row's stepper and check button through real button actions and checks its count,
 * its total and what it reports to its host. A test binds an option parsed from JSON, taps, and
 * reads the reports that a recording host wrote down. The two controls count differently: the
 * stepper multiplies krw_amount and rounds down to hundreds, the check button multiplies amount as
 * it is. Binding resets the count but neither the choice nor the total, so tests that depend on
 * those set them or use a new row.
 */
#include "traveler/features/booking/KOZReserveTicketTableViewCell.h"

#include "platform/json/JSON.h"
#include "platform/ui/controls/UIButton.h"
#include "platform/ui/views/UILabel.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/features/booking/KOZReserveTableViewCellDelegate.h"
#include "traveler/models/common/KOZPrice.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Row = KOZReserveTicketTableViewCell;

// Text that does not parse gives null, and setPrice ignores null. A typo in a test's JSON
// therefore shows up as a row that kept its earlier option.
std::shared_ptr<KOZPriceProtocol> option(const std::string& json) {
    auto value = JSON::parse(json);
    return value ? makeModel<KOZPrice>(*value) : nullptr;
}

// Writes down what the row tells its host, with the row's state as the host
// reads it at that moment: during a check-button change `check` still reads
// the previous choice.
class HostRecorder : public KOZReserveTableViewCellDelegate {
public:
    // Weak, so the recorder does not keep the row alive. It must point at the current row before a
    // total is reported, because didCalcuratePrice uses it without a null check.
    std::weak_ptr<Row> row;
    std::vector<std::string> calls;
    void didCalcuratePrice() override {
        auto seen = row.lock();
        calls.push_back("total " + std::to_string(seen->calcuratedPrice) + " count " + std::to_string(seen->count) +
                        (seen->check() ? " chosen" : " unchosen"));
    }
    void makeToast(const std::string& string, std::function<void()> completionHandler) override {
        calls.push_back("toast " + string);
        // The handler may be empty, so it is tested before the call.
        if (completionHandler) completionHandler();
    }
    void didTouchedDateButton() override { calls.push_back("date"); }
};

class TicketRowTest : public ::testing::Test {
protected:
    void SetUp() override {
        row = Row::make();
        ASSERT_TRUE(row);
        host->row = row;
        row->delegate = host;
    }
    // Sends the button's own event, so the link between button and row is exercised along with the
    // counting.
    void plus() { row->plusButton.lock()->sendActions(UIControlEvents::touchUpInside); }
    void minus() { row->minusButton.lock()->sendActions(UIControlEvents::touchUpInside); }
    void tapCheck() { row->checkButton.lock()->sendActions(UIControlEvents::touchUpInside); }
    std::string text(const std::weak_ptr<UILabel>& label) { return label.lock()->text().value_or(""); }
    // Hands over the calls and leaves the list empty, so each check sees what happened since the
    // one before.
    std::vector<std::string> takeCalls() { return std::exchange(host->calls, {}); }

    std::shared_ptr<Row> row;
    std::shared_ptr<HostRecorder> host = std::make_shared<HostRecorder>();
};

TEST_F(TicketRowTest, BindingShowsTheOptionAndPutsTheCountAtItsMinimum) {
    struct Case {
        const char* name;
        const char* json;
        const char* title;
        const char* unitPrice;
        const char* minimum;
    };
    const Case cases[] = {
        {"with a display price", R"({"title": "성인", "present": "₩12,345", "min_travelers": 2, "max_travelers": 5})",
         "성인", "₩12,345 / 1개", "2"},
        {"without a display price", R"({"title": "아동", "min_travelers": 1})", "아동", " / 1개", "1"},
        {"a display price that is no text", R"({"title": "유아", "present": 3000})", "유아", " / 1개", "0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Leftovers from an earlier use of the row. The count must go to the option's minimum,
        // while the choice and the 777 must survive the binding.
        row->count = 9;
        row->setCheck(true);
        row->calcuratedPrice = 777;
        // Throws away whatever the set-up lines reported, so the later check speaks of setPrice
        // alone.
        takeCalls();
        // A missing minimum gives 0, and a display price that is a number and not text is treated
        // like a missing one, leaving " / 1개".
        row->setPrice(option(c.json));
        EXPECT_EQ(text(row->priceDescriptionLabel), c.title);
        EXPECT_EQ(text(row->priceLabel), c.unitPrice);
        EXPECT_EQ(text(row->lineupCountLabel), c.minimum);
        EXPECT_EQ(text(row->minimumCountLabel), c.minimum);
        EXPECT_EQ(std::to_string(row->count), c.minimum);
        EXPECT_TRUE(row->check()) << "the choice stays";
        EXPECT_EQ(row->calcuratedPrice, 777) << "the total stays";
        EXPECT_TRUE(takeCalls().empty());
    }
    row->setPrice(nullptr);
    EXPECT_EQ(text(row->priceDescriptionLabel), "유아") << "no option changes nothing";
}

// Four taps lead from 1 to the maximum of 5; the fifth brings a toast and no total, leaving 5 and
// 5000. A minus at the minimum differs from a refused plus: the count stays, but the row becomes
// chosen and its total of 1000 is reported.
TEST_F(TicketRowTest, TheStepperRunsFromTheMinimumToTheMaximum) {
    row->setPrice(option(R"({"min_travelers": 1, "max_travelers": 5, "krw_amount": 1000})"));
    minus();
    EXPECT_EQ(takeCalls(), std::vector<std::string>{"total 1000 count 1 chosen"})
        << "a minus at the minimum keeps the count but chooses the row";
    EXPECT_EQ(row->lineupCountLabel.lock()->textColor(), ColorName::gray600.color());
    for (int tap = 0; tap < 4; ++tap) plus();
    EXPECT_EQ(row->count, 5);
    EXPECT_EQ(text(row->lineupCountLabel), "5");
    EXPECT_EQ(takeCalls().size(), 4u);
    plus();
    EXPECT_EQ(takeCalls(), std::vector<std::string>{"toast 구매 가능한 최대 개수는 5개입니다."});
    EXPECT_EQ(row->count, 5);
    EXPECT_EQ(row->calcuratedPrice, 5000);
    minus();
    EXPECT_EQ(takeCalls(), std::vector<std::string>{"total 4000 count 4 chosen"});

    row->setPrice(option(R"({"max_travelers": 0, "krw_amount": 1000})"));
    // Needed because the row is still chosen from the steps above and binding does not clear that.
    row->setCheck(false);
    takeCalls();
    plus();
    EXPECT_EQ(takeCalls(), std::vector<std::string>{"toast 구매 가능한 최대 개수는 0개입니다."});
    EXPECT_FALSE(row->check()) << "a refused tap does not choose the row";
}

TEST_F(TicketRowTest, EachChangeReportsOnceWithItsTotal) {
    struct Case {
        const char* name;
        const char* json;
        // "+" and "-" are stepper taps, "c" the check button.
        const char* taps;
        std::vector<std::string> reports;
    };
    // With 12345 and a count of 2, the stepper turns 24690 into 24600, while the check button
    // reports 24690. Unchoosing reports 0 but keeps the count. Twice 9000000000000000000 does not
    // fit into 64 bits, so the total stops at 9223372036854775807 and rounding makes it
    // 9223372036854775800.
    const Case cases[] = {
        {"a stepper total rounds down to hundreds", R"({"min_travelers": 1, "max_travelers": 9, "krw_amount": 12345})",
         "+", {"total 24600 count 2 chosen"}},
        {"choosing multiplies the amount, unrounded",
         R"({"min_travelers": 2, "max_travelers": 9, "amount": 12345, "krw_amount": 1})", "c",
         {"total 24690 count 2 unchosen"}},
        {"choosing then stepping", R"({"min_travelers": 1, "max_travelers": 9, "amount": 150, "krw_amount": 150})",
         "c+", {"total 150 count 1 unchosen", "total 300 count 2 chosen"}},
        {"unchoosing keeps the count", R"({"min_travelers": 1, "max_travelers": 9, "krw_amount": 5000})", "++c",
         {"total 10000 count 2 chosen", "total 15000 count 3 chosen", "total 0 count 3 chosen"}},
        {"an option without an amount totals 0 when chosen", R"({"min_travelers": 3, "krw_amount": 5000})", "c",
         {"total 0 count 3 unchosen"}},
        {"a total beyond the range stops at its end",
         R"({"min_travelers": 1, "max_travelers": 9, "krw_amount": 9000000000000000000})", "+",
         {"total 9223372036854775800 count 2 chosen"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new row each time, as the choice and total of the row before would survive a new
        // binding.
        row = Row::make();
        host->row = row;
        row->delegate = host;
        row->setPrice(option(c.json));
        for (const char* tap = c.taps; *tap; ++tap) {
            if (*tap == '+') plus();
            if (*tap == '-') minus();
            if (*tap == 'c') tapCheck();
        }
        EXPECT_EQ(takeCalls(), c.reports);
        // Read after the taps, when the choice has changed. A report may still say "unchosen" for
        // a tap that chose the row, because it was written during the change.
        EXPECT_EQ(row->checkButton.lock()->isSelected(), row->check());
        EXPECT_EQ(row->lineupCountLabel.lock()->textColor(),
                  row->check() ? ColorName::gray600.color() : ColorName::gray400.color());
    }
}

// Without an option the stepper neither counts nor reports. The check button still switches the
// choice and reports a total of 0, and a second tap without a host switches it back.
TEST_F(TicketRowTest, WithoutAnOptionOnlyTheCheckButtonWorks) {
    plus();
    minus();
    EXPECT_TRUE(takeCalls().empty());
    EXPECT_EQ(row->count, 0);
    tapCheck();
    EXPECT_EQ(takeCalls(), std::vector<std::string>{"total 0 count 0 unchosen"});
    row->delegate.reset();
    tapCheck();
    EXPECT_FALSE(row->check()) << "works without a host too";
}

}  // namespace
