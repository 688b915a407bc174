#pragma once

#include "traveler/auth/KOZSNSLoginResult.h"

#include <functional>
#include <memory>
#include <string>

// The Facebook login for the rest of the application: asks the SDK to log in
// with the read permissions "public_profile" and "email", optionally reads
// the name and e-mail from the Graph API, and reports one result to the
// caller. Failures other than a cancellation also show the toast
// "인증에 실패했습니다. …". Logging out revokes the permissions, then ends the
// SDK's login whatever the revocation answered. The access token is never
// logged. One shared instance; main thread only.
class KOZSNSAuthorizeFacebook : public std::enable_shared_from_this<KOZSNSAuthorizeFacebook> {
public:
    using LoginResult = KOZSNSLoginResult;
    using LoginHandler = std::function<void(const LoginResult&)>;

    static const std::shared_ptr<KOZSNSAuthorizeFacebook>& sharedInstance();

    // The last handler given to login; failures and profile results go to it.
    LoginHandler loginHandler;

    // `isSignup`: read the profile before reporting success; otherwise the
    // success carries the token alone and goes to this call's handler.
    virtual void login(bool isSignup = false, LoginHandler handler = nullptr);
    virtual void getFacebookUserInfo(const std::string& token);
    virtual void logout();
    virtual ~KOZSNSAuthorizeFacebook() = default;

private:
    void report(const LoginResult& result);
};
