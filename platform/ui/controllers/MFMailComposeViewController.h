#pragma once

#include "platform/ui/controllers/UIViewController.h"

#include <memory>
#include <optional>
#include <string>

class MFMailComposeViewController;

enum class MFMailComposeResult { cancelled, saved, sent, failed };

// Told how the user left the mail composer; the delegate dismisses it.
class MFMailComposeViewControllerDelegate {
public:
    virtual ~MFMailComposeViewControllerDelegate() = default;
    virtual void mailComposeController(MFMailComposeViewController& controller, MFMailComposeResult result,
                                       const std::optional<std::string>& error) = 0;
};

// The system's mail composer: a screen the application fills with a subject
// and a body and presents; the user edits, sends, saves or cancels. Headless,
// it holds what was set; the harness plays the user with finishForTesting,
// which tells the delegate (held weakly) the result.
//
// canSendMail() says whether the device has a mail account at all (true
// unless the harness says otherwise); a caller asks before offering mail.
// Main thread only.
class MFMailComposeViewController : public UIViewController {
public:
    MFMailComposeViewController() = default;

    static bool canSendMail();

    const std::string& subject() const { return subject_; }
    void setSubject(std::string subject) { subject_ = std::move(subject); }
    const std::string& messageBody() const { return body_; }
    bool isBodyHTML() const { return isHTML_; }
    void setMessageBody(std::string body, bool isHTML) {
        body_ = std::move(body);
        isHTML_ = isHTML;
    }

    void setMailComposeDelegate(std::weak_ptr<MFMailComposeViewControllerDelegate> delegate) {
        delegate_ = std::move(delegate);
    }
    std::shared_ptr<MFMailComposeViewControllerDelegate> mailComposeDelegate() const { return delegate_.lock(); }

    // --- harness
    static void setCanSendMailForTesting(bool canSend);
    // The user left the composer this way: tells the delegate, if alive.
    void finishForTesting(MFMailComposeResult result, std::optional<std::string> error = std::nullopt);

private:
    std::string subject_;
    std::string body_;
    bool isHTML_ = false;
    std::weak_ptr<MFMailComposeViewControllerDelegate> delegate_;
};
