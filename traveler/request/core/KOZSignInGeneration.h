#pragma once

#include "traveler/request/core/KOZErrorData.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

// Which sign-in the API's requests go out under. A sign-in is one member's,
// from the moment the account service says that member is signed in
// (setMember) to the moment it says another one is, or nobody (a log-out, a
// session the server ended, the token removed). Tokens are not sign-ins: the
// device's own token while no one is signed in, a kept login's token set at
// launch before its record is read, or a member's token renewed, start and
// end nothing.
//
// A sign-in owns what it asked: a request remembers the sign-in it was sent
// under (asker()), and its answer, coming once that sign-in has ended, is
// dropped by the request layer (KOZNetManager) whoever is signed in now,
// nobody included: nothing of it is stored or handled (no alert, no one
// signed in), and its completion runs, once as always, with
// accountChanged(), a failure already dealt with (isCommon) that no screen
// says. A request sent while no member was signed in asked for what anyone
// is shown (a log-in, the device's registration): it is answered as it
// comes. The answer that ends a sign-in itself (its own refusal) comes while
// that sign-in is still the current one, and is handled; so are the other
// refusals of a session the server ended (endedByTheServer), each saying
// why the member is signed out, and storing nothing.
//
// A caller that shares a request between callers (the home's feed) or acts
// on an answer later than the answer itself stamps the generation with
// current() and keeps its act for isCurrent(). Main thread only.
class KOZSignInGeneration {
public:
    KOZSignInGeneration() = delete;

    // The status of accountChanged().
    static constexpr std::int64_t accountChangedStatus = -990;

    // The sign-in a request is sent under.
    class Asker {
    public:
        explicit Asker(std::uint64_t signIn) : signIn_(signIn) {}

    private:
        friend class KOZSignInGeneration;
        // 0 for a request sent while no member was signed in.
        std::uint64_t signIn_;
    };

    // Changes at every start and end of a sign-in.
    static std::uint64_t current();
    static bool isCurrent(std::uint64_t stamp) { return stamp == current(); }
    static Asker asker();
    // Whether the sign-in `asker` was sent under has ended since.
    static bool signInEnded(const Asker& asker);
    // The member signed in, as the account service names it; none when
    // nobody is.
    static const std::optional<std::string>& member();

    // How a sign-in ended: by the traveller (a log-out, another member
    // signed in, the token removed), or by the server (a session refused, a
    // record of the device's own where a member was signed in: the member is
    // not on the device any more).
    enum class Ending { byTheTraveller, byTheServer };
    // What the account service calls once it has set a sign-in record: the
    // member it signs in (the user's id), none for a record of the device's
    // own. The same member again changes nothing.
    static void setMember(const std::optional<std::string>& member, Ending ending = Ending::byTheTraveller);
    // Whether `asker`'s sign-in was ended by the server: a refusal of that
    // session (401, 406) answered since is still the server's word on why
    // the member is signed out, and is said; nothing else of it is.
    static bool endedByTheServer(const Asker& asker);
    // What the request layer calls as it hands `token` to the API's headers:
    // no token at all ends the sign-in; any token leaves it as it is.
    static void tokenSet(const std::optional<std::string>& token);

    // What runs, once, after every start or end of a sign-in: the request
    // layer's, which sends the writes the member signed in now left kept.
    static void setOnChange(std::function<void()> onChange);

    // The failure an answer for an ended sign-in completes with: no message,
    // marked common.
    static KOZErrorData accountChanged();
    static bool isAccountChanged(const KOZErrorData& error) { return error.statusCode == accountChangedStatus; }
};
