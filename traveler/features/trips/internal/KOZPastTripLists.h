#pragma once

#include "platform/foundation/runtime/NotificationCenter.h"
#include "traveler/features/trips/internal/KOZLatestRequest.h"
#include "traveler/ui/kit/empty/KOZEmptyBackgroundView.h"
#include "traveler/ui/kit/failure/KOZLoadFailureView.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

class KOZErrorData;
class UITableView;
class UIView;

// What the past and canceled trip lists share: which of their requests is
// the one still awaited, and their empty background. Main thread only.
namespace koz_past_trips {

enum class BackgroundState { hidden, empty, failure };

// Shows the list's empty text (`empty`), the failure (`failure`: the list's
// failure view says `error` in place of the list, the empty text hidden) or
// nothing; the failure view hides in the other states, and the table
// scrolls only while neither shows.
void updateBackground(KOZEmptyBackgroundView& background, KOZEmptyBackgroundView::ListType type,
                      BackgroundState state, UITableView* tableView, KOZLoadFailureView* failureView,
                      const KOZErrorData* error = nullptr);

// Puts the list's failure view over `list` once its view loads: asked again
// (the list shown again while it says a failure, or the network answering
// again), the screen reloads with its indicator.
template <class Screen>
void attachFailure(KOZLoadFailureView& failureView, const std::shared_ptr<UIView>& list,
                   const std::weak_ptr<Screen>& screen) {
    failureView.attach(list, [screen] {
        auto self = screen.lock();
        if (!self) return;
        self->startIndicator();
        self->refresh();
    });
}

// Calls the screen's `handler` (with the notification, or without when it
// takes none) for every `name` posted, while the screen exists and
// `tokens` keeps the registration.
template <class Screen, class Handler>
void observe(std::vector<NotificationToken>& tokens, const std::weak_ptr<Screen>& screen, std::string_view name,
             Handler handler) {
    tokens.push_back(
        NotificationCenter::defaultCenter().addObserver(name, [screen, handler](const Notification& notification) {
            auto self = screen.lock();
            if (!self) return;
            if constexpr (std::is_invocable_v<Handler, Screen&, const Notification&>) {
                std::invoke(handler, *self, notification);
            } else {
                std::invoke(handler, *self);
            }
        }));
}

}  // namespace koz_past_trips
