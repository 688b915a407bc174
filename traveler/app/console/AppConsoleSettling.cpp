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

#include <ostream>

namespace {

// Whether a list on screen is still moving (a pager turning to the page a
// tap chose): what it will show is not there yet.
bool isScrollAnimating(const std::shared_ptr<UIView>& view) {
    if (!view || view->isHidden()) return false;
    if (auto scroll = std::dynamic_pointer_cast<UIScrollView>(view); scroll && scroll->isScrollAnimating()) return true;
    for (const auto& child : view->subviews()) {
        if (isScrollAnimating(child)) return true;
    }
    return false;
}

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

std::vector<std::string> AppConsole::underWay() const {
    std::vector<std::string> busy;
    if (!networkHasSettled()) busy.emplace_back("requests to the API");
    // The photos the API's own host serves: a thumbnail a tap opens in the
    // gallery is needed before the tap. Images of outside hosts change
    // nothing printed, and a host that never answers must not hold a run.
    if (const auto api = URL::fromString(API_DOMAIN_PURE_STRING());
        api && api->host() && ImageLoader::shared().loadsUnderWay(*api->host()) > 0)
        busy.emplace_back("images from the API's host");
    if (PusherClient::handshakesUnderWay() > 0) busy.emplace_back("real-time channel handshakes");
    // A view animation ends by a timer of its delay and duration: a sheet
    // sliding in (which takes no tap until it stands) or a screen closing
    // itself (a gallery flying its photo back) is awaited there, with every
    // other step deferred as briefly; a toast's two-second hold is not.
    if (RunLoop::main().hasWorkWithin(shortDelaySeconds)) busy.emplace_back("animations and deferred steps");
    // Pages still sliding frame by frame under a tab bar, and a pager
    // turning to the page a tap chose.
    if (CADisplayLink::runningCount() > 0) busy.emplace_back("frame-by-frame slides");
    if (isScrollAnimating(UIApplication::shared().keyWindow())) busy.emplace_back("scrolling");
    return busy;
}

void AppConsole::settle() {
    RunLoop::main().drain();
    report();
    const bool rested = RunLoop::main().runUntil(
        [this] {
            report();
            return underWay().empty();
        },
        settleLimitSeconds);
    report(true);
    if (rested) return;
    gaveUpSettling_ = true;
    out_ << "settle: still under way after " << settleLimitSeconds << " s:";
    const auto busy = underWay();
    for (std::size_t i = 0; i < busy.size(); ++i) out_ << (i == 0 ? " " : ", ") << busy[i];
    out_ << "\n";
}

