#include "traveler/features/screens/KOZRemoteNotificationNoticeViewController.h"

#include "traveler/config/settings/KOZGlobals.h"
#include "traveler/navigator/Host.h"

namespace {
const std::string* textAt(const Variant::Map& map, const char* key) {
    auto it = map.find(key);
    return it == map.end() ? nullptr : it->second.text();
}
}  // namespace

void KOZRemoteNotificationNoticeViewController::updateView(const Variant::Map& aps) {
    const std::string* path = textAt(aps, "path");
    const std::string* alert = textAt(aps, "alert");
    alert_ = alert ? std::optional<std::string>(*alert) : std::nullopt;
    url_ = path ? URL::fromString(*path) : std::nullopt;
    showing_ = false;
    if (!url_ || !url_->host() || !Host::contain(*url_->host())) return;
    // A link to the chat room already on screen needs no banner.
    const auto& room = currentShowingRoomID();
    if (room && url_->host() == std::optional<std::string>("rooms") &&
        url_->path() == "/" + *room) {
        return;
    }
    showing_ = true;
}

void KOZRemoteNotificationNoticeViewController::touch() {
    if (!showing_) return;
    showing_ = false;
    auto target = delegate.lock();
    if (target && url_) target->didTouchView(*url_);
}
