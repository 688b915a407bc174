/*
 * Runs a Naver login through the SDK's shared connection and turns its callbacks into a success or
 * failure for the stored handler. A login resets the connection's token, registers this object as
 * delegate and sends the request. Either token callback then leads to a profile request, and its
 * answer decides the result. Outcomes pass through one reporting method, which reads the handler
 * kept by the latest login.
 */
#include "traveler/auth/KOZSNSAuthorizeNaver.h"

#include "platform/foundation/url/URL.h"
#include "platform/net/HTTPSession.h"
#include "traveler/auth/KOZAuthScreens.h"
#include "traveler/auth/internal/KOZAuthSupport.h"
#include "traveler/config/vocabulary/Constants.h"
#include "traveler/extensions/foundation/KOZLog.h"
#include "traveler/config/vocabulary/NotificationName.h"
#include "traveler/extensions/ui/KOZPresenter.h"

#include <cstdlib>

namespace {

std::string openAPIBase() {
    const char* setting = std::getenv("KOZ_NAVER_OPENAPI_URL");
    return setting && *setting ? setting : "https://openapi.naver.com";
}

// Made on first use and never destroyed, so no static destructor can end it while the process
// exits.
const std::shared_ptr<HTTPSession>& session() {
    static const auto* made = new std::shared_ptr<HTTPSession>(HTTPSession::make());
    return *made;
}

}  // namespace

const std::shared_ptr<KOZSNSAuthorizeNaver>& KOZSNSAuthorizeNaver::sharedInstance() {
    static const auto* shared = [] {
        auto* instance = new std::shared_ptr<KOZSNSAuthorizeNaver>(std::make_shared<KOZSNSAuthorizeNaver>());
        // The observer is stored in the instance itself, so its callback holds a weak pointer; a
        // strong one would make the instance keep itself alive.
        std::weak_ptr<KOZSNSAuthorizeNaver> weak = *instance;
        (*instance)->errorObserver_ = NotificationCenter::defaultCenter().addObserver(
            ext::NotificationName::naverErrorOccured, [weak](const Notification& notification) {
                if (auto self = weak.lock()) self->errorProcess(notification);
            });
        return instance;
    }();
    return *shared;
}

// An empty handler is allowed: the result is then dropped.
void KOZSNSAuthorizeNaver::report(const LoginResult& result) {
    if (loginHandler) loginHandler(result);
}

void KOZSNSAuthorizeNaver::errorProcess(const Notification&) { report(KOZSNSLoginFailure{}); }

void KOZSNSAuthorizeNaver::canceled() { report(KOZSNSLoginFailure{}); }

void KOZSNSAuthorizeNaver::logout() {
    // The next person on the device must not start from this login's token.
    if (auto connection = NaverThirdPartyLoginConnection::getSharedInstance()) connection->resetToken();
}

void KOZSNSAuthorizeNaver::login(LoginHandler handler) {
    // Stored before anything can report, so even the missing-connection failure below reaches this
    // caller.
    loginHandler = std::move(handler);
    auto connection = NaverThirdPartyLoginConnection::getSharedInstance();
    if (!connection) {
        // No Naver login on this device: the caller still hears back.
        report(KOZSNSLoginFailure{});
        return;
    }
    connection->resetToken();
    // weak_from_this works only because the instance is owned by a shared_ptr. The delegate is set
    // before the request so that its callbacks have a receiver.
    connection->delegate = weak_from_this();
    connection->requestThirdPartyLogin();
}

void KOZSNSAuthorizeNaver::oauth20ConnectionDidOpenInAppBrowser(const std::string& request) {
    auto browser = std::make_shared<NLoginThirdPartyOAuth20InAppBrowserViewController>(request);
    browser->modalPresentationStyle = UIModalPresentationStyle::overFullScreen;
    // The hook is a replaceable function that may be unset, so it is tested before it is called.
    auto top = KOZAuthScreens::shared().topViewController ? KOZAuthScreens::shared().topViewController() : nullptr;
    if (top) KOZPresenter::present(browser, top, true);
}

void KOZSNSAuthorizeNaver::oauth20ConnectionDidFinishRequestACTokenWithAuthCode() { tokenArrived("success naver login"); }

void KOZSNSAuthorizeNaver::oauth20ConnectionDidFinishRequestACTokenWithRefreshToken() {
    tokenArrived("success naver login2");
}

void KOZSNSAuthorizeNaver::tokenArrived(const char* logLine) {
    KOZLog(logLine);
    auto connection = NaverThirdPartyLoginConnection::getSharedInstance();
    if (!connection || !connection->accessToken()) {
        koz_auth::toast(std::string(Constants::StringValue::message2));
        report(KOZSNSLoginFailure{});
        return;
    }
    // Copied now, so the reported token stays the one that arrived even if the connection is reset
    // while the profile is being read.
    const std::string token = *connection->accessToken();
    std::weak_ptr<KOZSNSAuthorizeNaver> weak = weak_from_this();
    getNaverUserInfo(
        [weak, token](const std::optional<std::string>& name, const std::optional<std::string>& email) {
            // Name and e-mail may each be absent and the login still succeeds; only an unusable
            // profile answer fails it.
            if (auto self = weak.lock()) self->report(KOZSNSLoginSuccess{token, name, email});
        },
        [weak] {
            if (auto self = weak.lock()) self->report(KOZSNSLoginFailure{});
        });
}

void KOZSNSAuthorizeNaver::getNaverUserInfo(UserInfoHandler userInfoHandler, std::function<void()> failed) {
    // Wraps the optional callback once, so the exits below need no empty check.
    auto fail = [failed] {
        if (failed) failed();
    };
    auto connection = NaverThirdPartyLoginConnection::getSharedInstance();
    // Both values are dereferenced for the header further down, so this check must come first.
    if (!connection || !connection->tokenType() || !connection->accessToken()) {
        fail();
        return;
    }
    // The request carries the access token: never over plain http, whatever
    // the setting says.
    auto url = URL::fromString(openAPIBase() + "/v1/nid/me");
    if (!url || url->scheme() != "https") {
        fail();
        return;
    }
    // A type of "Bearer" and a token of "abc" give "Bearer abc".
    HTTPHeaders headers{{"Authorization", *connection->tokenType() + " " + *connection->accessToken()}};
    session()->request(*url, HTTPMethod::GET, std::nullopt, headers)->responseJSON(
        [userInfoHandler = std::move(userInfoHandler), fail](const DataResponse& response) {
            // The order matters: the result must exist and be an object before its "response"
            // member is looked up.
            if (!response.result || !response.result->isObject() || !(*response.result)["response"].isObject()) {
                KOZLog("naver profile unusable");
                fail();
                return;
            }
            const JSON& profile = (*response.result)["response"];
            if (userInfoHandler) userInfoHandler(profile["name"].optString(), profile["email"].optString());
        });
}

// The error's description goes to the log alone; the handler gets a failure without a reason.
void KOZSNSAuthorizeNaver::oauth20ConnectionDidFailWithError(NaverThirdPartyLoginConnection&, const SDKError& error) {
    KOZLog("fails naver login: " + error.description());
    report(KOZSNSLoginFailure{});
}
