#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>

class KOZErrorData;

// The wait for a write not known yet (KOZErrorData::isUnconfirmed) to be
// settled, for a screen that shows what the write changed. With the write's
// key, the request layer's writeSettled for that key ends it (its account's
// outbox sends it again by itself until the server answers); without one,
// the network answering again (networkAnswersAgain) does, and the screen
// reads back what the server holds. The handler is called once, on the main
// thread, whether or not the screen that asked is still shown: it holds
// what it needs weakly; never when the session under way acts for another
// owner (KOZSession::owner(): another member, or the device) than the one
// the write was made for, the wait then ending unheard. Main thread only.
class KOZWriteSettlement {
public:
    KOZWriteSettlement() = delete;

    enum class Outcome {
        done,     // the server did it
        refused,  // the server refused it; `message` holds its words
        unknown,  // what the server did could not be learned (a write held in
                  // memory when the application ended, or pushed out by the
                  // outbox's bound after it left the phone), or, for a wait
                  // without a key, the network answers again
        notDone,  // it never left the phone (pushed out by the bound, or held
                  // in memory when the application ended, before it was
                  // sent): the server does not hold it, and never will by
                  // this write
    };
    struct Settled {
        Outcome outcome;
        std::optional<std::string> message;
        // The write's key; empty for a wait that had none.
        std::string key;
        // A refusal the request layer's shared handling said already (a
        // session refused, an update asked): nobody says it again.
        bool saidAlready = false;
    };
    using Handler = std::function<void(const Settled&)>;

    static void await(const KOZErrorData& unconfirmed, Handler settled);
    // The same as await(): the outbox sends every write again itself, those
    // that carry a secret included (held in memory only), so no screen asks
    // one again under its key.
    static void awaitAskingAgain(const KOZErrorData& unconfirmed, Handler settled);
    // A change of the account (its name, its push settings) not known yet:
    // once settled, whatever the outcome, the account is read back (GET
    // /auth, which stores it and posts SuccessGetAuth), and again at each
    // later settling while it stays unread; then `read` runs, once, with
    // what settled the write, and the stored account holds what the server
    // holds. `settled`, when given, runs as the write settles, before the
    // account is asked (for a screen that claims the telling then).
    static void readAccountBack(const KOZErrorData& unconfirmed, Handler read, Handler settled = nullptr);
    // The screen that asked has told the user the outcome of the write of
    // `key`: the application says nothing more of it. A settled write no
    // screen tells is told once by the application. The last kToldRemembered
    // keys marked are remembered, the oldest forgotten first: a settled key
    // is posted once, and told within a turn or two of its post.
    static constexpr std::size_t kToldRemembered = 200;
    static void markTold(const std::string& key);
    static bool wasTold(const std::string& key);
    // How many waits are still open, and the end of every one of them
    // unheard; for tests.
    static int pendingForTesting();
    static void endAllForTesting();
};
