/*
 * Turns one BackgroundState into settings that must agree: the empty text, the failure view and
 * the table's scrolling.
 */
#include "traveler/features/trips/internal/KOZPastTripLists.h"

#include "platform/ui/lists/UITableView.h"
#include "traveler/request/core/KOZErrorData.h"
#include "traveler/ui/kit/failure/KOZLoadFailureView.h"

namespace koz_past_trips {

void updateBackground(KOZEmptyBackgroundView& background, KOZEmptyBackgroundView::ListType type,
                      BackgroundState state, UITableView* tableView, KOZLoadFailureView* failureView,
                      const KOZErrorData* error) {
    background.setType(type);
    background.setHidden(state != BackgroundState::empty);
    // A failure without an error has nothing to say, so the failure view hides, though scrolling
    // still stops because the state is not `hidden`.
    const bool failed = state == BackgroundState::failure && error;
    if (failureView) {
        if (failed) {
            failureView->show(*error);
        } else {
            failureView->hide();
        }
    }
    if (tableView) tableView->isScrollEnabled = state == BackgroundState::hidden;
}

}  // namespace koz_past_trips
