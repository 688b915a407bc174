#include "platform/sdk/FBSDKShareDialog.h"

#include "platform/foundation/runtime/RunLoop.h"
#include "platform/ui/controllers/UIViewController.h"

#include <cstdlib>

namespace {

struct Harness {
    FBSDKShareDialog::Answer answer = FBSDKShareDialog::Outcome::success;
    std::vector<FBSDKShareDialog::Shown> shown;
};

Harness& harness() {
    static Harness h;
    return h;
}

}  // namespace

FBSDKShareDialog::FBSDKShareDialog(FBSDKShareLinkContent content, std::weak_ptr<UIViewController> from,
                                   std::weak_ptr<FBSDKSharingDelegate> delegate)
    : content_(std::move(content)), from_(std::move(from)), delegate_(std::move(delegate)) {}

const std::string& FBSDKShareDialog::appID() {
    static const std::string id = [] {
        const char* value = std::getenv("KOZ_FACEBOOK_APP_ID");
        return std::string(value ? value : "");
    }();
    return id;
}

std::shared_ptr<FBSDKShareDialog> FBSDKShareDialog::showFromViewController(
    const std::shared_ptr<UIViewController>& fromViewController, const FBSDKShareLinkContent& content,
    const std::weak_ptr<FBSDKSharingDelegate>& delegate) {
    auto dialog = std::make_shared<FBSDKShareDialog>(content, fromViewController, delegate);
    harness().shown.push_back({content, fromViewController, appID()});
    DispatchQueue::main().async([dialog, answer = harness().answer] {
        const auto target = dialog->delegate_.lock();
        if (!target) return;
        if (const auto* error = std::get_if<SDKError>(&answer)) {
            target->didFailWithError(*dialog, *error);
        } else if (std::get<Outcome>(answer) == Outcome::cancel) {
            target->sharerDidCancel(*dialog);
        } else {
            target->didCompleteWithResults(*dialog, {});
        }
    });
    return dialog;
}

void FBSDKShareDialog::setAnswerForTesting(Answer answer) { harness().answer = std::move(answer); }

const std::vector<FBSDKShareDialog::Shown>& FBSDKShareDialog::shownDialogs() { return harness().shown; }

void FBSDKShareDialog::resetForTesting() { harness() = Harness{}; }
