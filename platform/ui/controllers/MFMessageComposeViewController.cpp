/*
 * Reads canSendText from a flag shared by the whole process, so a test that turns it off has to
 * turn it on again for later ones.
 */
#include "platform/ui/controllers/MFMessageComposeViewController.h"

namespace {

bool& canSendTextFlag() {
    static bool canSend = true;
    return canSend;
}

}  // namespace

bool MFMessageComposeViewController::canSendText() { return canSendTextFlag(); }

void MFMessageComposeViewController::setCanSendTextForTesting(bool canSend) { canSendTextFlag() = canSend; }

void MFMessageComposeViewController::finishForTesting(MessageComposeResult result) {
    if (auto delegate = delegate_.lock()) delegate->messageComposeViewController(*this, result);
}
