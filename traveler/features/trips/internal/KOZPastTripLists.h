#pragma once

#include "platform/foundation/runtime/NotificationCenter.h"
#include "traveler/features/trips/internal/KOZLatestRequest.h"
#include "traveler/ui/kit/empty/KOZEmptyBackgroundView.h"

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

// What the past and canceled trip lists share: which of their requests is
// the one still awaited, and their empty background. Main thread only.
namespace koz_past_trips {

enum class BackgroundState { hidden, empty, failure };

// Shows the list's empty text (`empty`), the failure's message (`failure`,
// with the request layer's standard text when the failure has none) or
// nothing; the table scrolls only while the background is hidden.
void updateBackground(KOZEmptyBackgroundView& background, KOZEmptyBackgroundView::ListType type,
                      BackgroundState state, UITableView* tableView,
                      const std::optional<std::string>& failureMessage = std::nullopt);

// The text a failed first load shows in place of the list, in the words
// every screen's failed load uses (KOZLoadFailureView::text).
std::string failureText(const KOZErrorData& error);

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
