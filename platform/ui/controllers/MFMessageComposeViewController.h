#pragma once

#include "platform/ui/controllers/UIViewController.h"

#include <memory>
#include <string>
#include <vector>

class MFMessageComposeViewController;

enum class MessageComposeResult { cancelled, sent, failed };

// Told how the user left the message composer; the delegate dismisses it.
class MFMessageComposeViewControllerDelegate {
public:
    virtual ~MFMessageComposeViewControllerDelegate() = default;
    virtual void messageComposeViewController(MFMessageComposeViewController& controller,
                                              MessageComposeResult result) = 0;
};

// The system's text-message composer: a screen that the application fills
// with a body and recipients and presents; the user edits, sends or cancels.
// Headless, it holds what was set; the harness plays the user with
// finishForTesting, which tells the delegate (held weakly) the result.
//
// canSendText() says whether the device can send text messages at all (true
// unless the harness says otherwise); a caller asks before presenting, since
// on a device that cannot send the composer would show nothing useful.
// Main thread only.
class MFMessageComposeViewController : public UIViewController {
public:
    MFMessageComposeViewController() = default;

    static bool canSendText();

    std::string body;
    // None: the user picks the recipients.
    std::vector<std::string> recipients;

    void setMessageComposeDelegate(std::weak_ptr<MFMessageComposeViewControllerDelegate> delegate) {
        delegate_ = std::move(delegate);
    }
    std::shared_ptr<MFMessageComposeViewControllerDelegate> messageComposeDelegate() const { return delegate_.lock(); }

    // --- harness
    static void setCanSendTextForTesting(bool canSend);
    // The user sent, cancelled, or sending failed: tells the delegate, if alive.
    void finishForTesting(MessageComposeResult result);

private:
    std::weak_ptr<MFMessageComposeViewControllerDelegate> delegate_;
};
