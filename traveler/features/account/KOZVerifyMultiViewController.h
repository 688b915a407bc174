#pragma once

#include "platform/ui/UIViewController.h"
#include "traveler/config/SignUpType.h"

#include <cstdint>
#include <optional>
#include <string>

class KOZVerifyMultiViewModel {
public:
    enum class Mode { phoneNumberMulti, emailMulti, phoneNumberSingle };
};

// What the verification screen verifies and for whom.
struct KOZVerifyMultiViewParam {
    KOZVerifyMultiViewModel::Mode mode = KOZVerifyMultiViewModel::Mode::phoneNumberMulti;
    std::string email;
    std::optional<std::string> password;
    std::optional<std::int64_t> userId;
    SignUpType signUpType = SignUpType::email;
    std::optional<std::string> token;
};

// The phone and e-mail verification screen, as far as the account service
// opens it.
class KOZVerifyMultiViewController : public UIViewController {
public:
    std::optional<KOZVerifyMultiViewParam> viewParam;
};
