#include "traveler/ui/kit/failure/KOZLoadHeal.h"

#include "platform/foundation/dates/Clock.h"
#include "platform/foundation/runtime/NotificationCenter.h"
#include "platform/foundation/runtime/RunLoop.h"
#include "platform/ui/app/UIApplication.h"
#include "platform/ui/views/UIView.h"
#include "platform/ui/views/UIWindow.h"
#include "traveler/config/vocabulary/NotificationName.h"

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

namespace {

double now() { return Clock::current().now(); }

}  // namespace

// One failed load: how to ask it, whether a try is on its way, and its wait.
struct LoadEntry {
    std::function<void()> askAgain;
    bool asking = false;       // asked, its answer not come yet
    bool healDue = false;      // a heal came while it waited
    bool timerArmed = false;   // a try is set for the end of its wait
    double lastFailure = 0;    // when it last failed
    double wait = 0;           // how long after that a heal may ask it
    int triesFailed = 0;       // tries of it failed in a row
    // Within a microsecond: a wait drawn at random is no sum of the clock's
    // steps, and a timer set for its end may wake a rounding short of it.
    bool isDue(double at) const { return at - lastFailure >= wait - 1e-6; }
};

struct KOZLoadHeal::State {
    bool owned = true;  // false once its screen let it go
    std::weak_ptr<UIView> watched;
    std::map<std::string, LoadEntry> loads;
};

namespace {

using State = KOZLoadHeal::State;

// Every screen's heal, held weakly: a screen let go leaves it.
std::vector<std::weak_ptr<State>>& everyHeal() {
    static std::vector<std::weak_ptr<State>> heals;
    return heals;
}

// The heal's one observation, for the life of the process.
void hearTheHeal() {
    static const NotificationToken token = NotificationCenter::defaultCenter().addObserver(
        ext::NotificationName::networkAnswersAgain, [](const Notification&) { KOZLoadHeal::healEveryLoad(); });
    (void)token;
}

bool inWindow(const State& state) {
    auto view = state.watched.lock();
    if (!view) return false;
    auto window = view->window();
    if (!window || window != std::static_pointer_cast<UIView>(UIApplication::shared().keyWindow())) return false;
    for (auto shown = view; shown; shown = shown->superview())
        if (shown->isHidden()) return false;
    return true;
}

// An ask taken out of its entry, run once every entry is marked: an ask may
// make or let go of screens and their heals.
struct Ask {
    std::shared_ptr<State> state;  // held through the call
    std::function<void()> askAgain;
};

Ask take(const std::shared_ptr<State>& state, LoadEntry& entry) {
    entry.asking = true;
    entry.healDue = false;
    return {state, entry.askAgain};
}

// An ask whose screen an earlier ask let go is not run: its closure may
// hold the screen as `this`.
void run(std::vector<Ask>& asks) {
    for (auto& ask : asks)
        if (ask.state->owned && ask.askAgain) ask.askAgain();
}

// Asks `name` at the end of its wait, if a heal still wants it then and its
// screen is in the window; else its screen asks it when shown.
void askAtTheEndOfItsWait(const std::shared_ptr<State>& state, const std::string& name, LoadEntry& entry) {
    if (entry.timerArmed) return;
    entry.timerArmed = true;
    const double delay = std::max(0.0, entry.lastFailure + entry.wait - now());
    std::weak_ptr<State> weak = state;
    DispatchQueue::main().asyncAfter(delay, [weak, name] {
        auto held = weak.lock();
        if (!held) return;
        auto found = held->loads.find(name);
        if (found == held->loads.end()) return;
        LoadEntry& waiting = found->second;
        waiting.timerArmed = false;
        if (waiting.asking || !waiting.healDue) return;
        if (!waiting.isDue(now())) {
            askAtTheEndOfItsWait(held, name, waiting);
            return;
        }
        if (!inWindow(*held)) return;
        std::vector<Ask> asks{take(held, waiting)};
        run(asks);
    });
}

}  // namespace

KOZLoadHeal::KOZLoadHeal() : state_(std::make_shared<State>()) {
    hearTheHeal();
    auto& heals = everyHeal();
    std::erase_if(heals, [](const auto& weak) { return weak.expired(); });
    heals.push_back(state_);
}

KOZLoadHeal::~KOZLoadHeal() { state_->owned = false; }

void KOZLoadHeal::watch(const std::shared_ptr<UIView>& view) { state_->watched = view; }

void KOZLoadHeal::failed(const std::string& name, std::function<void()> askAgain) {
    if (!askAgain) {
        answered(name);
        return;
    }
    const double at = now();
    auto [found, made] = state_->loads.try_emplace(name);
    LoadEntry& entry = found->second;
    if (!made && entry.asking) entry.wait = KOZRetryPolicy::standard().wait(++entry.triesFailed);
    entry.asking = false;
    entry.lastFailure = at;
    entry.askAgain = std::move(askAgain);
}

void KOZLoadHeal::asked(const std::string& name) {
    if (auto found = state_->loads.find(name); found != state_->loads.end()) {
        found->second.asking = true;
        found->second.healDue = false;
    }
}

void KOZLoadHeal::answered(const std::string& name) { state_->loads.erase(name); }

void KOZLoadHeal::clear() { state_->loads.clear(); }

bool KOZLoadHeal::hasFailed(const std::string& name) const { return state_->loads.contains(name); }

bool KOZLoadHeal::hasFailures() const { return !state_->loads.empty(); }

bool KOZLoadHeal::isInWindow() const { return inWindow(*state_); }

std::size_t KOZLoadHeal::shown() {
    std::vector<Ask> asks;
    for (auto& [name, entry] : state_->loads)
        if (!entry.asking) asks.push_back(take(state_, entry));
    run(asks);
    return asks.size();
}

void KOZLoadHeal::healEveryLoad() {
    // Taken first: an ask may make or let go of screens.
    std::vector<std::shared_ptr<State>> heals;
    for (const auto& weak : everyHeal())
        if (auto state = weak.lock()) heals.push_back(std::move(state));
    const double at = now();
    std::vector<Ask> asks;
    for (const auto& state : heals) {
        const bool seen = inWindow(*state);
        for (auto& [name, entry] : state->loads) {
            if (entry.asking) continue;
            entry.healDue = true;
            if (!seen) continue;
            if (entry.isDue(at)) asks.push_back(take(state, entry));
            else askAtTheEndOfItsWait(state, name, entry);
        }
    }
    run(asks);
}
