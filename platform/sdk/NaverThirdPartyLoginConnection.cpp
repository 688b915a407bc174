/*
 * Plays the Naver login for the application: a request is counted and then either left waiting or
 * failed later on the main queue, and the harness methods store a token or speak to the delegate
 * directly. The delegate is locked at each use, so one that has gone is simply not told.
 */
#include "platform/sdk/NaverThirdPartyLoginConnection.h"

#include "platform/foundation/runtime/RunLoop.h"
#include "platform/foundation/url/URL.h"
#include "platform/ui/app/UIApplication.h"

namespace {
// Kept outside the connection, so resetForTesting() does not bring an unavailable connection back.
bool& available() {
    static bool value = true;
    return value;
}
}  // namespace

std::shared_ptr<NaverThirdPartyLoginConnection> NaverThirdPartyLoginConnection::getSharedInstance() {
    static auto shared = std::make_shared<NaverThirdPartyLoginConnection>();
    // The connection itself lives on while unavailable, with its token and counters as they were.
    return available() ? shared : nullptr;
}

void NaverThirdPartyLoginConnection::resetToken() {
    // Counted even when there is no token to drop.
    ++resets_;
    tokenType_.reset();
    accessToken_.reset();
}

void NaverThirdPartyLoginConnection::requestThirdPartyLogin() {
    ++loginRequests_;
    const auto naverApp = URL::fromString("naversearchthirdlogin://thirdPartyLoginResult");
    // Handed to the Naver application: nothing is posted, and the in-app setting is not looked at.
    if (isNaverAppOauthEnable && naverApp && UIApplication::shared().canOpenURL(*naverApp)) return;
    if (!isInAppOauthEnable) return;
    // Holds the connection weakly and looks up the delegate when the block runs, so a delegate set
    // after the request still hears the failure.
    DispatchQueue::main().async([weak = weak_from_this()] {
        auto self = weak.lock();
        auto listener = self ? self->delegate.lock() : nullptr;
        if (listener)
            listener->oauth20ConnectionDidFailWithError(
                *self, SDKError{"NidThirdPartyLogin", -1004, "The Naver login page could not be reached."});
    });
}

void NaverThirdPartyLoginConnection::setAvailableForTesting(bool isAvailable) { available() = isAvailable; }

void NaverThirdPartyLoginConnection::finishLoginForTesting(std::optional<std::string> tokenType,
                                                           std::optional<std::string> accessToken) {
    // Stored before the delegate is told, so it can read accessToken() inside the callback.
    tokenType_ = std::move(tokenType);
    accessToken_ = std::move(accessToken);
    if (auto listener = delegate.lock()) listener->oauth20ConnectionDidFinishRequestACTokenWithAuthCode();
}

void NaverThirdPartyLoginConnection::failLoginForTesting(const SDKError& error) {
    if (auto listener = delegate.lock()) listener->oauth20ConnectionDidFailWithError(*this, error);
}

void NaverThirdPartyLoginConnection::askForInAppBrowserForTesting(const std::string& request) {
    if (auto listener = delegate.lock()) listener->oauth20ConnectionDidOpenInAppBrowser(request);
}

void NaverThirdPartyLoginConnection::resetForTesting() {
    isNaverAppOauthEnable = false;
    isInAppOauthEnable = false;
    onlyPortraitSupportInIphone = false;
    appName.clear();
    serviceUrlScheme.clear();
    consumerKey.clear();
    consumerSecret.clear();
    tokenType_.reset();
    accessToken_.reset();
    loginRequests_ = 0;
    resets_ = 0;
    delegate.reset();
    receiveCode_ = 0;
    received_.clear();
}

std::uint32_t NaverThirdPartyLoginConnection::receiveAccessToken(const std::string& url) {
    received_.push_back(url);
    return receiveCode_;
}
