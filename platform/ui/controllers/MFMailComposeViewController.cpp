/*
 * Answers canSendMail from one process-wide flag, true until the harness changes it, and hands the
 * harness's result to the delegate if it is still alive.
 */
#include "platform/ui/controllers/MFMailComposeViewController.h"

namespace {

bool& canSendMailFlag() {
    static bool canSend = true;
    return canSend;
}

}  // namespace

bool MFMailComposeViewController::canSendMail() { return canSendMailFlag(); }

void MFMailComposeViewController::setCanSendMailForTesting(bool canSend) { canSendMailFlag() = canSend; }

void MFMailComposeViewController::finishForTesting(MFMailComposeResult result, std::optional<std::string> error) {
    if (auto delegate = delegate_.lock()) delegate->mailComposeController(*this, result, error);
}
