#pragma once

#include "traveler/extensions/foundation/KOZRetryPolicy.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <string>

class UIView;

// The loads of one screen that failed, each asked again when the network
// answers again: not the screen as a whole, each load by its name (its
// categories, its tabs, its first page, its next page), whether or not its
// failure shows words (a load whose failure hides under content that came
// shows none and still heals).
//
// A screen keeps one by value (a member) and tells it of every load it
// depends on: failed(name, askAgain) when the load fails, answered(name)
// when it answers. `askAgain` asks the same question again (the user's sort,
// filter, tab, query and page as they stand when it runs); it is held by the
// heal as long as the screen holds this object, so it may capture the screen
// as `this` or weakly, never strongly. A name failed again replaces the kept
// ask: a screen joins however many times its loads fail.
//
// The heal comes when the request layer posts
// ext::NotificationName::networkAnswersAgain (healEveryLoad()): every load
// still failed is asked once, those of a screen in the window first (its
// watched view in the key window's hierarchy, nothing over it hidden); the
// loads of a screen elsewhere (under another screen, in a tab not shown, not
// watching a view yet) are asked when it is shown again: the screen calls
// shown() where it comes back (viewWillAppear, where it retries). A load
// asked is on its way: no heal asks it again until it failed again.
//
// A load that fails again after a try waits longer before a heal asks it
// again: the first failure is asked at the next heal; after each failure of a
// try it waits as KOZRetryPolicy::standard() says (kFirstWait doubling up to
// kLongestWait, each up to a quarter shorter at random), counted from that
// failure on Clock::current(). A heal that comes sooner marks the load and
// asks it when its wait is over (still failed, its screen still in the
// window; else when shown). shown() is the user coming back: it asks every
// failed load at once, whatever its wait.
//
// Main thread only. Not copyable: the heal knows it by where it lives.
class KOZLoadHeal {
public:
    static constexpr double kFirstWait = kStandardRetryPolicy.firstWait;      // seconds
    static constexpr double kLongestWait = kStandardRetryPolicy.longestWait;  // seconds

    KOZLoadHeal();
    ~KOZLoadHeal();
    KOZLoadHeal(const KOZLoadHeal&) = delete;
    KOZLoadHeal& operator=(const KOZLoadHeal&) = delete;

    // The view whose showing decides whether a heal asks now: the screen's
    // root view or its list. Held weakly; replaces the one watched.
    void watch(const std::shared_ptr<UIView>& view);

    // Load `name` failed; `askAgain` asks it again. A null askAgain is the
    // load ended without a way to ask it (as answered).
    void failed(const std::string& name, std::function<void()> askAgain);
    // Load `name` asked by the screen itself (the user's choice, a pull):
    // on its way, so no heal asks it again until it failed again (its
    // answer ends it; its failure is failed(), a try failed). Nothing for a
    // load not in the heal.
    void asked(const std::string& name);
    // Load `name` answered (or the screen no longer wants it): it leaves the
    // heal, and its wait starts again from nothing.
    void answered(const std::string& name);
    // Every load leaves the heal: a new question replaces them all.
    void clear();

    bool hasFailed(const std::string& name) const;
    bool hasFailures() const;
    // Whether the watched view is in the key window, nothing over it hidden.
    bool isInWindow() const;

    // The screen shown again: every failed load is asked once, now. Answers
    // how many were asked.
    std::size_t shown();

    // The heal: what the network answering again runs. Safe while asks make
    // or let go of screens.
    static void healEveryLoad();

    struct State;

private:
    std::shared_ptr<State> state_;
};
