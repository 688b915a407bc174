#pragma once

#include "platform/foundation/runtime/NotificationCenter.h"
#include "platform/foundation/values/Data.h"
#include "platform/foundation/values/Variant.h"
#include "platform/json/JSON.h"
#include "traveler/request/core/KOZErrorData.h"

#include <cstddef>
#include <cstdint>
#include <expected>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

class Timer;

// The one owner, per account, of every write whose outcome is not known yet:
// a write on its first try (kept before it leaves, so a run that ends during
// the try leaves it to the next), one whose answer was lost after it left
// the phone, or one that waits behind such a write of the same subject. The
// request layer (KOZNetManager) puts writes in and sends them again under
// their own keys; the outbox holds them, in order, and says when a write
// became not known or left (OutboxChanged). A write on its first try is its
// caller's until that try ends: no screen sees it pending, none waits behind
// it, and it leaves without a word when answered.
//
// An account is the session's owner (KOZSession::owner(): "member:<id>" or
// "device"): a write is sent again only while its own account is the one
// signed in, never with another's token, and nothing takes it out but its
// settling (a log-out, a switch or the token removed keep it for its
// account's next sign-in on this phone).
//
// Kept one row per write in the key-value store ("KOZOutbox/<key>"), so
// keeping or forgetting one costs one row whatever else is kept, at most
// kBound per account (beyond it the oldest neither on its way nor waited on
// by a caller is given back to the request layer, which settles it: not
// learnable if it may have left the phone, not done if it never did). A row
// holds the key, method, path, subject, account, order, whether it may have
// left the phone and, for a write without a secret
// (KOZWriteKeys::holdsSecret) or a photo, its parameters; no digest of
// anything the write carries. A write with a secret or a photo is held with
// its fields in memory only: its row is a marker without them, which the
// next launch settles "unknown" (or "notDone" when it never left).
//
// Settling by itself: settlesOnItsOwn() gives it the request layer's settle;
// from then on, while the application is in front and its account has a
// write kept, it calls it on a timer whose waits follow
// KOZRetryPolicy::standard() (2 s doubling to 64 s, each up to a quarter
// shorter at random so that phones do not ask together), on
// Clock::current(); a write newly not known yet brings the next call within
// the first wait. Main thread only.
class KOZOutbox {
public:
    using Parameters = Variant::Map;
    using ImageParameter = std::map<std::string, Data>;
    using Answer = std::expected<std::optional<JSON>, KOZErrorData>;
    using Caller = std::function<void(const Answer&)>;

    static constexpr std::size_t kBound = 200;

    struct Write {
        std::string key;
        std::string method;
        std::string path;
        std::string subject;
        std::string account;
        std::optional<Parameters> parameters;
        std::optional<ImageParameter> images;
        // A secret or a photo: its fields are in memory only.
        bool heldInMemory = false;
        // A marker read from the file: nothing is left to send it with.
        bool fieldsLost = false;
        // Some try of it may have reached the server.
        bool mayHaveArrived = true;
        // Its caller's first try is on its way: not known yet only once
        // that try is lost.
        bool onFirstTry = false;
        std::uint64_t order = 0;
    };
    // What a screen sees of a write not settled yet.
    struct Pending {
        std::string key;
        std::string method;
        std::string path;
        std::string subject;
    };

    // The application's outbox: the shared request manager's.
    static KOZOutbox& shared();

    // Reads the writes kept in the data folder.
    KOZOutbox();
    ~KOZOutbox();
    KOZOutbox(const KOZOutbox&) = delete;
    KOZOutbox& operator=(const KOZOutbox&) = delete;

    // Where a write stands: kept and not settled yet, or how it settled in
    // this run (the last kSettledRemembered settled are remembered), or
    // none known.
    enum class State { none, pending, done, refused, notDone, unknown };
    static constexpr std::size_t kSettledRemembered = 256;
    State state(const std::string& key) const;

    // The writes of the account signed in that change `subject` and are not
    // known yet (none on its first try), oldest first.
    std::vector<Pending> pending(const std::string& subject) const;
    // How many writes are kept, of every account.
    std::size_t count() const { return writes_.size(); }

    // ---- The request layer's --------------------------------------------
    // Where it asks which account is signed in: its owner's.
    void setAccountSource(std::function<std::string()> source) { accountSource_ = std::move(source); }
    std::string account() const { return accountSource_ ? accountSource_() : std::string(); }
    // Whose writes go now: the account signed in, and the device's while
    // its token is known (its writes go with that token whoever is signed in).
    void setSendingSource(std::function<std::vector<std::string>()> source) { sendingSource_ = std::move(source); }
    std::vector<std::string> sending() const { return sendingSource_ ? sendingSource_() : std::vector<std::string>{account()}; }
    // The key of the same write (`identity`, KOZWriteKeys::identity) kept
    // for `account`, if any.
    std::optional<std::string> keyOfSame(const std::string& account, const std::string& identity) const;
    // Keeps `write` (in place of the one of its key, keeping that one's
    // order), with `caller` waiting for its answer when given; a write
    // newly not known yet brings the timer's next call within the first
    // wait. Returns the writes the bound pushed out of the outbox, for the
    // caller to settle.
    std::vector<Write> keep(Write write, const std::string& identity, Caller caller = {});
    // Takes the write of `key` out; none when none was kept.
    std::optional<Write> forget(const std::string& key);
    const Write* find(const std::string& key) const;
    // The oldest write of `subject` of `account`.
    const Write* head(const std::string& account, const std::string& subject) const;
    // Whether a write of `subject` of `account` other than `key`, and not on
    // its first try, is kept.
    bool hasOther(const std::string& account, const std::string& subject, const std::string& key) const;
    // The subjects `account` has writes of.
    std::vector<std::string> subjectsOf(const std::string& account) const;
    void setInFlight(const std::string& key, bool inFlight);
    // The write of `key` is about to leave the phone: its row says it may
    // have arrived from now on.
    void markMayHaveArrived(const std::string& key);
    bool inFlight(const std::string& key) const;
    // The outbox sends the write of `key` again now (its try's time counted).
    void tried(const std::string& key);
    // Whether the network answering again may send the write of `key` now:
    // its first try after it was kept goes at once, each later one only
    // once its own wait (KOZRetryPolicy::standard(), drawn at the try) since
    // the last has passed, so answers coming one after another while the
    // write's own answers are lost never send it faster than the timer would.
    bool mayTryOnHeal(const std::string& key) const;
    // The caller waiting for the write of `key`, taken.
    Caller takeCaller(const std::string& key);
    // Every caller waiting behind in `subject` of `account`, with its key, taken.
    std::vector<std::pair<std::string, Caller>> takeCallers(const std::string& account, const std::string& subject);

    // From now on settles by itself, by calling `settle` on its timer; none
    // stops it. The start turns it on.
    void settlesOnItsOwn(std::function<void()> settle);
    // The timer, when it settles by itself and the account signed in has a
    // write kept. `fresh`: a write has just been kept, so the waits start
    // again from the first, and a call due later than the first wait from
    // now comes at the first wait instead.
    void scheduleSettle(bool fresh = false);
    // Whether the timer is waiting; for tests.
    bool settleScheduled() const { return timer_ != nullptr; }

    // Bytes written to the store so far; for tests of its cost.
    std::size_t storedBytesForTesting() const { return storedBytes_; }
    // Nothing kept, as on a new phone, the timer stopped.
    void forgetForTesting();
    // As a new run finds it: what was held in memory is gone, the rows are
    // read again (a write held in memory is its marker), the timer stopped
    // until the start turns it on.
    void relaunchForTesting();

private:
    struct Entry {
        Write write;
        std::string identity;
        bool inFlight = false;
        Caller caller;
        // The outbox's own tries of it in this run, when the last went, and
        // how long after it a heal may send it again.
        int tries = 0;
        double lastTry = 0;
        double wait = 0;
    };
    void load();
    void store(const Entry& entry);
    void unstore(const std::string& key);
    void changed(const Write& write) const;
    void stopTimer();
    // The writes of `account` kept, those on their first try counted or not.
    std::size_t countOf(const std::string& account, bool firstTries = true) const;

    std::map<std::string, Entry> writes_;
    std::map<std::uint64_t, std::string> byOrder_;
    std::unordered_map<std::string, std::string> byIdentity_;
    std::uint64_t nextOrder_ = 1;
    std::function<std::string()> accountSource_;
    std::function<std::vector<std::string>()> sendingSource_;
    // How many writes of the owners sending now are kept.
    std::size_t countSending() const;
    std::function<void()> settle_;
    std::shared_ptr<Timer> timer_;
    double timerDue_ = 0;
    // The timer's calls in a row since a write became not known yet.
    int calls_ = 0;
    std::size_t storedBytes_ = 0;
    std::map<std::string, State> settled_;
    std::vector<std::string> settledOrder_;
    NotificationToken settledToken_;
    NotificationToken background_;
    NotificationToken foreground_;
};
