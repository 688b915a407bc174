#pragma once

// Told by the booking options screen how a booking it started ended, after
// the screen has dismissed itself. The screen that opens booking (the offer
// detail) adopts it; the booking feature calls it. Held weakly.
class KOZReserveViewControllerDelegate {
public:
    virtual ~KOZReserveViewControllerDelegate() = default;
    virtual void cancel() = 0;
    virtual void complete() = 0;

protected:
    KOZReserveViewControllerDelegate() = default;
    KOZReserveViewControllerDelegate(const KOZReserveViewControllerDelegate&) = default;
    KOZReserveViewControllerDelegate& operator=(const KOZReserveViewControllerDelegate&) = default;
};
