#pragma once

// What the request manager's sources share about writes and their settling
// (KOZNetManager.cpp, KOZNetManagerSettle.cpp); nothing else includes it.
#include "platform/foundation/runtime/NotificationCenter.h"
#include "platform/foundation/values/Variant.h"
#include "platform/net/HTTPTypes.h"
#include "traveler/config/vocabulary/NotificationName.h"
#include "traveler/request/core/KOZOutbox.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace koz_net_manager_writes {

// A failed address without its query, where a GET's parameters travel.
inline std::string withoutQuery(const std::optional<std::string>& url) {
    if (!url) return "-";
    return url->substr(0, url->find_first_of("?#"));
}

// A log-out (DELETE /users/session): it belongs to the session it ends.
inline bool endsItsSession(HTTPMethod method, const std::string& path) {
    return method == HTTPMethod::DELETE && path == "/users/session";
}

inline std::optional<HTTPMethod> writeMethodNamed(std::string_view name) {
    for (const auto method : {HTTPMethod::POST, HTTPMethod::PUT, HTTPMethod::DELETE})
        if (httpMethodName(method) == name) return method;
    return std::nullopt;
}

inline void postWriteSettled(const KOZOutbox::Write& write, std::string_view outcome, Variant::Map more = {}) {
    more.insert_or_assign("key", Variant(write.key));
    more.insert_or_assign("method", Variant(write.method));
    more.insert_or_assign("path", Variant(write.path));
    more.insert_or_assign("subject", Variant(write.subject));
    more.insert_or_assign("outcome", Variant(std::string(outcome)));
    NotificationCenter::defaultCenter().post(ext::NotificationName::writeSettled, nullptr, std::move(more));
}

}  // namespace koz_net_manager_writes
