#include "platform/ui/UIInterfaceOrientation.h"

UIOrientationState& UIOrientationState::current() {
    static UIOrientationState state;
    return state;
}
