/*
 * Runs the Facebook login and turns its outcome into one result for the caller's handler. A plain
 * login ends as soon as there is a token; a sign-up goes on to fetch the name and e-mail with that
 * token and succeeds only with both. Failures go through report to the handler stored by login,
 * mostly after a toast. Logging out first asks Facebook to revoke the app's permissions and then
 * ends the local login.
 */
#include "traveler/auth/KOZSNSAuthorizeFacebook.h"

#include "platform/sdk/FBSDKLoginManager.h"
#include "traveler/auth/KOZAuthScreens.h"
#include "traveler/auth/internal/KOZAuthSupport.h"
#include "traveler/config/vocabulary/Constants.h"
#include "traveler/extensions/foundation/KOZLog.h"
#include "traveler/extensions/foundation/KOZLogRedaction.h"

namespace {
void failureToast() { koz_auth::toast(std::string(Constants::StringValue::message2)); }
}  // namespace

const std::shared_ptr<KOZSNSAuthorizeFacebook>& KOZSNSAuthorizeFacebook::sharedInstance() {
    // The instance must be owned by a shared_ptr for weak_from_this to work. The pointer itself is
    // on the heap and never freed, so it stays valid while the process shuts down.
    static const auto* shared = new std::shared_ptr<KOZSNSAuthorizeFacebook>(std::make_shared<KOZSNSAuthorizeFacebook>());
    return *shared;
}

void KOZSNSAuthorizeFacebook::report(const LoginResult& result) {
    if (loginHandler) loginHandler(result);
}

void KOZSNSAuthorizeFacebook::login(bool isSignup, LoginHandler handler) {
    // Kept as a member so that report can still reach it from the later profile request.
    loginHandler = handler;
    std::vector<std::string> permissions(Constants::Param::facebookPermissions.begin(),
                                         Constants::Param::facebookPermissions.end());
    auto from = KOZAuthScreens::shared().topViewController ? KOZAuthScreens::shared().topViewController() : nullptr;
    // A weak reference keeps the pending SDK callback from prolonging this object's life; each use
    // locks it and checks first.
    std::weak_ptr<KOZSNSAuthorizeFacebook> weak = weak_from_this();
    FBSDKLoginManager().logIn(
        permissions, from,
        [weak, isSignup, handler](const std::optional<FBSDKLoginManagerLoginResult>& result,
                                  const std::optional<SDKError>&) {
            auto self = weak.lock();
            if (!result) {
                KOZLog("facebook login error");
                failureToast();
                if (self) self->report(KOZSNSLoginFailure{});
                return;
            }
            // Cancelling is the user's own choice, so no toast is shown, but the caller still
            // hears a failure and can stop waiting.
            if (result->isCancelled) {
                KOZLog("facebook login canceled");
                if (self) self->report(KOZSNSLoginFailure{});
                return;
            }
            // A login without a token object is treated as one without token text.
            if (!result->token || !result->token->tokenString) {
                KOZLog("facebook token is null");
                failureToast();
                if (self) self->report(KOZSNSLoginFailure{});
                return;
            }
            KOZLog("facebook login success");
            const std::string token = *result->token->tokenString;
            if (isSignup) {
                // The handler is not called yet: getFacebookUserInfo reports once the profile has
                // arrived or failed.
                if (self) self->getFacebookUserInfo(token);
                return;
            }
            // Uses the captured handler, so this success arrives even if the object is gone. Name
            // and e-mail are left empty because a plain login does not ask for them.
            if (handler) handler(KOZSNSLoginSuccess{token, std::nullopt, std::nullopt});
        });
}

void KOZSNSAuthorizeFacebook::getFacebookUserInfo(const std::string& token) {
    std::weak_ptr<KOZSNSAuthorizeFacebook> weak = weak_from_this();
    FBSDKGraphRequest("me", {{"fields", "email, name"}}, token, std::nullopt, "GET")
        .start([weak, token](const void*, const Variant& result, const std::optional<SDKError>& error) {
            auto self = weak.lock();
            if (error) {
                failureToast();
                if (self) self->report(KOZSNSLoginFailure{});
                return;
            }
            // The profile names a person and an e-mail address: neither is logged.
            KOZLog(std::string("result ") + (result.isNull() ? "null" : "received"));
            // The map check comes before the lookup, so an answer of another shape gives null
            // pointers and ends as a failure below.
            const std::string* name = result.isMap() ? result["name"].text() : nullptr;
            const std::string* email = result.isMap() ? result["email"].text() : nullptr;
            // Both are required: a profile with a name but no e-mail ends the sign-up as a
            // failure, even though the login itself worked.
            if (!name || !email) {
                failureToast();
                if (self) self->report(KOZSNSLoginFailure{});
                return;
            }
            if (self) self->report(KOZSNSLoginSuccess{token, *name, *email});
        });
}

void KOZSNSAuthorizeFacebook::logout() {
    FBSDKGraphRequest("/me/permissions", {}, "DELETE")
        .start([](const void*, const Variant& result, const std::optional<SDKError>& error) {
            // Comes after the server's answer and before the error check, so the local login ends
            // even when revoking failed.
            FBSDKLoginManager().logOut();
            if (error) return;
            KOZLog("Permission successfully revoked. This app will no longer post to Facebook on your behalf.");
            KOZLog("result = " + (result.isNull() ? std::string("null") : koz_log::redactedValue(result).describe()));
        });
}
