#pragma once

#include "platform/sdk/FBSDKShareLinkContent.h"
#include "platform/sdk/SDKError.h"

#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

class FBSDKShareDialog;
class UIViewController;

// Told how a share dialog ended. Held weakly by the dialog.
class FBSDKSharingDelegate {
public:
    virtual ~FBSDKSharingDelegate() = default;
    virtual void didCompleteWithResults(FBSDKShareDialog& sharer, const std::map<std::string, std::string>& results) = 0;
    virtual void didFailWithError(FBSDKShareDialog& sharer, const SDKError& error) = 0;
    virtual void sharerDidCancel(FBSDKShareDialog& sharer) = 0;
};

// The Facebook share dialog stand-in: "shows" link content from a screen.
// Nothing leaves the process; every show is recorded with the screen it was
// shown from and the Facebook application id in force (the environment's
// KOZ_FACEBOOK_APP_ID, read at first use; empty when unset).
//
// The dialog ends later on the main queue, never inside the call, with the
// scripted answer (by default a success without results), told to the
// delegate if it is still alive; the dialog keeps itself alive until then.
// The answer stays in force until changed or reset. Main thread only.
class FBSDKShareDialog : public std::enable_shared_from_this<FBSDKShareDialog> {
public:
    static std::shared_ptr<FBSDKShareDialog> showFromViewController(
        const std::shared_ptr<UIViewController>& fromViewController, const FBSDKShareLinkContent& content,
        const std::weak_ptr<FBSDKSharingDelegate>& delegate);

    const FBSDKShareLinkContent& shareContent() const { return content_; }
    std::shared_ptr<UIViewController> fromViewController() const { return from_.lock(); }
    static const std::string& appID();

    // --- harness
    enum class Outcome { success, cancel };
    using Answer = std::variant<Outcome, SDKError>;
    struct Shown {
        FBSDKShareLinkContent content;
        std::weak_ptr<UIViewController> fromViewController;
        std::string appID;
    };
    static void setAnswerForTesting(Answer answer);
    static const std::vector<Shown>& shownDialogs();
    static void resetForTesting();

    FBSDKShareDialog(FBSDKShareLinkContent content, std::weak_ptr<UIViewController> from,
                     std::weak_ptr<FBSDKSharingDelegate> delegate);

private:
    FBSDKShareLinkContent content_;
    std::weak_ptr<UIViewController> from_;
    std::weak_ptr<FBSDKSharingDelegate> delegate_;
};
