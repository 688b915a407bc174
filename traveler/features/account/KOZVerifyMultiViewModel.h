#pragma once

#include "platform/ui/text/TextStyle.h"
#include "traveler/config/vocabulary/SignUpType.h"
#include "traveler/extensions/foundation/RawValueEnum.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>

struct KOZVerifyMultiViewParam;

struct KOZVerifyMultiViewModelModeCases {
    enum class Case : std::uint8_t { phoneNumberMulti, emailMulti, phoneNumberSingle };
    static constexpr std::array<std::pair<Case, int>, 3> rawValues{{
        {Case::phoneNumberMulti, 0},
        {Case::emailMulti, 1},
        {Case::phoneNumberSingle, 2},
    }};
};

struct KOZVerifyMultiViewModelPhoneStepCases {
    enum class Case : std::uint8_t { input, verify };
    static constexpr std::array<std::pair<Case, int>, 2> rawValues{{{Case::input, 0}, {Case::verify, 1}}};
};

struct KOZVerifyMultiViewModelEmailStepCases {
    enum class Case : std::uint8_t { ready, verify };
    static constexpr std::array<std::pair<Case, int>, 2> rawValues{{{Case::ready, 0}, {Case::verify, 1}}};
};

// The state of the phone and e-mail verification screen: which verification
// is on view (the mode), where each of the two stands (the phone step and the
// e-mail step), and the account data the screen's requests need. It sends
// nothing itself.
//
// Every assignment of `mode`, `phoneStep` or `emailStep` (also of the value
// already held) stores the value and then calls the matching handler once,
// synchronously, with it; the initializer calls none, so the screen draws
// its first state itself. Owned by the screen alone, whose handlers hold it
// weakly. Main thread only.
class KOZVerifyMultiViewModel {
public:
    // What the screen shows: both tabs with the phone or the e-mail part, or
    // the phone part alone without tabs.
    class Mode : public RawValueEnum<Mode, KOZVerifyMultiViewModelModeCases> {
    public:
        using RawValueEnum::RawValueEnum;
        static const Mode phoneNumberMulti;
        static const Mode emailMulti;
        static const Mode phoneNumberSingle;
    };
    // The phone part: number entry, then code entry.
    class PhoneStep : public RawValueEnum<PhoneStep, KOZVerifyMultiViewModelPhoneStepCases> {
    public:
        using RawValueEnum::RawValueEnum;
        static const PhoneStep input;
        static const PhoneStep verify;
    };
    // The e-mail part: ask for the mail, then wait for its link.
    class EmailStep : public RawValueEnum<EmailStep, KOZVerifyMultiViewModelEmailStepCases> {
    public:
        using RawValueEnum::RawValueEnum;
        static const EmailStep ready;
        static const EmailStep verify;
    };

    using UpdateModeHandler = std::function<void(Mode)>;
    using UpdatePhoneStepHandler = std::function<void(PhoneStep)>;
    using UpdateEmailStepHandler = std::function<void(EmailStep)>;

    KOZVerifyMultiViewModel(const KOZVerifyMultiViewParam& viewParam, UpdateModeHandler updateModeHandler,
                            UpdatePhoneStepHandler updatePhoneStepHandler,
                            UpdateEmailStepHandler updateEmailStepHandler);
    virtual ~KOZVerifyMultiViewModel() = default;
    KOZVerifyMultiViewModel(const KOZVerifyMultiViewModel&) = delete;
    KOZVerifyMultiViewModel& operator=(const KOZVerifyMultiViewModel&) = delete;

    std::string email;
    // The password of the e-mail login or sign-up that led here; kept in
    // memory only, for the re-login that proves the address.
    std::optional<std::string> password;
    std::optional<std::int64_t> userId;
    std::optional<SignUpType> signUpType;
    std::optional<std::string> token;
    // Regular 14, gray800.
    const TextStyle titleStyle;

    Mode mode() const { return mode_; }
    virtual void setMode(Mode mode);
    PhoneStep phoneStep() const { return phoneStep_; }
    virtual void setPhoneStep(PhoneStep step);
    EmailStep emailStep() const { return emailStep_; }
    virtual void setEmailStep(EmailStep step);

    UpdateModeHandler updateModeHandler;
    UpdatePhoneStepHandler updatePhoneStepHandler;
    UpdateEmailStepHandler updateEmailStepHandler;

private:
    Mode mode_ = Mode::phoneNumberMulti;
    PhoneStep phoneStep_ = PhoneStep::input;
    EmailStep emailStep_ = EmailStep::ready;
};

inline constexpr KOZVerifyMultiViewModel::Mode KOZVerifyMultiViewModel::Mode::phoneNumberMulti{
    KOZVerifyMultiViewModel::Mode::Case::phoneNumberMulti};
inline constexpr KOZVerifyMultiViewModel::Mode KOZVerifyMultiViewModel::Mode::emailMulti{
    KOZVerifyMultiViewModel::Mode::Case::emailMulti};
inline constexpr KOZVerifyMultiViewModel::Mode KOZVerifyMultiViewModel::Mode::phoneNumberSingle{
    KOZVerifyMultiViewModel::Mode::Case::phoneNumberSingle};
inline constexpr KOZVerifyMultiViewModel::PhoneStep KOZVerifyMultiViewModel::PhoneStep::input{
    KOZVerifyMultiViewModel::PhoneStep::Case::input};
inline constexpr KOZVerifyMultiViewModel::PhoneStep KOZVerifyMultiViewModel::PhoneStep::verify{
    KOZVerifyMultiViewModel::PhoneStep::Case::verify};
inline constexpr KOZVerifyMultiViewModel::EmailStep KOZVerifyMultiViewModel::EmailStep::ready{
    KOZVerifyMultiViewModel::EmailStep::Case::ready};
inline constexpr KOZVerifyMultiViewModel::EmailStep KOZVerifyMultiViewModel::EmailStep::verify{
    KOZVerifyMultiViewModel::EmailStep::Case::verify};

// What the verification screen verifies and for whom; its openers fill it
// before the screen's view loads.
struct KOZVerifyMultiViewParam {
    KOZVerifyMultiViewModel::Mode mode = KOZVerifyMultiViewModel::Mode::phoneNumberMulti;
    std::string email;
    std::optional<std::string> password = std::nullopt;
    std::optional<std::int64_t> userId = std::nullopt;
    SignUpType signUpType = SignUpType::email;
    std::optional<std::string> token = std::nullopt;
};
