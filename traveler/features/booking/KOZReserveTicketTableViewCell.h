#pragma once

#include "traveler/features/booking/KOZReserveStepperCell.h"

#include <cstdint>
#include <memory>
#include <string>

class KOZPriceProtocol;
class UIButton;
class UILabel;
class UIView;

// Reuse identifier and nib name of the ticket row.
inline constexpr std::string_view kKOZReserveTicketTableViewCell = "KOZReserveTicketTableViewCell";

// One price option of an offer on the booking options screen: a check
// button that chooses it, its title and unit price ("<present> / 1개"), and
// a quantity stepper from the option's minimum to its maximum count.
//
// The host sets `delegate` and the option (setPrice, which shows it and puts
// the count at the minimum; the choice and the total stay), and reads
// `calcuratedPrice`, `count` and `check`. Every change the traveller makes
// is told to the host once, after the row's state is complete: choosing or
// unchoosing with the check button (total amount × count, or 0; an option
// without an amount totals 0), and each stepper tap (which also chooses an
// unchosen row; the total is krwAmount × count rounded down to a multiple
// of 100). A plus tap at the maximum asks the host to show "구매 가능한 최대
// 개수는 <max>개입니다." and changes nothing. Without an option the stepper
// does nothing. Totals stop at the 64-bit range.
//
// Nothing resets on reuse: the host binds the new option and sets the
// choice. Main thread only.
class KOZReserveTicketTableViewCell : public KOZReserveStepperCell {
public:
    // A row with its subviews, as the nib builds it (awake).
    static std::shared_ptr<KOZReserveTicketTableViewCell> make();
    // Registers the nib kKOZReserveTicketTableViewCell (idempotent).
    static void registerNib();

    std::weak_ptr<UIView> outerView;
    std::weak_ptr<UIButton> checkButton;
    std::weak_ptr<UILabel> priceDescriptionLabel;
    std::weak_ptr<UILabel> priceLabel;
    std::weak_ptr<UIView> boxView;
    // Of the stepper's buttons plus carries a tag above 100, minus 100.

    const std::shared_ptr<KOZPriceProtocol>& price() const { return price_; }
    // An absent option changes nothing.
    void setPrice(std::shared_ptr<KOZPriceProtocol> price);
    std::int64_t count = 0;
    bool check() const { return check_; }
    // Updates the look and the total, then tells the host.
    void setCheck(bool check);

    void checkButtonAction(UIButton& sender);
    void lineupButtonAction(UIButton& sender);
    void calcuratePrice(bool isPlus = true);

    void buildInterface();
    void awakeFromNib() override;

private:
    // Applies a choice without telling the host.
    void applyCheck(bool check);
    void reportPrice();

    std::shared_ptr<KOZPriceProtocol> price_;
    bool check_ = false;
};
