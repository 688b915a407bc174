#include "traveler/ui/kit/outbox/KOZWriteTeller.h"

#include "platform/ui/controllers/UIAlertController.h"
#include "platform/ui/controllers/UIViewController.h"
#include "platform/ui/views/UIView.h"
#include "traveler/config/vocabulary/Constants.h"
#include "traveler/extensions/ui/KOZAlert.h"
#include "traveler/request/core/KOZErrorData.h"
#include "traveler/request/core/KOZNetworkError.h"

#include <optional>
#include <utility>

namespace {

void sayInAnAlert(UIViewController&, const std::string& words) {
    showAlert(std::nullopt, words,
              {std::make_shared<UIAlertAction>(std::string(Constants::StringValue::confirm), UIAlertActionStyle::default_)});
}

void goOn(UIViewController& screen, const KOZWriteTeller::Telling& telling, const KOZWriteSettlement::Settled& settled) {
    using Outcome = KOZWriteSettlement::Outcome;
    if (settled.outcome == Outcome::done) {
        if (telling.done) telling.done(screen);
        return;
    }
    const auto& say = telling.say ? telling.say : sayInAnAlert;
    if (settled.outcome == Outcome::refused && settled.saidAlready) return;
    if (settled.outcome == Outcome::refused) {
        say(screen, settled.message && !settled.message->empty() ? *settled.message : telling.failed);
        return;
    }
    say(screen, settled.outcome == Outcome::notDone ? telling.failed : telling.notKnown);
}

// Whether `screen` tells the outcome: shown, and still waiting for it.
bool takesTheTelling(UIViewController& screen, const KOZWriteTeller::Telling& telling) {
    return KOZWriteTeller::isShown(screen) && (!telling.still || telling.still(screen));
}

}  // namespace

bool KOZWriteTeller::isShown(UIViewController& screen) {
    if (!screen.isViewLoaded()) return false;
    auto root = screen.view();
    if (!root || !root->window()) return false;
    for (auto over = screen.presentedViewController(); over; over = over->presentedViewController())
        if (!std::dynamic_pointer_cast<UIAlertController>(over)) return false;
    return true;
}

void KOZWriteTeller::tell(const KOZErrorData& unconfirmed, const std::shared_ptr<UIViewController>& screen,
                          Telling telling) {
    std::weak_ptr<UIViewController> weak = screen;
    auto kept = std::make_shared<const Telling>(std::move(telling));
    // `claimed`: whether the screen took the telling as the write settled;
    // none, it takes it now if it is shown and still waiting.
    auto settledThen = [weak, kept](const KOZWriteSettlement::Settled& settled, std::optional<bool> claimed) {
        auto shown = weak.lock();
        if (shown && kept->ended) kept->ended(*shown);
        if (!shown || !(claimed ? *claimed : takesTheTelling(*shown, *kept))) return;
        KOZWriteSettlement::markTold(settled.key);
        closeAlertSaying(shown.get(), kUnconfirmedWriteMessage, [weak, kept, settled] {
            if (auto screen = weak.lock()) goOn(*screen, *kept, settled);
        });
    };
    auto now = [settledThen](const KOZWriteSettlement::Settled& settled) { settledThen(settled, std::nullopt); };
    if (kept->waits) {
        kept->waits(unconfirmed, std::move(now));
    } else if (kept->readsAccountBack) {
        // The screen takes the telling as the write settles, or leaves it to
        // the application then: the account read back comes later than the
        // application's word would, and the outcome is told once either way.
        auto claimed = std::make_shared<bool>(false);
        KOZWriteSettlement::readAccountBack(
            unconfirmed, [settledThen, claimed](const KOZWriteSettlement::Settled& settled) { settledThen(settled, *claimed); },
            [weak, kept, claimed](const KOZWriteSettlement::Settled& settled) {
                auto shown = weak.lock();
                *claimed = shown && takesTheTelling(*shown, *kept);
                if (*claimed) KOZWriteSettlement::markTold(settled.key);
            });
    } else {
        KOZWriteSettlement::await(unconfirmed, std::move(now));
    }
}
