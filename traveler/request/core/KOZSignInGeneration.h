#pragma once

#include "traveler/request/core/KOZErrorData.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

// Which sign-in the API's requests go out under. Every change of the token
// the request layer sends (a log-in, a log-out, another account's log-in)
// starts a new generation; setting the token it already sends does not.
//
// A token is an account's unless the account service says it is the
// device's own, given while no one is signed in (setAccountSignedIn(false)).
//
// An answer is the asking account's alone: a request remembers the account
// it was sent for (asker()), and its answer, coming once another account is
// signed in, is dropped by the request layer (KOZNetManager), whose
// completion then runs, once as always, with accountChanged(): a failure
// already dealt with (isCommon), so the standard alert stays silent, that a
// screen shows as nothing and asks again for the account signed in now. A
// request sent with no token asked for what anyone is shown, and one
// answered while no one is signed in reaches no other account: both are
// answered as they come (a refusal of the session that ended is still said).
//
// A caller that shares a request between callers (the home's feed) or acts
// on an answer later than the answer itself stamps the generation with
// current() and keeps its act for isCurrent(). Main thread only.
class KOZSignInGeneration {
public:
    KOZSignInGeneration() = delete;

    // The status of accountChanged().
    static constexpr std::int64_t accountChangedStatus = -990;

    // The account a request is sent for: the token it carries.
    class Asker {
    public:
        explicit Asker(std::optional<std::string> account) : account_(std::move(account)) {}

    private:
        friend class KOZSignInGeneration;
        // The token, when it is an account's.
        std::optional<std::string> account_;
    };

    static std::uint64_t current();
    static bool isCurrent(std::uint64_t stamp) { return stamp == current(); }
    static Asker asker();
    // Whether an answer to `asker` comes once another account is signed in.
    static bool anotherAccountSignedIn(const Asker& asker);
    // What the request layer calls as it hands `token` to the API's headers.
    static void tokenSet(const std::optional<std::string>& token);
    // What the account service calls once it has set a sign-in record's
    // token: whether an account is signed in with it, else it is the
    // device's own.
    static void setAccountSignedIn(bool signedIn);

    // The failure an answer for an earlier sign-in completes with: no message,
    // marked common.
    static KOZErrorData accountChanged();
    static bool isAccountChanged(const KOZErrorData& error) { return error.statusCode == accountChangedStatus; }
};
