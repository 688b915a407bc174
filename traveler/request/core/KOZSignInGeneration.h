#pragma once

#include "traveler/request/core/KOZErrorData.h"

#include <cstdint>
#include <optional>
#include <string>

// Which sign-in the API's requests go out under. Every change of the token
// the request layer sends (a log-in, a log-out, another account's log-in)
// starts a new generation; setting the token it already sends does not. A
// request remembers the generation it was sent in and whether it carried a
// token, and an answer to a token is the asking account's alone: one that
// comes in a later generation is dropped by the request layer
// (KOZNetManager), whose completion then runs, once as always, with
// accountChanged(): a failure already dealt with (isCommon), so the standard
// alert stays silent, that a screen shows as nothing and asks again for the
// account signed in now. A request sent with no token asked for what anyone
// is shown and is answered whoever signed in since.
//
// A caller that acts on an answer later than the answer itself (a toast once
// a wish change and its read-back end, a request shared between callers)
// stamps the generation with current() and keeps its act for isCurrent().
// Main thread only.
class KOZSignInGeneration {
public:
    KOZSignInGeneration() = delete;

    // The status of accountChanged().
    static constexpr std::int64_t accountChangedStatus = -990;

    static std::uint64_t current();
    static bool isCurrent(std::uint64_t stamp) { return stamp == current(); }
    // Whether a token is sent now.
    static bool isSignedIn();
    // What the request layer calls as it hands `token` to the API's headers.
    static void tokenSet(const std::optional<std::string>& token);

    // The failure an answer for an earlier sign-in completes with: no message,
    // marked common.
    static KOZErrorData accountChanged();
    static bool isAccountChanged(const KOZErrorData& error) { return error.statusCode == accountChangedStatus; }
};
