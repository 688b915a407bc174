#pragma once

#include "platform/ui/lists/UITableViewCell.h"

#include <cstdint>
#include <memory>

class KOZReserveTableViewCellDelegate;
class UIButton;
class UILabel;
class UIView;
namespace koz_booking {
struct Stepper;
}

// What both option rows of the booking options screen hold: the minimum
// count, the stepper (its box, minus, count and plus), the host they tell
// and the row's total. Each row builds and binds its own. Main thread only.
class KOZReserveStepperCell : public UITableViewCell {
public:
    std::weak_ptr<UIView> selectLineupCountView;
    std::weak_ptr<UILabel> lineupCountLabel;
    std::weak_ptr<UILabel> minimumCountLabel;
    std::weak_ptr<UIButton> minusButton;
    std::weak_ptr<UIButton> plusButton;

    std::weak_ptr<KOZReserveTableViewCellDelegate> delegate;
    std::int64_t calcuratedPrice = 0;

protected:
    // The stepper's parts kept in the outlets above.
    void keepStepper(const koz_booking::Stepper& stepper);
};
