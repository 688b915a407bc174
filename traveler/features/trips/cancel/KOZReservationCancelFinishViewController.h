#pragma once

#include "traveler/ui/base/KOZViewController.h"

#include <memory>
#include <string>

class UILabel;

// How the cancel flow ended: the reservation was cancelled, or its
// cancellation was asked for.
class FinishType {
public:
    enum Value { cancel, cancelRequest };

    constexpr FinishType(Value value = cancel) : value_(value) {}
    constexpr operator Value() const { return value_; }

    std::string title() const;
    std::string description() const;

private:
    Value value_;
};

// The last screen of the cancel flow: says which ending it was and what
// comes next, and only closes. Pushed on the cancel flow's own presented
// stack by the screen that sent the cancellation, which sets `finishType`
// before the view loads. Closing dismisses that whole stack; after an
// outright cancellation, and only once the dismissal has finished, it posts
// "ReservationsDismissDetail" so the detail of the gone reservation goes
// back too. Loading also refreshes the signed-in account in the background.
// The swipe back to the form is off. Main thread only.
class KOZReservationCancelFinishViewController : public KOZViewController {
public:
    KOZReservationCancelFinishViewController();

    std::weak_ptr<UILabel> descriptionLabel;
    FinishType finishType = FinishType::cancel;

    virtual void close();

    void loadView() override;
    void viewDidLoad() override;
};
