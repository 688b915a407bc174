#include "traveler/features/booking/KOZReserveStepperCell.h"

#include "traveler/features/booking/internal/KOZBookingRowParts.h"

void KOZReserveStepperCell::keepStepper(const koz_booking::Stepper& stepper) {
    selectLineupCountView = stepper.box;
    lineupCountLabel = stepper.count;
    minusButton = stepper.minus;
    plusButton = stepper.plus;
}
