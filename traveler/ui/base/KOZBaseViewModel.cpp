/*
 * Stores the state, then calls a copy of the handler, which may therefore replace itself.
 */
#include "traveler/ui/base/KOZBaseViewModel.h"

void KOZBaseViewModel::setState(RequestState state) {
    state_ = state;
    if (auto handler = updateStateHandlerBlock) handler(state);
}
