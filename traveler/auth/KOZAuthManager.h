#pragma once

#include "traveler/request/core/KOZErrorData.h"

#include <functional>
#include <memory>
#include <optional>

class KOZAuthProtocol;

// The account service: the one keeper of the device's authentication record
// (API client, signed-in user, guide user, the archived record in the
// store). What exists so far is storing and clearing the record and the
// log-out; registration, refresh and the other account operations join it
// with the account screens. Static members only; main thread only.
class KOZAuthManager {
public:
    KOZAuthManager() = delete;

    using LogoutCompletion = std::function<void(bool loggedOut, const std::optional<KOZErrorData>& error)>;

    // With a record: the API client (and with it the request token), the
    // signed-in user and the guide user are taken from it, its JSON is
    // archived under "AuthJSON", and "hasLoginRecord" is set once somebody is
    // logged in. Without one: user and guide cleared, "Token" and "AuthJSON"
    // removed; the API client in memory and the request header stay.
    static void updateLocalAuth(const std::shared_ptr<KOZAuthProtocol>& record);

    // Ends the login on the server (DELETE /users/session) when somebody is
    // logged in; otherwise does nothing and never calls back. On success with
    // a record: stores it, empties the wish cache, resets the phone-check
    // flag and the invitation code, posts SuccessLogout, then calls back with
    // true. A success without a record is dropped (no call back). On failure
    // nothing local changes: FailureLogout is posted and the callback gets
    // false and the error.
    static void logout(LogoutCompletion completion = nullptr);

    // Clears the local authentication at once (no request, no notification).
    static void logoutProcess();
};
