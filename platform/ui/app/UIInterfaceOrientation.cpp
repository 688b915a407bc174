/*
 * Holds the one shared orientation state, made on first use.
 */
#include "platform/ui/app/UIInterfaceOrientation.h"

UIOrientationState& UIOrientationState::current() {
    static UIOrientationState state;
    return state;
}
