#pragma once

#include "platform/foundation/runtime/NotificationCenter.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

// A screen's ear on the outbox for the things it shows: when a write of one
// of them settles (WriteSettled), `changed` runs once on the next main-queue
// turn, however many posts came in this one, so the screen reads its thing
// again and shows what the server holds. A write entering the outbox or
// changing state (OutboxChanged) reads nothing: what the server holds is
// learnt by the settling, and a read at each try would answer after the
// try's loss and ask the outbox to try again at once, over and over. A subject ending in ':' names every id of
// its kind ("reservation:" hears "reservation:510"); any other is matched
// whole.
//
// A screen keeps one by value (a member) and starts it where it builds its
// observers; `changed` is held as long as the watch lives, so it captures
// the screen weakly or as `this`. Main thread only.
class KOZOutboxWatch {
public:
    KOZOutboxWatch() = default;
    ~KOZOutboxWatch();
    KOZOutboxWatch(const KOZOutboxWatch&) = delete;
    KOZOutboxWatch& operator=(const KOZOutboxWatch&) = delete;

    using Changed = std::function<void()>;

    // Replaces what was watched.
    void watch(std::vector<std::string> subjects, Changed changed);
    void stop();

    // Whether `subject` is one of `subjects`, as the watch matches them.
    static bool matches(const std::vector<std::string>& subjects, const std::string& subject);

private:
    struct State;
    std::shared_ptr<State> state_;
    std::vector<NotificationToken> tokens_;
};
