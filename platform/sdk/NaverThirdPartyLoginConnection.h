#pragma once

#include "platform/sdk/SDKError.h"
#include "platform/ui/controllers/UIViewController.h"

#include <memory>
#include <optional>
#include <cstdint>
#include <string>
#include <vector>

class NaverThirdPartyLoginConnection;

// What the Naver login tells its delegate (held weakly).
class NaverThirdPartyLoginConnectionDelegate {
public:
    virtual ~NaverThirdPartyLoginConnectionDelegate() = default;
    virtual void oauth20ConnectionDidOpenInAppBrowser(const std::string& request) = 0;
    virtual void oauth20ConnectionDidFinishRequestACTokenWithAuthCode() = 0;
    virtual void oauth20ConnectionDidFinishRequestACTokenWithRefreshToken() = 0;
    virtual void oauth20ConnectionDidFailWithError(NaverThirdPartyLoginConnection& connection, const SDKError& error) = 0;
    virtual void oauth20ConnectionDidFinishDeleteToken() = 0;
    virtual void oauth20ConnectionDidFinishAuthorizationWithResult(NaverThirdPartyLoginConnection& connection,
                                                                   int result) = 0;
    virtual void oauth20ConnectionDidFailAuthorizationWithRecieveType(NaverThirdPartyLoginConnection& connection,
                                                                      int receiveType) = 0;
};

// The Naver login stand-in: the shared connection keeps the token a login
// brought and records what it is asked. A login goes where the set-up sends
// it: to the Naver application when that is wanted (isNaverAppOauthEnable)
// and installed (UIApplication opens "naversearchthirdlogin"), else to
// Naver's in-app login page when that is wanted (isInAppOauthEnable). The
// page lives on Naver's host, which the stand-in never reaches, so it
// answers as the service does when its page cannot load: the delegate hears
// oauth20ConnectionDidFailWithError later on the main queue. A login handed
// to the Naver application, or asked of a connection set up for neither,
// waits for a test to play the Naver side: it hands a token over
// (finishLoginForTesting) or a failure, and the delegate hears of it as from
// the real service. Nothing leaves the process. Main thread only.
class NaverThirdPartyLoginConnection : public std::enable_shared_from_this<NaverThirdPartyLoginConnection> {
public:
    // The shared connection; nullptr while the harness says there is none.
    static std::shared_ptr<NaverThirdPartyLoginConnection> getSharedInstance();

    void resetToken();

    // Set-up, as the application gives it at launch.
    bool isNaverAppOauthEnable = false;
    bool isInAppOauthEnable = false;
    bool onlyPortraitSupportInIphone = false;
    std::string appName;
    std::string serviceUrlScheme;
    std::string consumerKey;
    std::string consumerSecret;

    // The login's return to the application ("<scheme>://...") handed back;
    // answers the receive code the harness set (0, success, by default).
    std::uint32_t receiveAccessToken(const std::string& url);
    void setReceiveCodeForTesting(std::uint32_t code) { receiveCode_ = code; }
    const std::vector<std::string>& receivedURLsForTesting() const { return received_; }
    void requestThirdPartyLogin();
    std::weak_ptr<NaverThirdPartyLoginConnectionDelegate> delegate;
    const std::optional<std::string>& tokenType() const { return tokenType_; }
    const std::optional<std::string>& accessToken() const { return accessToken_; }

    // --- harness
    static void setAvailableForTesting(bool available);
    // Stores the token and tells the delegate it arrived by authorisation code.
    void finishLoginForTesting(std::optional<std::string> tokenType, std::optional<std::string> accessToken);
    void failLoginForTesting(const SDKError& error);
    void askForInAppBrowserForTesting(const std::string& request);
    int loginRequestsForTesting() const { return loginRequests_; }
    int resetsForTesting() const { return resets_; }
    // Drops the token, the records and the delegate, and puts the set-up
    // back as before the application gave it.
    void resetForTesting();

private:
    std::optional<std::string> tokenType_;
    std::optional<std::string> accessToken_;
    int loginRequests_ = 0;
    int resets_ = 0;
    std::uint32_t receiveCode_ = 0;
    std::vector<std::string> received_;
};

// The in-app login page the Naver login asks for.
class NLoginThirdPartyOAuth20InAppBrowserViewController : public UIViewController {
public:
    explicit NLoginThirdPartyOAuth20InAppBrowserViewController(std::string request) : request_(std::move(request)) {}
    const std::string& request() const { return request_; }

private:
    std::string request_;
};
