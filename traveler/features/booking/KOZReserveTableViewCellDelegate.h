#pragma once

#include <functional>
#include <string>

// What an option row of the booking options screen asks of the screen that
// hosts it (the screen implements it; rows hold it weakly).
class KOZReserveTableViewCellDelegate {
public:
    virtual ~KOZReserveTableViewCellDelegate() = default;
    // A row's line total changed: the host adds its rows up again.
    virtual void didCalcuratePrice() = 0;
    // Shows `string` as a toast; `completionHandler` runs when it has gone.
    virtual void makeToast(const std::string& string, std::function<void()> completionHandler) = 0;
    // The row's date button was tapped: the host opens the booking calendar.
    virtual void didTouchedDateButton() = 0;
};
