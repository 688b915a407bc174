#pragma once

#include "traveler/navigator/KOZNavigatorProtocol.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

// The link of a route to one thing: `pattern` with `id` in place of its one
// placeholder ("koz://guides/<int:id>" with 5: "koz://guides/5"); without an
// id, the pattern up to the placeholder's segment ("koz://guides").
std::string idRouteLink(std::string_view pattern, const std::optional<std::string>& id);

// What every route to one thing shares, the thing named by the one value of
// its path (a number, a key name, a kind): it is made without the value or
// with it, registered under `Route::pattern`, and links by idRouteLink. The
// route states its pattern, how a model gives its value, and its screen and
// open handler.
template <class Route, class Id>
class KOZIdRoute : public KOZNavigatorProtocol {
public:
    KOZIdRoute() = default;
    explicit KOZIdRoute(Id id) : id_(std::move(id)) {}

    const std::optional<Id>& id() const { return id_; }

    std::string deeplinkPattern() const override { return std::string(Route::pattern); }
    std::string deeplink() const override { return idRouteLink(Route::pattern, idText()); }

private:
    std::optional<std::string> idText() const {
        if (!id_) return std::nullopt;
        if constexpr (std::is_same_v<Id, std::string>) {
            return *id_;
        } else {
            return std::to_string(*id_);
        }
    }

    std::optional<Id> id_;
};
