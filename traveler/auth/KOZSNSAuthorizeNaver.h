#pragma once

#include "platform/foundation/runtime/NotificationCenter.h"
#include "platform/sdk/NaverThirdPartyLoginConnection.h"
#include "traveler/auth/KOZSNSLoginResult.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

// The Naver login for the rest of the application: starts a login on the
// SDK's shared connection from a reset token, acts as its delegate, reads
// the name and e-mail from the Naver open API's profile (GET "/v1/nid/me"
// with "Authorization: <type> <token>") once a token has arrived, and
// reports one result to the caller. A token callback without a token shows
// the toast "인증에 실패했습니다. …" and reports failure; a failed or
// malformed profile reports failure too, so a caller never waits for ever.
// The open API's address is the setting KOZ_NAVER_OPENAPI_URL (default
// "https://openapi.naver.com"; only https: the profile request carries the
// token, so any other address reports failure). One shared instance, which also answers
// "NaverErrorOccured" with a failure; main thread only.
class KOZSNSAuthorizeNaver : public NaverThirdPartyLoginConnectionDelegate,
                             public std::enable_shared_from_this<KOZSNSAuthorizeNaver> {
public:
    using LoginResult = KOZSNSLoginResult;
    using LoginHandler = std::function<void(const LoginResult&)>;
    using UserInfoHandler = std::function<void(const std::optional<std::string>& name,
                                               const std::optional<std::string>& email)>;

    static const std::shared_ptr<KOZSNSAuthorizeNaver>& sharedInstance();

    LoginHandler loginHandler;

    virtual void errorProcess(const Notification& notification);
    virtual void login(LoginHandler handler = nullptr);
    // Drops the connection's token, so a Naver login ends with the traveller's.
    virtual void logout();
    // Calls back with the profile's name and e-mail (each when a text); on a
    // missing token or an unusable answer `failed` runs instead.
    virtual void getNaverUserInfo(UserInfoHandler userInfoHandler, std::function<void()> failed = nullptr);
    virtual void canceled();

    void oauth20ConnectionDidOpenInAppBrowser(const std::string& request) override;
    void oauth20ConnectionDidFinishRequestACTokenWithAuthCode() override;
    void oauth20ConnectionDidFinishRequestACTokenWithRefreshToken() override;
    void oauth20ConnectionDidFailWithError(NaverThirdPartyLoginConnection& connection, const SDKError& error) override;
    void oauth20ConnectionDidFinishDeleteToken() override {}
    void oauth20ConnectionDidFinishAuthorizationWithResult(NaverThirdPartyLoginConnection&, int) override {}
    void oauth20ConnectionDidFailAuthorizationWithRecieveType(NaverThirdPartyLoginConnection&, int) override {}

private:
    void tokenArrived(const char* logLine);
    void report(const LoginResult& result);
    NotificationToken errorObserver_;
};
