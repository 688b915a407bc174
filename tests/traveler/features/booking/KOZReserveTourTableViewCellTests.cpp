/*
 * Drives the tour row on its own, with no table or screen, and checks what it displays and what it
 * reports to its delegate. Price options are built from JSON and handed over with setPrices, and
 * initializeCell then puts the row in its starting state. Taps go through the row's own buttons,
 * so the stepper runs as it would under a finger. TourHost records each callback as a line of
 * text, and the tests compare that record, the row's state and its labels with expected strings.
 * The fixture holds both row and host for the length of a test.
 */
#include "traveler/features/booking/KOZReserveTourTableViewCell.h"

#include "platform/json/JSON.h"
#include "platform/ui/controls/UIButton.h"
#include "platform/ui/views/UILabel.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/features/booking/KOZReserveTableViewCellDelegate.h"
#include "traveler/models/common/KOZPrice.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

// A namespace of its own: the program compiles its sources in unity batches.
namespace koz_reserve_tour_table_view_cell_tests {

namespace {

using Row = KOZReserveTourTableViewCell;
using Options = std::optional<std::vector<std::shared_ptr<KOZPriceProtocol>>>;

// Turns a JSON array into price models, one for each element. The optional is engaged even for
// "[]", so the row receives an empty list and not a missing one; "[null]" gives a list with one
// entry built from a JSON null.
Options options(const std::string& json) {
    auto value = JSON::parse(json);
    Options list = std::vector<std::shared_ptr<KOZPriceProtocol>>{};
    for (const auto& item : value->arrayValue()) list->push_back(makeModel<KOZPrice>(item));
    return list;
}

// Writes down what the row tells its host, with the row's values as the
// host reads them then; keeps a toast's completion for the test to run.
class TourHost : public KOZReserveTableViewCellDelegate {
public:
    // Weak, so the host does not keep the row alive; the fixture holds the strong reference.
    std::weak_ptr<Row> row;
    std::vector<std::string> calls;
    std::function<void()> toastDone;
    // Reads the row during the callback and not afterwards. An expected "count 4 price 180000
    // option 12" therefore also proves that all three values were up to date before the host was
    // told.
    void didCalcuratePrice() override {
        auto seen = row.lock();
        calls.push_back("count " + std::to_string(seen->count()) + " price " + std::to_string(seen->calcuratedPrice) +
                        " option " + std::to_string(seen->selectedPriceID));
    }
    void makeToast(const std::string& string, std::function<void()> completionHandler) override {
        calls.push_back("toast " + string);
        // Kept and not run, so the toast counts as still showing until the test calls toastDone
        // itself.
        toastDone = std::move(completionHandler);
    }
    void didTouchedDateButton() override { calls.push_back("date"); }
};

class TourRowTest : public ::testing::Test {
protected:
    void SetUp() override {
        row = Row::make();
        ASSERT_TRUE(row);
        host->row = row;
        row->delegate = host;
    }
    // Taps the stepper: '+' plus, '-' minus.
    void step(std::string_view taps) {
        // The result of simulateTap is dropped on purpose, because some cases tap buttons that are
        // disabled and expect nothing to happen.
        for (char tap : taps) (void)(tap == '+' ? row->plusButton : row->minusButton).lock()->simulateTap();
    }
    // Uses the same wording as the host's "count" lines, so the state after the last tap can be
    // read against the last recorded call.
    std::string state() {
        return "count " + std::to_string(row->count()) + " price " + std::to_string(row->calcuratedPrice) + " option " +
               std::to_string(row->selectedPriceID);
    }
    // A label without text reads as "", so no text and empty text compare equal.
    std::string text(const std::weak_ptr<UILabel>& label) { return label.lock()->text().value_or(""); }

    std::shared_ptr<Row> row;
    std::shared_ptr<TourHost> host = std::make_shared<TourHost>();
};

// Two tiers whose own-currency amounts differ from their won amounts: the
// row always prices in won.
constexpr const char* kTwoTiers =
    R"([{"id": 11, "min_travelers": 1, "max_travelers": 3, "amount": 38, "krw_amount": 50000},
        {"id": 12, "min_travelers": 4, "max_travelers": 8, "amount": 34, "krw_amount": 45000}])";
// Counts 2-3 and 5-6 are covered and 4 is not, so stepping up from the minimum of 2 has to cross a
// count without a price.
constexpr const char* kGap =
    R"([{"id": 21, "min_travelers": 2, "max_travelers": 3, "krw_amount": 10000},
        {"id": 22, "min_travelers": 5, "max_travelers": 6, "krw_amount": 9000}])";

TEST_F(TourRowTest, LimitsComeFromTheListsEndsAndTheStepperPricesTheFirstOptionThatApplies) {
    struct Case {
        const char* name;
        const char* options;
        const char* taps;
        const char* minimumLabel;
        const char* state;
        std::vector<std::string> calls;
    };
    const Case cases[] = {
        {"no options: no count is offered", "[]", "", "", "count 0 price 0 option 0", {}},
        {"no options: a step does nothing", "[]", "+", "", "count 0 price 0 option 0", {}},
        {"a list of holes offers nothing either", "[null]", "-+", "", "count 0 price 0 option 0", {}},
        {"start: the minimum at its won price", kTwoTiers, "", "1", "count 1 price 50000 option 11", {}},
        {"up into the second tier", kTwoTiers, "+++", "1", "count 4 price 180000 option 12",
         {"count 2 price 100000 option 11", "count 3 price 150000 option 11", "count 4 price 180000 option 12"}},
        {"back down into the first tier", kTwoTiers, "+++-", "1", "count 3 price 150000 option 11",
         {"count 2 price 100000 option 11", "count 3 price 150000 option 11", "count 4 price 180000 option 12",
          "count 3 price 150000 option 11"}},
        {"below the minimum: nothing at all", kTwoTiers, "--", "1", "count 1 price 50000 option 11", {}},
        {"a count no option covers: no price, the option kept", kGap, "++", "2", "count 4 price 0 option 21",
         {"count 3 price 30000 option 21", "count 4 price 0 option 21"}},
        {"past the gap", kGap, "+++", "2", "count 5 price 45000 option 22",
         {"count 3 price 30000 option 21", "count 4 price 0 option 21", "count 5 price 45000 option 22"}},
    };
    // One row serves all the cases, so each also checks that setPrices and initializeCell clear
    // what the case before left. "below the minimum" follows a case that ended at count 3 and must
    // still start from count 1.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        row->setPrices(options(c.options));
        row->initializeCell();
        EXPECT_EQ(text(row->minimumCountLabel), c.minimumLabel);
        // Drops whatever the setup reported, leaving only the calls the taps cause.
        host->calls.clear();
        step(c.taps);
        EXPECT_EQ(state(), c.state);
        EXPECT_EQ(host->calls, c.calls);
        // An empty expected minimum stands for "no count is offered"; both labels, the hidden flag
        // and the two buttons are all checked against it.
        const bool offered = c.minimumLabel[0] != '\0';
        EXPECT_EQ(text(row->lineupCountLabel), offered ? std::to_string(row->count()) : "");
        EXPECT_EQ(row->minimumCountLabel.lock()->isHidden(), !offered);
        EXPECT_EQ(row->plusButton.lock()->isEnabled(), offered);
        EXPECT_EQ(row->minusButton.lock()->isEnabled(), offered);
    }
}

TEST_F(TourRowTest, StepsPastTheLastOptionsMaximumShowTheToastAndHoldTheButtonUntilItHasGone) {
    row->setPrices(options(kTwoTiers));
    row->initializeCell();
    // Seven taps go from 1 to 8, the second tier's maximum, at 8 x 45,000 = 360,000 won.
    step("+++++++");
    ASSERT_EQ(state(), "count 8 price 360000 option 12");
    host->calls.clear();

    auto plus = row->plusButton.lock();
    step("+");
    EXPECT_EQ(host->calls, std::vector<std::string>{"toast 예약 가능한 최대 인원은 8명입니다."});
    EXPECT_EQ(state(), "count 8 price 360000 option 12");
    EXPECT_FALSE(plus->isEnabled());
    step("+");
    EXPECT_EQ(host->calls.size(), 1u) << "a disabled button sends nothing";
    ASSERT_TRUE(host->toastDone);
    // Plays the toast's end. The row re-enables plus in this completion and not on a timer of its
    // own.
    host->toastDone();
    EXPECT_TRUE(plus->isEnabled());
    EXPECT_TRUE(row->minusButton.lock()->isEnabled());

    // Without a host nobody would give the button back: it stays usable.
    row->delegate.reset();
    step("+");
    EXPECT_TRUE(plus->isEnabled());
    EXPECT_EQ(row->count(), 8);
}

TEST_F(TourRowTest, TheCountAndDateShowTheirStateInTheirColours) {
    row->setPrices(options(kGap));
    // Count 0 displays the minimum, 2, just as a real count of 2 does. The text is equal in both,
    // so the colour is what tells them apart: gray400 for unset, gray600 for chosen.
    row->setCount(0);
    EXPECT_EQ(text(row->lineupCountLabel), "2") << "an unset row shows the minimum";
    EXPECT_EQ(row->lineupCountLabel.lock()->textColor(), ColorName::gray400.color());
    row->setCount(2);
    EXPECT_EQ(text(row->lineupCountLabel), "2");
    EXPECT_EQ(row->lineupCountLabel.lock()->textColor(), ColorName::gray600.color());

    auto date = row->selectDateButton.lock();
    EXPECT_EQ(date->title(UIControlState::normal), "날짜 선택");
    row->setSelectedDateString("2026년 03월 05일 목요일");
    EXPECT_EQ(date->title(UIControlState::normal), "2026년 03월 05일 목요일");
    EXPECT_EQ(date->titleColor(UIControlState::normal), ColorName::gray600.color());
    // Clearing the date must bring back both the placeholder title and its gray400 colour, not
    // just one of them.
    row->setSelectedDateString(std::nullopt);
    EXPECT_EQ(date->title(UIControlState::normal), "날짜 선택");
    EXPECT_EQ(date->titleColor(UIControlState::normal), ColorName::gray400.color());

    ASSERT_TRUE(date->simulateTap());
    EXPECT_EQ(host->calls, std::vector<std::string>{"date"});
}

TEST_F(TourRowTest, ServerCountsAndAmountsAtTheEdgesOfTheRangeNeitherWrapNorCrash) {
    // The minimum is one below the largest 64-bit integer and the amount is that largest integer,
    // so count times amount cannot fit. The price is expected to stop at the maximum.
    row->setPrices(options(
        R"([{"id": 1, "min_travelers": 9223372036854775806, "max_travelers": 9223372036854775807,
             "krw_amount": 9223372036854775807}])"));
    row->initializeCell();
    EXPECT_EQ(row->calcuratedPrice, std::numeric_limits<std::int64_t>::max());
    // The first tap reaches the largest count. The second must raise the toast without computing
    // count + 1, which would overflow.
    step("++");
    EXPECT_EQ(row->count(), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(host->calls.back(), "toast 예약 가능한 최대 인원은 9223372036854775807명입니다.");
}

}  // namespace

}  // namespace koz_reserve_tour_table_view_cell_tests
