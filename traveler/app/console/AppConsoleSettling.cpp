#include "traveler/app/console/AppConsole.h"

#include "platform/foundation/runtime/RunLoop.h"
#include "platform/foundation/url/URL.h"
#include "platform/sdk/PusherClient.h"
#include "platform/ui/animation/CADisplayLink.h"
#include "platform/ui/app/UIApplication.h"
#include "platform/ui/images/ImageLoader.h"
#include "platform/ui/views/UIScrollView.h"
#include "platform/ui/views/UIWindow.h"
#include "traveler/config/settings/KOZGlobals.h"
#include "traveler/request/core/KOZNetManager.h"

#include <optional>
#include <ostream>
#include <string>

namespace {

// Whether a list on screen is still moving (a pager turning to the page a
// tap chose): what it will show is not there yet.
// Asked at every turn of the run loop while a command settles, so the walk
// takes no reference to what it passes.
bool isScrollAnimating(const UIView* view) {
    if (!view || view->isHidden()) return false;
    if (const auto* scroll = dynamic_cast<const UIScrollView*>(view); scroll && scroll->isScrollAnimating()) return true;
    for (const auto& child : view->subviews()) {
        if (isScrollAnimating(child.get())) return true;
    }
    return false;
}

// One kind of work that keeps the application from rest, by the name a
// console run that gave up settling prints.
struct SettleActivity {
    const char* name;
    bool (*underWay)();
};

// The cheap checks first: the last walks the whole window.
const SettleActivity kSettleActivities[] = {
    {"requests to the API", [] { return !networkHasSettled(); }},
    // The photos the API's own host serves: a thumbnail a tap opens in the
    // gallery is needed before the tap. Images of outside hosts change
    // nothing printed, and a host that never answers must not hold a run.
    {"images from the API's host",
     [] {
         // The API's address is fixed for the process.
         static const std::optional<std::string> host = [] {
             const auto api = URL::fromString(API_DOMAIN_PURE_STRING());
             return api ? api->host() : std::nullopt;
         }();
         return host && ImageLoader::shared().loadsUnderWay(*host) > 0;
     }},
    {"real-time channel handshakes", [] { return PusherClient::handshakesUnderWay() > 0; }},
    // A view animation ends by a timer of its delay and duration: a sheet
    // sliding in (which takes no tap until it stands) or a screen closing
    // itself (a gallery flying its photo back) is awaited there, with every
    // other step deferred as briefly; a toast's two-second hold is not.
    {"animations and deferred steps", [] { return RunLoop::main().hasWorkWithin(AppConsole::shortDelaySeconds); }},
    // Pages still sliding frame by frame under a tab bar, and a pager
    // turning to the page a tap chose.
    {"frame-by-frame slides", [] { return CADisplayLink::runningCount() > 0; }},
    {"scrolling", [] { return isScrollAnimating(UIApplication::shared().keyWindow().get()); }},
};

}  // namespace

std::function<bool()> AppConsole::reportingCondition() {
    return [this] {
        report();
        return false;
    };
}

void AppConsole::runFor(double seconds) {
    RunLoop::main().runUntil(reportingCondition(), seconds);
    report();
}

std::vector<std::string> AppConsole::underWay(bool every) const {
    std::vector<std::string> busy;
    for (const auto& activity : kSettleActivities) {
        if (!activity.underWay()) continue;
        busy.emplace_back(activity.name);
        if (!every) break;
    }
    return busy;
}

void AppConsole::settle() {
    RunLoop::main().drain();
    report();
    const bool rested = RunLoop::main().runUntil(
        [this] {
            report();
            return underWay(false).empty();
        },
        settleLimitSeconds);
    report(true);
    if (rested) return;
    gaveUpSettling_ = true;
    out_ << "settle: still under way after " << settleLimitSeconds << " s:";
    const auto busy = underWay(true);
    for (std::size_t i = 0; i < busy.size(); ++i) out_ << (i == 0 ? " " : ", ") << busy[i];
    out_ << "\n";
}

