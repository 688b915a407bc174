/*
 * Stores the verification step and tells its owner about each assignment.
 */
#include "traveler/features/account/KOZVerifyEmailViewModel.h"

KOZVerifyEmailViewModel::KOZVerifyEmailViewModel(const KOZVerifyEmailViewParam&,
                                                 UpdateEmailStepHandler updateEmailStepHandler)
    : updateEmailStepHandler(std::move(updateEmailStepHandler)) {}

void KOZVerifyEmailViewModel::setEmailStep(EmailStep step) {
    emailStep_ = step;
    // The handler may be empty, and calling an empty std::function throws.
    if (updateEmailStepHandler) updateEmailStepHandler(emailStep_);
}
