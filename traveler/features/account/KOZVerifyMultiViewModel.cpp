/*
 * Fills the screen's state from the opening parameters and passes each later change of mode or
 * step to its handler. The three setters are independent: changing the mode leaves both steps
 * where they stood.
 */
#include "traveler/features/account/KOZVerifyMultiViewModel.h"

#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/UIFontExtensions.h"

namespace {
// Built in a function because the member it initializes is const and cannot be filled in field by
// field afterwards.
TextStyle verifyMultiTitleStyle() {
    TextStyle style;
    style.font = ext::font::regular(14);
    style.color = ColorName::gray800.color();
    return style;
}
}  // namespace

// Both steps keep their defaults, input and ready, whatever the mode.
KOZVerifyMultiViewModel::KOZVerifyMultiViewModel(const KOZVerifyMultiViewParam& viewParam,
                                                 UpdateModeHandler updateModeHandler,
                                                 UpdatePhoneStepHandler updatePhoneStepHandler,
                                                 UpdateEmailStepHandler updateEmailStepHandler)
    : email(viewParam.email),
      password(viewParam.password),
      userId(viewParam.userId),
      signUpType(viewParam.signUpType),
      token(viewParam.token),
      titleStyle(verifyMultiTitleStyle()),
      updateModeHandler(std::move(updateModeHandler)),
      updatePhoneStepHandler(std::move(updatePhoneStepHandler)),
      updateEmailStepHandler(std::move(updateEmailStepHandler)),
      mode_(viewParam.mode) {}

// Stores before calling, so a handler that reads `mode()` already sees the new value. An empty
// handler is skipped.
void KOZVerifyMultiViewModel::setMode(Mode mode) {
    mode_ = mode;
    if (updateModeHandler) updateModeHandler(mode_);
}

void KOZVerifyMultiViewModel::setPhoneStep(PhoneStep step) {
    phoneStep_ = step;
    if (updatePhoneStepHandler) updatePhoneStepHandler(phoneStep_);
}

void KOZVerifyMultiViewModel::setEmailStep(EmailStep step) {
    emailStep_ = step;
    if (updateEmailStepHandler) updateEmailStepHandler(emailStep_);
}
