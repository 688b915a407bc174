/*
 * Changes the marketing consent on the account, shows the outcome as a dialog or toast, and
 * registers the cells and screens of the notification area. `changeMarketingConsent` sends the
 * write and compares the account's status with the value asked; a write whose fate is unknown is
 * checked by reading the account back and, if still open, handed to `KOZWriteTeller`.
 * `presentConsentResult` gets its dialog from the maker kept in the shared object, so that maker
 * has to be set before the dialog can appear.
 */
#include "traveler/features/notifications/KOZNotificationScreens.h"
#include "traveler/extensions/ui/KOZPresenter.h"
#include "traveler/request/core/KOZNetworkError.h"
#include "traveler/request/core/KOZErrorData.h"

#include "platform/ui/controllers/UIStoryboard.h"
#include "platform/ui/views/UIView.h"
#include "traveler/auth/KOZAuthManager.h"
#include "traveler/auth/KOZLoginState.h"
#include "traveler/ui/kit/outbox/KOZWriteTeller.h"
#include "traveler/config/Storyboard.h"
#include "traveler/config/vocabulary/Constants.h"
#include "traveler/features/notifications/KOZAgreeMarketingTableViewCell.h"
#include "traveler/features/notifications/KOZNotificationSettingSectionTableViewCell.h"
#include "traveler/features/notifications/KOZNotificationTableViewCell.h"
#include "traveler/features/notifications/KOZNotificationViewController.h"
#include "traveler/features/notifications/KOZProfileCSTableViewCells.h"
#include "traveler/features/notifications/KOZProfileCSViewController.h"
#include "traveler/features/notifications/KOZProfileSettingNotificationViewController.h"
#include "traveler/ui/cells/contract/CellNib.h"
#include "traveler/ui/kit/KOZToast.h"

#include <utility>

// Created on the first call and the same object from then on, so a maker set through it is seen by
// every later caller.
KOZNotificationScreens& KOZNotificationScreens::shared() {
    static KOZNotificationScreens screens;
    return screens;
}

// Does nothing without a presenter, a maker or a dialog from the maker. The dialog starts
// transparent and is presented without animation, then fades in over 0.3 seconds;
// `overCurrentContext` keeps the screen behind it visible meanwhile. Closing goes through the
// presenter, held weakly so that an open dialog does not keep a departed screen alive.
void presentConsentResult(const std::shared_ptr<UIViewController>& presenter, bool agreed) {
    const auto& make = KOZNotificationScreens::shared().makeResultDialog;
    if (!presenter || !make) return;
    std::weak_ptr<UIViewController> weak = presenter;
    auto dialog = make(agreed, [weak] {
        if (auto screen = weak.lock()) screen->dismiss(true);
    });
    if (!dialog) return;
    dialog->view()->setAlpha(0);
    dialog->modalPresentationStyle = UIModalPresentationStyle::overCurrentContext;
    // The completion block does not own the dialog; if it is gone by the time the block runs, the
    // fade is skipped.
    std::weak_ptr<UIViewController> weakDialog = dialog;
    KOZPresenter::present(dialog, presenter, false, [weakDialog] {
        auto shown = weakDialog.lock();
        if (!shown) return;
        auto view = shown->view();
        UIView::animate(0.3, [view] { view->setAlpha(1); });
    });
}

// True only for a `subject` whose text is exactly "account"; a missing entry or one without text
// gives false, with no exception thrown.
bool changesAccount(const Notification& notification) {
    const auto found = notification.userInfo.find("subject");
    const auto* subject = found == notification.userInfo.end() ? nullptr : found->second.text();
    return subject && *subject == "account";
}

// `completed` gets true only when the account's status equals the value asked. If the write stays
// unconfirmed, a caller that gave `owned` hears that at once and `completed` when the write ends;
// a caller without it hears `completed(false)` at once and `completed` again at the end, so its
// callback has to bear two calls.
void changeMarketingConsent(bool agreed, std::function<void(bool done)> completed,
                            std::weak_ptr<UIViewController> screen, std::function<void()> owned) {
    KOZAuthManager::setMKTPushSettings(agreed, [agreed, completed = std::move(completed), screen = std::move(screen),
                                                owned = std::move(owned)](bool success,
                                                                          const std::optional<KOZErrorData>& error) {
        // Tested ahead of the ordinary outcome below, which would report a write that is still
        // pending as failed.
        if (!success && error && error->isUnconfirmed()) {
            // Lost on every try: an account read back holding the value asked
            // says the server did it. Any other read-back is not the truth
            // yet: the outbox still owns the write and sends it again under
            // its key, so it is pending until it settles; then the account is
            // read again, `completed` hears what it holds, and the asking
            // screen tells the outcome while it is shown (KOZWriteTeller).
            KOZAuthManager::getAuth(true, [agreed, completed, screen, owned, unconfirmed = *error](
                                              bool read, const std::optional<KOZErrorData>&) {
                // Both conditions count: after a failed read the status may be an older one, and
                // its matching the value asked would prove nothing.
                if (read && getMKTAgreeStatus() == agreed) {
                    if (completed) completed(true);
                    return;
                }
                std::make_shared<KOZToast>(std::string(kUnconfirmedWriteMessage))->show();
                if (owned) owned();
                else if (completed) completed(false);
                KOZWriteTeller::Telling telling;
                telling.readsAccountBack = true;
                // The status is read anew when the write ends, because the value seen at the first
                // read-back may have changed since.
                telling.ended = [agreed, completed](UIViewController&) {
                    if (completed) completed(getMKTAgreeStatus() == agreed);
                };
                // Done is said by what `completed` shows (the result dialog).
                telling.done = [](UIViewController&) {};
                telling.say = [](UIViewController&, const std::string& words) { showSettingToast(words); };
                telling.failed = std::string(Constants::StringValue::failSetting);
                // `unconfirmed` is a copy of the error, since the reference given to the outer
                // callback need not outlive that callback. The screen is locked only now and may
                // be null if it closed during the read.
                KOZWriteTeller::tell(unconfirmed, screen.lock(), std::move(telling));
            });
            return;
        }
        // Success from the server is not enough: if consent was asked for and the status still
        // says no, the call counts as failed, shows the toast and passes false.
        const bool done = success && getMKTAgreeStatus() == agreed;
        if (!done) showFailSettingToast();
        if (completed) completed(done);
    });
}

void showFailSettingToast() { showSettingToast(std::string(Constants::StringValue::failSetting)); }

// The failure toast and the teller's words both come through here, so they are built with the same
// toast settings.
void showSettingToast(const std::string& words) { std::make_shared<KOZToast>(words, 0, -1, 1.0)->show(); }

// A cell type of these screens has to be listed here before a table dequeues it.
void registerNotificationNibs() {
    registerCellNib<KOZNotificationTableViewCell>();
    registerCellNib<KOZAgreeMarketingTableViewCell>();
    registerCellNib<KOZNotificationSettingSectionTableViewCell>();
    registerCellNib<KOZProfileCSUpperTableViewCell>();
    registerCellNib<KOZProfileCSHeaderTableViewCell>();
    registerCellNib<KOZProfileCSContentTableViewCell>();
    registerCellNib<KOZProfileCSFooterTableViewCell>();
}

// All three scenes are filed under the profile storyboard's name, each with its own identifier.
// The factories make a new controller per call, and the cast gives each lambda the base pointer as
// its return type.
void registerNotificationScenes() {
    const std::string profile(Storyboard::profile.filename());
    UIStoryboard::registerScene(profile, std::string(kKOZNotificationViewController), [] {
        return std::static_pointer_cast<UIViewController>(std::make_shared<KOZNotificationViewController>());
    });
    UIStoryboard::registerScene(profile, std::string(kKOZProfileSettingNotificationViewController), [] {
        return std::static_pointer_cast<UIViewController>(
            std::make_shared<KOZProfileSettingNotificationViewController>());
    });
    UIStoryboard::registerScene(profile, std::string(kKOZProfileCSViewController), [] {
        return std::static_pointer_cast<UIViewController>(std::make_shared<KOZProfileCSViewController>());
    });
}
