#include "traveler/features/trips/internal/KOZPastTripLists.h"

#include "platform/ui/lists/UITableView.h"
#include "platform/ui/views/UILabel.h"
#include "traveler/request/core/KOZErrorData.h"
#include "traveler/ui/kit/failure/KOZLoadFailureView.h"

namespace koz_past_trips {

void updateBackground(KOZEmptyBackgroundView& background, KOZEmptyBackgroundView::ListType type,
                      BackgroundState state, UITableView* tableView, const std::optional<std::string>& failureMessage) {
    background.setType(type);
    if (state == BackgroundState::failure) {
        if (auto label = background.emptyLabel.lock()) label->setText(failureMessage.value_or(""));
    }
    background.setHidden(state == BackgroundState::hidden);
    if (tableView) tableView->isScrollEnabled = background.isHidden();
}

std::string failureText(const KOZErrorData& error) { return KOZLoadFailureView::text(error); }

}  // namespace koz_past_trips
