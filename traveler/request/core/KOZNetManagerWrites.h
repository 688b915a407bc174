#pragma once

// What the request manager's sources share about writes and their settling
// (KOZNetManager.cpp, KOZNetManagerSettle.cpp); nothing else includes it.
#include "platform/foundation/runtime/NotificationCenter.h"
#include "platform/foundation/values/Variant.h"
#include "platform/net/HTTPTypes.h"
#include "traveler/config/vocabulary/NotificationName.h"
#include "traveler/request/core/KOZNetManager.h"
#include "traveler/request/core/KOZOutbox.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>

// One write on its way: the caller's, or the outbox's own try of a kept one.
struct KOZNetManager::WriteTry {
    HTTPMethod method = HTTPMethod::POST;
    std::string path;
    std::string subject;
    std::string url;
    std::optional<Parameters> parameters;
    std::optional<ImageParameter> images;
    std::string key;
    // The account it is sent for: a try again goes out only while the
    // outbox still sends for it (the one signed in, or the device's own).
    std::string account;
    int triesLeft = 0;
    // An earlier try of the key may have reached the server, so a try that
    // sends nothing leaves the outcome unknown.
    bool mayHaveArrived = false;
    // The device's registration or a log-in: never the outbox's.
    bool registration = false;
    // A forced log-out carrying the key of the kept one of a session that
    // has ended: that session's, settled on the phone when lost.
    bool ofAnEndedSession = false;
    // The application's own (applicationsOwn): never the outbox's either.
    bool applicationsOwn = false;
    // Sent inside a KeepUntilSent: kept when nothing of it left the phone.
    bool keptUntilSent = false;
    std::string identity;
    // None for the outbox's own try: its answer is posted as writeSettled.
    JSONCompletion complete;
};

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
