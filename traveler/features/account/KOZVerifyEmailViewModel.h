#pragma once

#include "traveler/extensions/foundation/RawValueEnum.h"

#include <array>
#include <cstdint>
#include <functional>
#include <utility>

// Opens the e-mail verification screen; it carries nothing.
struct KOZVerifyEmailViewParam {};

struct KOZVerifyEmailViewModelEmailStepCases {
    enum class Case : std::uint8_t { ready, verify };
    static constexpr std::array<std::pair<Case, int>, 2> rawValues{{{Case::ready, 0}, {Case::verify, 1}}};
};

// The step of the e-mail verification screen: ready to send the mail, or
// waiting for its link. Every assignment (also of the value already held)
// stores the step and then calls the handler once with it; the initializer
// calls none. Main thread only.
class KOZVerifyEmailViewModel {
public:
    class EmailStep : public RawValueEnum<EmailStep, KOZVerifyEmailViewModelEmailStepCases> {
    public:
        using RawValueEnum::RawValueEnum;
        static const EmailStep ready;
        static const EmailStep verify;
    };
    using UpdateEmailStepHandler = std::function<void(EmailStep)>;

    KOZVerifyEmailViewModel(const KOZVerifyEmailViewParam& viewParam, UpdateEmailStepHandler updateEmailStepHandler);
    virtual ~KOZVerifyEmailViewModel() = default;
    KOZVerifyEmailViewModel(const KOZVerifyEmailViewModel&) = delete;
    KOZVerifyEmailViewModel& operator=(const KOZVerifyEmailViewModel&) = delete;

    EmailStep emailStep() const { return emailStep_; }
    virtual void setEmailStep(EmailStep step);

    UpdateEmailStepHandler updateEmailStepHandler;

private:
    EmailStep emailStep_ = EmailStep::ready;
};

inline constexpr KOZVerifyEmailViewModel::EmailStep KOZVerifyEmailViewModel::EmailStep::ready{
    KOZVerifyEmailViewModel::EmailStep::Case::ready};
inline constexpr KOZVerifyEmailViewModel::EmailStep KOZVerifyEmailViewModel::EmailStep::verify{
    KOZVerifyEmailViewModel::EmailStep::Case::verify};
