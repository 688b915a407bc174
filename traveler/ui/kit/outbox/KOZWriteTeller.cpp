#include "traveler/ui/kit/outbox/KOZWriteTeller.h"

#include "platform/ui/controllers/UIAlertController.h"
#include "platform/ui/controllers/UIViewController.h"
#include "platform/ui/views/UIView.h"
#include "traveler/config/vocabulary/Constants.h"
#include "traveler/extensions/ui/KOZAlert.h"
#include "traveler/request/core/KOZErrorData.h"
#include "traveler/request/core/KOZNetworkError.h"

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
    if (settled.outcome == Outcome::refused) {
        say(screen, settled.message && !settled.message->empty() ? *settled.message : telling.failed);
        return;
    }
    say(screen, settled.outcome == Outcome::notDone ? telling.failed : telling.notKnown);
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
    auto settledThen = [weak, kept](const KOZWriteSettlement::Settled& settled) {
        auto shown = weak.lock();
        if (shown && kept->ended) kept->ended(*shown);
        if (!shown || !isShown(*shown) || (kept->still && !kept->still(*shown))) return;
        KOZWriteSettlement::markTold(settled.key);
        closeAlertSaying(shown.get(), kUnconfirmedWriteMessage, [weak, kept, settled] {
            if (auto screen = weak.lock()) goOn(*screen, *kept, settled);
        });
    };
    if (kept->waits) kept->waits(unconfirmed, std::move(settledThen));
    else if (kept->readsAccountBack) KOZWriteSettlement::readAccountBack(unconfirmed, std::move(settledThen));
    else KOZWriteSettlement::await(unconfirmed, std::move(settledThen));
}
