#pragma once

#include "traveler/request/core/KOZErrorData.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>

// Who the application acts for: one session per sign-in, and one of the
// device's own while nobody is signed in. A member's session lasts from the
// moment the account service says that member is signed in (setMember) to
// the moment it says another one is, or nobody (a log-out, a session the
// server ended, the token removed); the device's session that follows lasts
// until the next member signs in. Tokens are not sessions: the device's own
// token renewed, a kept login's token set at launch before its record is
// read, or a member's token renewed, start and end nothing.
//
// A session owns what it asked: a request remembers the session it was sent
// under (asker()), and its answer, coming once that session has ended, is
// dropped by the request layer (KOZNetManager) whoever is signed in now,
// nobody included, and a request sent signed out as much as a member's:
// nothing of it is stored or handled (no alert, no one signed in), and its
// completion runs, once as always, with accountChanged(), a failure already
// dealt with (isCommon) that no screen says and no account state takes.
// What starts a session (a log-in, a sign-up, the device's registration) is
// answered within the session that asked it, before the next one starts.
// The answer that ends a session itself (its own refusal) comes while that
// session is still the current one, and is handled; so are the other
// refusals of a session the server ended (endedByTheServer), each saying why
// the member is signed out, and storing nothing.
//
// What a screen keeps of an account past the answer that brought it (a
// shared request, a feed kept for the screen that comes later) is an
// Owned<T>: read once its session has ended, it holds nothing.
//
// Who a write belongs to (owner()): the member of the session that made it,
// "member:<id>", or the device, "device"; the outbox, the screens' waits and
// the chat's kept messages name it so and no other way. Main thread only.
class KOZSession {
public:
    KOZSession() = delete;

    using Id = std::uint64_t;

    // The status of accountChanged().
    static constexpr std::int64_t accountChangedStatus = -990;

    // The session a request is sent under.
    class Asker {
    public:
        explicit Asker(Id session) : session_(session) {}

    private:
        friend class KOZSession;
        Id session_;
    };

    // The session under way; a new one at every start and end of a sign-in.
    static Id current();
    static bool isCurrent(Id session) { return session == current(); }
    static Asker asker();
    // Whether the session `asker` was sent under has ended since.
    static bool ended(const Asker& asker);
    // The member signed in, as the account service names it; none while the
    // device's own session is under way.
    static const std::optional<std::string>& member();
    // Who the session under way acts for: "member:<id>", or "device".
    static std::string owner();
    // The owner of the device's own sessions.
    static std::string deviceOwner();

    // How a session ended: by the traveller (a log-out, another member
    // signed in, the token removed), or by the server (a session refused, a
    // record of the device's own where a member was signed in: the member is
    // not on the device any more).
    enum class Ending { byTheTraveller, byTheServer };
    // What the account service calls once it has set a sign-in record: the
    // member it signs in (the user's id), none for a record of the device's
    // own. The same member again changes nothing; another ends the session
    // under way and starts the next.
    static void setMember(const std::optional<std::string>& member, Ending ending = Ending::byTheTraveller);
    // Whether `asker`'s session was ended by the server: a refusal of that
    // session (401, 406) answered since is still the server's word on why
    // the member is signed out, and is said; nothing else of it is.
    static bool endedByTheServer(const Asker& asker);
    // What the request layer calls as it hands `token` to the API's headers:
    // no token at all ends a member's session; any token leaves it as it is.
    static void tokenSet(const std::optional<std::string>& token);

    // What runs, once, after every start of a session, with the session
    // that ended: the request layer's, which sends the writes the owner
    // signed in now left kept, and settles the ended session's own. Then
    // "SessionChanged" is posted, for what else a session holds.
    using Change = std::function<void(Id ended, const std::optional<std::string>& endedMember)>;
    static void setOnChange(Change onChange);

    // The failure an answer for an ended session completes with: no message,
    // marked common.
    static KOZErrorData accountChanged();
    static bool isAccountChanged(const KOZErrorData& error) { return error.statusCode == accountChangedStatus; }

    // A value kept for the session under way as it is set: once that
    // session has ended, it holds nothing.
    template <class T>
    class Owned {
    public:
        void set(T value) {
            value_ = std::move(value);
            session_ = current();
        }
        // The value while its session lasts, else none (and it is let go).
        std::optional<T> take() {
            if (!value_) return std::nullopt;
            auto value = std::exchange(value_, std::nullopt);
            if (!isCurrent(session_)) return std::nullopt;
            return value;
        }

    private:
        std::optional<T> value_;
        Id session_ = 0;
    };
};
