/*
 * Holds each unsettled write in three in-memory indexes (by key, by order number, and by account
 * with identity) and mirrors it as one row in the key-value store. keep() and forget() change the
 * indexes and the row together, because the walks over byOrder_ look each key up with
 * writes_.at(), which throws when the entry is gone. Sending is left to the callback given to
 * settlesOnItsOwn(): a one-shot timer calls it and is set again while the sending owners have a
 * write past its first try. The outcome comes back as a writeSettled notification, from which
 * state() answers once the write has left.
 */
#include "traveler/request/core/KOZOutbox.h"

#include "platform/foundation/dates/Clock.h"
#include "traveler/extensions/foundation/KOZRetryPolicy.h"

#include "platform/foundation/runtime/RunLoop.h"
#include "platform/ui/app/UIApplication.h"
#include "traveler/config/settings/KOZUserDefault.h"
#include "traveler/config/vocabulary/NotificationName.h"
#include "traveler/request/core/KOZNetManager.h"
#include "traveler/request/core/KOZWriteKeys.h"

#include <algorithm>
#include <set>
#include <utility>

namespace {

constexpr std::string_view kRowPrefix = "KOZOutbox/";

// One row's key in the store: the request layer's own family, beside the
// application's settings (KOZKeys), which it is none of.
class RowKey final : public StringRepresentable {
public:
    // Takes the bare write key and adds the prefix itself: "a1" becomes "KOZOutbox/a1". A stored
    // row name must lose its prefix before it is passed here.
    explicit RowKey(std::string key) : key_(std::string(kRowPrefix) + std::move(key)) {}
    std::string stringValue() const override { return key_; }

private:
    std::string key_;
};

// A value that is not text becomes an empty string, which is how writeOf() notices a row without a
// key or method.
std::string textOf(const Variant& value) {
    const auto* text = value.text();
    return text ? *text : std::string();
}

std::optional<KOZOutbox::Write> writeOf(const Variant& value) {
    if (!value.isMap()) return std::nullopt;
    KOZOutbox::Write write;
    write.key = textOf(value["key"]);
    write.method = textOf(value["method"]);
    write.path = textOf(value["path"]);
    write.subject = textOf(value["subject"]);
    write.account = textOf(value["account"]);
    // A row without an order reads as 0. Real numbers start at 1, so load() can take 0 to mean
    // that one must be given.
    write.order = static_cast<std::uint64_t>(value["order"].optInt().value_or(0));
    if (const auto* parameters = value["parameters"].map()) write.parameters = *parameters;
    // A marker: the write's fields were never kept, so nothing can send it.
    write.fieldsLost = value["marker"].optBool().value_or(false);
    // A row that does not say is taken as one that may have arrived.
    write.mayHaveArrived = value["sent"].optBool().value_or(true);
    // A kept row without its key or method is damage: it settles nothing.
    if (write.key.empty() || write.method.empty()) return std::nullopt;
    return write;
}

// The marker is written from heldInMemory but read back as fieldsLost: the run that kept the write
// can still send it, a later one cannot. onFirstTry is not written, so a row read back counts as
// past its first try.
Variant rowOf(const KOZOutbox::Write& write) {
    Variant::Map map{
        {"key", Variant(write.key)},         {"method", Variant(write.method)},
        {"path", Variant(write.path)},       {"subject", Variant(write.subject)},
        {"account", Variant(write.account)}, {"order", Variant(static_cast<std::int64_t>(write.order))},
        {"marker", Variant(write.heldInMemory)}, {"sent", Variant(write.mayHaveArrived)},
    };
    if (!write.heldInMemory && write.parameters) map.emplace("parameters", Variant(*write.parameters));
    return Variant(std::move(map));
}

// Keyed by both parts, so the same write made by two accounts has two entries and neither finds
// the other's key.
std::string identityKey(const std::string& account, const std::string& identity) { return account + '\n' + identity; }

const KOZRetryPolicy& policy() { return KOZRetryPolicy::standard(); }

}  // namespace

KOZOutbox& KOZOutbox::shared() { return netManager().outbox(); }

KOZOutbox::KOZOutbox() {
    load();
    auto& center = NotificationCenter::defaultCenter();
    // In the background the phone would not let it ask; back in front it
    // goes on where it was.
    background_ = center.addObserver(UIApplicationDidEnterBackgroundNotification,
                                     [this](const Notification&) { stopTimer(); });
    // Does nothing until settlesOnItsOwn() has given a callback. calls_ survives the pause: after
    // three calls the timer is set with a full fourth wait, not with what was left of the
    // interrupted one.
    foreground_ = center.addObserver(UIApplicationDidBecomeActiveNotification,
                                     [this](const Notification&) { scheduleSettle(); });
    settledToken_ = center.addObserver(ext::NotificationName::writeSettled, [this](const Notification& note) {
        const auto key = note.userInfo.find("key");
        const auto outcome = note.userInfo.find("outcome");
        if (key == note.userInfo.end() || outcome == note.userInfo.end() || !key->second.text()) return;
        const auto* word = outcome->second.text();
        const State state = !word                 ? State::unknown
                            : *word == "done"     ? State::done
                            : *word == "refused"  ? State::refused
                            : *word == "notDone"  ? State::notDone
                                                  : State::unknown;
        const std::string& name = *key->second.text();
        // Only a key not yet remembered is added to the order list. One that settles twice just
        // changes its state, so the map and the list keep the same keys and the 257th distinct key
        // drops the one remembered longest.
        if (settled_.insert_or_assign(name, state).second) settledOrder_.push_back(name);
        if (settledOrder_.size() > kSettledRemembered) {
            settled_.erase(settledOrder_.front());
            settledOrder_.erase(settledOrder_.begin());
        }
    });
}

KOZOutbox::State KOZOutbox::state(const std::string& key) const {
    // A kept write wins over a remembered outcome, so a key that settled earlier and is kept again
    // reads as pending.
    if (writes_.contains(key)) return State::pending;
    const auto found = settled_.find(key);
    return found == settled_.end() ? State::none : found->second;
}

void KOZOutbox::load() {
    for (const auto& [name, value] : KOZUserDefault::valuesWithPrefix(kRowPrefix)) {
        auto write = writeOf(value);
        if (!write) continue;
        Entry entry;
        // A marker has no fields to build an identity from, so it gets none and keyOfSame() cannot
        // find it. For the others no images are passed, since a row holds none.
        entry.identity = write->fieldsLost
                             ? std::string()
                             : KOZWriteKeys::identity(write->method, write->path, write->parameters, std::nullopt);
        // Two rows must not share a number, or one would vanish from byOrder_. With two rows
        // numbered 3, the first keeps it and nextOrder_ becomes 4; the second then takes 4 and
        // nextOrder_ becomes 5.
        if (write->order == 0 || byOrder_.contains(write->order)) write->order = nextOrder_;
        nextOrder_ = std::max(nextOrder_, write->order + 1);
        byOrder_[write->order] = write->key;
        if (!entry.identity.empty()) byIdentity_[identityKey(write->account, entry.identity)] = write->key;
        entry.write = std::move(*write);
        writes_.emplace(entry.write.key, std::move(entry));
    }
}

// The timer and the three observers capture this, so they have to be gone before the members are.
KOZOutbox::~KOZOutbox() {
    stopTimer();
    NotificationCenter::defaultCenter().removeObserver(settledToken_);
    NotificationCenter::defaultCenter().removeObserver(background_);
    NotificationCenter::defaultCenter().removeObserver(foreground_);
}

std::vector<KOZOutbox::Pending> KOZOutbox::pending(const std::string& subject) const {
    std::vector<Pending> found;
    // Compares with the signed-in account, not with sending(): while a member is signed in, the
    // device's own writes are sent but not listed here.
    const std::string signedIn = account();
    for (const auto& [order, key] : byOrder_) {
        const auto& write = writes_.at(key).write;
        if (write.account != signedIn || write.subject != subject || write.onFirstTry) continue;
        found.push_back({write.key, write.method, write.path, write.subject});
    }
    return found;
}

std::optional<std::string> KOZOutbox::keyOfSame(const std::string& account, const std::string& identity) const {
    const auto found = byIdentity_.find(identityKey(account, identity));
    if (found == byIdentity_.end()) return std::nullopt;
    return found->second;
}

std::size_t KOZOutbox::countOf(const std::string& account, bool firstTries) const {
    return static_cast<std::size_t>(std::count_if(writes_.begin(), writes_.end(), [&](const auto& kept) {
        return kept.second.write.account == account && (firstTries || !kept.second.write.onFirstTry);
    }));
}

std::vector<KOZOutbox::Write> KOZOutbox::keep(Write write, const std::string& identity, Caller caller) {
    auto existing = writes_.find(write.key);
    const bool fresh = existing == writes_.end();
    // Not known yet from now on: newly, or as its first try is lost.
    const bool nowUnknown = !write.onFirstTry && (fresh || existing->second.write.onFirstTry);
    Entry entry;
    if (!fresh) {
        // Moving the old entry carries over its waiting caller, in-flight flag and try counts. Its
        // old identity leaves the index first, as the new one may differ.
        entry = std::move(existing->second);
        byIdentity_.erase(identityKey(entry.write.account, entry.identity));
        write.order = entry.write.order;
    } else {
        write.order = nextOrder_++;
        byOrder_[write.order] = write.key;
    }
    entry.write = std::move(write);
    entry.identity = identity;
    // An empty caller leaves the one already waiting in place.
    if (caller) entry.caller = std::move(caller);
    if (!identity.empty()) byIdentity_[identityKey(entry.write.account, identity)] = entry.write.key;
    store(entry);
    const std::string account = entry.write.account;
    const Write kept = entry.write;
    writes_[kept.key] = std::move(entry);
    // A write on its first try is its caller's: no screen shows it yet.
    if (!kept.onFirstTry) changed(kept);

    // Bounded per account: beyond it, the oldest not under way leaves.
    std::vector<Write> pushedOut;
    // First tries count towards the bound too. The 201st write of an account pushes out one at
    // most; when each of the others is under way or waited on, none leaves and the account stays
    // above the bound.
    if (nowUnknown && countOf(account) > kBound) {
        for (const auto& [order, key] : byOrder_) {
            const auto& oldest = writes_.at(key);
            // One under way is settled by its answer, one a caller waits on by its own.
            if (oldest.write.account != account || oldest.inFlight || oldest.caller || key == kept.key) continue;
            // Copied because key lives in the byOrder_ node that forget() erases. The loop must
            // also end after that call, as its iterator is no longer valid.
            const std::string leaving = key;
            if (auto out = forget(leaving)) pushedOut.push_back(std::move(*out));
            break;
        }
    }
    if (!kept.onFirstTry) scheduleSettle(nowUnknown);
    return pushedOut;
}

// The key is still used after the entry is erased, so it must not refer into writes_ or byOrder_;
// callers pass a copy. A caller still attached is dropped with the entry without being called.
std::optional<KOZOutbox::Write> KOZOutbox::forget(const std::string& key) {
    auto found = writes_.find(key);
    if (found == writes_.end()) return std::nullopt;
    Write write = std::move(found->second.write);
    byIdentity_.erase(identityKey(write.account, found->second.identity));
    byOrder_.erase(write.order);
    writes_.erase(found);
    unstore(key);
    if (!write.onFirstTry) changed(write);
    // With nothing left to send, the next unknown write starts again from the first wait.
    if (countSending() == 0) {
        stopTimer();
        calls_ = 0;
    }
    return write;
}

std::size_t KOZOutbox::countSending() const {
    // Writes on their first try are their callers' until that try ends.
    std::size_t count = 0;
    for (const auto& owner : sending()) count += countOf(owner, false);
    return count;
}

// The pointer leads into writes_ and dies with forget(), so copy the write before settling it.
const KOZOutbox::Write* KOZOutbox::find(const std::string& key) const {
    const auto found = writes_.find(key);
    return found == writes_.end() ? nullptr : &found->second.write;
}

// Counts writes on their first try or in flight as well. settleSubject() stops at a head in
// flight, which keeps later writes of the subject from overtaking it.
const KOZOutbox::Write* KOZOutbox::head(const std::string& account, const std::string& subject) const {
    for (const auto& [order, key] : byOrder_) {
        const auto& write = writes_.at(key).write;
        if (write.account == account && write.subject == subject) return &write;
    }
    return nullptr;
}

bool KOZOutbox::hasOther(const std::string& account, const std::string& subject, const std::string& key) const {
    return std::any_of(writes_.begin(), writes_.end(), [&](const auto& kept) {
        const auto& write = kept.second.write;
        return write.account == account && write.subject == subject && write.key != key && !write.onFirstTry;
    });
}

// Subjects come in the order of their oldest write. The list is a copy, so writes may be forgotten
// while a caller walks it.
std::vector<std::string> KOZOutbox::subjectsOf(const std::string& account) const {
    std::vector<std::string> subjects;
    std::set<std::string> seen;
    for (const auto& [order, key] : byOrder_) {
        const auto& write = writes_.at(key).write;
        if (write.account == account && seen.insert(write.subject).second) subjects.push_back(write.subject);
    }
    return subjects;
}

void KOZOutbox::setInFlight(const std::string& key, bool inFlight) {
    if (auto found = writes_.find(key); found != writes_.end()) found->second.inFlight = inFlight;
}

void KOZOutbox::markMayHaveArrived(const std::string& key) {
    auto found = writes_.find(key);
    // The flag only ever goes from false to true here, and the early return spares a row rewrite
    // on later tries.
    if (found == writes_.end() || found->second.write.mayHaveArrived) return;
    found->second.write.mayHaveArrived = true;
    store(found->second);
}

bool KOZOutbox::inFlight(const std::string& key) const {
    const auto found = writes_.find(key);
    return found != writes_.end() && found->second.inFlight;
}

void KOZOutbox::tried(const std::string& key) {
    auto found = writes_.find(key);
    if (found == writes_.end()) return;
    ++found->second.tries;
    found->second.lastTry = Clock::current().now();
    found->second.wait = policy().wait(found->second.tries);
}

// An unknown key or one not yet tried gives true. With a last try at 100 and a drawn wait of 7, an
// answer at 105 is refused and one at 107 allowed.
bool KOZOutbox::mayTryOnHeal(const std::string& key) const {
    const auto found = writes_.find(key);
    if (found == writes_.end() || found->second.tries == 0) return true;
    return Clock::current().now() - found->second.lastTry >= found->second.wait;
}

KOZOutbox::Caller KOZOutbox::takeCaller(const std::string& key) {
    auto found = writes_.find(key);
    // The exchange leaves an empty caller behind, so the same one cannot be taken and answered
    // twice.
    return found == writes_.end() ? Caller() : std::exchange(found->second.caller, {});
}

std::vector<std::pair<std::string, KOZOutbox::Caller>> KOZOutbox::takeCallers(const std::string& account,
                                                                             const std::string& subject) {
    std::vector<std::pair<std::string, Caller>> callers;
    // Walks by order, so callers come oldest first. Their writes stay kept.
    for (const auto& [order, key] : byOrder_) {
        auto& entry = writes_.at(key);
        if (entry.write.account != account || entry.write.subject != subject || !entry.caller) continue;
        callers.emplace_back(key, std::exchange(entry.caller, {}));
    }
    return callers;
}

void KOZOutbox::store(const Entry& entry) {
    const Variant row = rowOf(entry.write);
    storedBytes_ += JSON::fromVariant(row).rawString().size();
    KOZUserDefault::setValue(RowKey(entry.write.key), row);
}

void KOZOutbox::unstore(const std::string& key) { KOZUserDefault::removeValue(RowKey(key)); }

void KOZOutbox::changed(const Write& write) const {
    NotificationCenter::defaultCenter().post(ext::NotificationName::outboxChanged, nullptr,
                                             {{"subject", Variant(write.subject)}, {"key", Variant(write.key)}});
}

void KOZOutbox::settlesOnItsOwn(std::function<void()> settle) {
    settle_ = std::move(settle);
    // A pending timer would make scheduleSettle() return early, so it is stopped first.
    stopTimer();
    calls_ = 0;
    scheduleSettle();
}

void KOZOutbox::scheduleSettle(bool fresh) {
    if (!settle_) return;
    const double now = Clock::current().now();
    if (fresh) {
        // A write kept after a long outage is asked again within the first
        // wait, not at the end of the long wait the timer had reached.
        calls_ = 0;
        // With a first wait of 2 s, a call due in 1.5 s is left alone, while one due in 40 s is
        // replaced.
        if (timer_ && timerDue_ - now <= policy().firstWait) return;
        stopTimer();
    }
    // A write on its first try is its caller's until that try ends.
    if (timer_ || countSending() == 0) return;
    // The phone lets nothing run behind other applications.
    if (UIApplication::shared().applicationState() == UIApplicationState::background) return;
    // calls_ counts the calls already made, so 0 asks for the first wait.
    const double wait = policy().wait(calls_ + 1);
    timerDue_ = now + wait;
    timer_ = Timer::scheduledTimer(wait, false, [this](Timer&) {
        // Cleared before settle_ runs, so that a scheduleSettle() inside it can set the next
        // timer; the one below then finds it and returns. Counting the call first makes that next
        // wait the longer one.
        timer_.reset();
        ++calls_;
        if (settle_) settle_();
        scheduleSettle();
    });
}

void KOZOutbox::stopTimer() {
    if (auto timer = std::exchange(timer_, nullptr)) timer->invalidate();
}

void KOZOutbox::forgetForTesting() {
    stopTimer();
    settled_.clear();
    settledOrder_.clear();
    settle_ = nullptr;
    calls_ = 0;
    for (const auto& [key, entry] : writes_) unstore(key);
    writes_.clear();
    byOrder_.clear();
    byIdentity_.clear();
    // Rows another holder of the data folder left.
    for (const auto& [name, value] : KOZUserDefault::valuesWithPrefix(kRowPrefix)) {
        (void)value;
        // The name read from the store carries the prefix and RowKey adds it again, so its ten
        // characters are cut off first.
        KOZUserDefault::removeValue(RowKey(name.substr(kRowPrefix.size())));
    }
    storedBytes_ = 0;
}

void KOZOutbox::relaunchForTesting() {
    stopTimer();
    settle_ = nullptr;
    calls_ = 0;
    writes_.clear();
    byOrder_.clear();
    byIdentity_.clear();
    // Back to 1 before load(), so that numbering follows from the rows alone, as in a new run.
    nextOrder_ = 1;
    load();
}
