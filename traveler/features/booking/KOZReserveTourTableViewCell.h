#pragma once

#include "traveler/features/booking/KOZReserveStepperCell.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class KOZPriceProtocol;
class UIButton;

// Reuse identifier and nib name of the tour row.
inline constexpr std::string_view kKOZReserveTourTableViewCell = "KOZReserveTourTableViewCell";

// The one row of the booking options screen for a tour: a people stepper
// (minus, count, plus) over the minimum number of people, and the date
// button.
//
// The offer's price options bound it: the first option's minimum and the
// last option's maximum (1 or 99 for an end the list leaves empty). The
// options between are never consulted for the limits. Without any option
// the row offers no count: no number stands in it, the minimum and its
// caption are hidden and the stepper is disabled, for no limit comes from
// the server. An option applies to n people when
// minTravelers <= n <= maxTravelers; the row's price is n × its krwAmount,
// for the first option that applies, or 0 when none does (the chosen option
// then stays what it was). Both the starting price and every stepper step
// follow that one rule. Stepping below the minimum does nothing; above the
// maximum asks the host to show "예약 가능한 최대 인원은 <max>명입니다." and
// keeps the tapped button disabled until that message has gone. Every step
// that lands is told to the host once, after the row's state is complete.
//
// The host sets `delegate`, `setPrices`, `setCount` and, once chosen,
// `setSelectedDateString` every time it hands the row out, and calls
// initializeCell() until it has first read the row's values; it reads
// `count()`, `selectedPriceID` and `calcuratedPrice`. Totals stop at the
// 64-bit range. Main thread only.
class KOZReserveTourTableViewCell : public KOZReserveStepperCell {
public:
    // A row with its subviews, as the nib builds it (awake).
    static std::shared_ptr<KOZReserveTourTableViewCell> make();
    // Registers the nib kKOZReserveTourTableViewCell (idempotent).
    static void registerNib();

    std::weak_ptr<UIButton> selectDateButton;
    // The stepper's buttons' tags less 100 are their steps (-1, +1).
    std::int64_t selectedPriceID = 0;

    std::int64_t count() const { return count_; }
    // Shows n (gray600), or the minimum (gray400) while n is below it.
    void setCount(std::int64_t count);
    const std::optional<std::string>& selectedDateString() const { return selectedDateString_; }
    // The date button shows the text (gray600), or "날짜 선택" (gray400).
    void setSelectedDateString(std::optional<std::string> text);
    const std::optional<std::vector<std::shared_ptr<KOZPriceProtocol>>>& prices() const { return prices_; }
    // Takes the limits from the list's ends, then keeps the list.
    void setPrices(std::optional<std::vector<std::shared_ptr<KOZPriceProtocol>>> prices);

    // The starting state for the current options: the minimum number of
    // people at their price and the first option. Tells the host nothing.
    void initializeCell();

    void lineupButtonAction(UIButton& sender);
    void selectDateButtonAction();

    void buildInterface();
    void awakeFromNib() override;

private:
    struct Applying {
        std::int64_t price = 0;
        std::optional<std::int64_t> priceID;
    };
    // The price of n people and the option that applies to them.
    Applying applying(std::int64_t count) const;

    std::int64_t count_ = 0;
    std::optional<std::string> selectedDateString_;
    std::int64_t minimumCount_ = 0;
    std::int64_t maximumCount_ = 0;
    bool hasOptions_ = false;
    std::weak_ptr<UILabel> minimumCaptionLabel_;
    std::optional<std::vector<std::shared_ptr<KOZPriceProtocol>>> prices_;
};
