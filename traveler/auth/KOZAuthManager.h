#pragma once

#include "platform/foundation/runtime/NotificationCenter.h"
#include "platform/foundation/values/Data.h"
#include "platform/foundation/values/Variant.h"
#include "traveler/config/vocabulary/SNSProvider.h"
#include "traveler/config/vocabulary/SignUpType.h"
#include "traveler/models/core/Requestable.h"
#include "traveler/request/core/KOZErrorData.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

class KOZAuthProtocol;

// The account service: the one keeper of the device's authentication record
// (API client with its token, signed-in user, guide user, the archived record)
// and every account operation — device registration and refresh, login by
// e-mail or social account, sign-up, logout, password and social-account
// linking, profile changes, withdrawal, verification calls and waking a
// dormant account.
//
// Every operation that receives a record stores it through updateLocalAuth;
// nothing else writes the sign-in state. Each request posts its success or
// failure notification (no object) and then calls its completion, exactly
// once, on the main queue: where the server answers a success without a
// record the completion gets (false, no error) and nothing is stored or
// posted. Log lines name the operation and its outcome, never a token,
// password or whole record. Screens the service opens come from
// KOZAuthScreens. Static members only; main thread only.
class KOZAuthManager {
public:
    KOZAuthManager() = delete;

    using Completion = std::function<void(bool success, const std::optional<KOZErrorData>& error)>;
    using LogoutCompletion = Completion;
    using Parameters = Variant::Map;
    using ImageParameters = std::map<std::string, Data>;

    // ---- The record and the device's registration ---------------------------

    // With a record: both analytics user ids become the user's id (cleared
    // without a user), the API client (and with it the request token), the
    // user and the guide are taken from it, its JSON is archived under
    // "AuthJSON", and "hasLoginRecord" is set once somebody is logged in.
    // Without one: API client, user and guide cleared, "Token" and "AuthJSON"
    // removed, the request header loses its token, both analytics user ids are
    // cleared.
    static void updateLocalAuth(const std::shared_ptr<KOZAuthProtocol>& record);

    // The record archived under "AuthJSON": nullptr when nothing is stored, the
    // bytes do not unarchive, or the JSON is empty.
    static std::shared_ptr<KOZAuthProtocol> storedAuth();

    // Registers the device: POST /auth with "device_key" (the keychain's
    // device identifier), "push_token" (when one is stored) and "platform" =
    // "ios". No identifier: (false, no error) at once, nothing sent.
    static void postAuth(Completion completeHandler = nullptr);

    // Restores the stored record, or asks the server (GET /auth) when
    // `refreshed` or when none is archived; registers first when no token is
    // stored (a failed registration is reported, not retried). A dormant
    // user opens the wake-up route and gets (false, no error) without a
    // notification; otherwise SuccessGetAuth and true.
    static void getAuth(bool refreshed = false, Completion completeHandler = nullptr);

    // Reports a launch (PUT /launch). Success posts SuccessGetAuth, a failure
    // FailureGetAuth.
    static void launch(Completion completeHandler = nullptr);

    // Changes the API client (PUT /auth) with the parameters as given.
    static void putAuth(std::optional<Parameters> param, Completion completeHandler = nullptr);
    static void setPushToken(const std::string& pushToken, Completion completeHandler = nullptr);
    // "push_settings[event]", "[reservation]", "[messenger]" = "true"/"false"
    // for each flag given.
    static void setPushSettings(std::optional<bool> event = std::nullopt, std::optional<bool> reservation = std::nullopt,
                                std::optional<bool> messenger = std::nullopt, Completion completeHandler = nullptr);
    // The marketing consent: PUT /users/subscription ("push") when logged in,
    // else the API client's event push setting.
    static void setMKTPushSettings(bool event, Completion completeHandler = nullptr);

    // ---- Password and linked accounts -----------------------------------------

    // PUT /users with "password"; SuccessPutUsers / FailurePutUsers.
    static void change(const std::string& password, Completion completeHandler = nullptr);
    // POST /users/forgot-password with "email"; nothing stored or posted.
    static void getPassword(const std::string& email, Completion completeHandler = nullptr);
    // POST / DELETE /users/sync-sns/<provider>. Success posts SuccessGetAuth;
    // a failure is shown half a second later (an unlinking refused with
    // 400 or 404 and code 0 as a toast), then FailureSyncFacebook is posted
    // and the completion gets false.
    static void connectSNS(SNSProvider provider, const std::string& token, Completion completeHandler = nullptr);
    static void disconnectSNS(SNSProvider provider, Completion completeHandler = nullptr);

    // ---- Login ----------------------------------------------------------------

    // POST /users/session with "email" and "password". Success stores the
    // record, empties the wished ids, reports the login to analytics and posts
    // SuccessLogin with "noVerifyPhoneNumber" (a dormant account opens the
    // wake-up route instead). A failure is only handed back when
    // `isNeedErrorProcess` is false; otherwise FailureLogin, the completion,
    // loginErrorProcess and the analytics failure follow.
    static void login(const std::string& email, const std::string& password, bool noVerifyPhoneNumber = false,
                      bool isNeedErrorProcess = true, Completion completeHandler = nullptr);
    // The same with a social account's token ("access_token", "provider", and
    // "facebook_access_token" for Facebook); SuccessLogin carries no user info.
    static void login(SNSProvider snsProvider, const std::optional<std::string>& name,
                      const std::optional<std::string>& email, const std::string& token,
                      Completion completeHandler = nullptr);
    // What the user sees after a failed login, by status and server code.
    static void loginErrorProcess(const KOZErrorData& error, const Parameters& param, SignUpType type);

    // ---- Logout ---------------------------------------------------------------

    // DELETE /users/session when somebody is logged in. Success stores the
    // answer's record, empties the wish cache, resets the phone-check flag and
    // the invitation code, posts SuccessLogout, reports to analytics, then
    // calls back with true. Failure changes nothing local. Logged out already:
    // nothing is sent and the completion gets (false, no error).
    static void logout(Completion completion = nullptr);
    // Clears the local authentication at once (no request, no notification).
    static void logoutProcess();
    // The end of a session the server refused (a forced logout's alert
    // answered): logs out as logout() does, and when the server refuses or
    // cannot be reached for the end, or answers no record, signs the phone
    // out all the same: logoutProcess(), the wish cache, the phone-check flag
    // and the invitation code reset, SuccessLogout posted. A refused token
    // kept would be refused again at every start. While one end is under way
    // or nobody is logged in, nothing more happens, so several refused
    // requests end the session once.
    static void endRefusedSession();
    // The end of a session the server already ended (a logout whose answer
    // was lost, settled done): the phone signs out as endRefusedSession()
    // does when the server cannot end it, without asking the server again.
    // Nobody logged in: nothing happens.
    static void endEndedSession();
    // From now on, a log-out (DELETE /users/session) the outbox settles done
    // (it sends a write again only while its member is signed in, so that
    // member is the one signed in) ends the session: endEndedSession(). Once
    // is enough; every record set calls it.
    static void hearSettledLogouts();

    // ---- Changes the outbox settled -------------------------------------------

    // Stores, while the token lives, the record a change of the account
    // (subject "account") settled done answers with, when it is the signed-in
    // member's, and posts SuccessPutUsers: the screens that show the account
    // read what the server holds, whoever asked and in whichever run. A
    // sign-up settled done while nobody is signed in signs its account in and
    // posts SuccessLogin with "signup" (an address registered already is
    // asked about, storing nothing). The application holds the token from
    // its start.
    [[nodiscard]] static NotificationToken storeSettledAccountChanges();

    // ---- Sign-up --------------------------------------------------------------

    static void signUpByEmail(const std::string& email, const std::string& username, const std::string& password,
                              bool marketingSmsAgree, bool marketingEmailAgree, bool marketingNotificationAgree,
                              bool locationInfoAgree, Completion completeHandler = nullptr);
    static void signUpBySNS(const std::string& token, SNSProvider provider, const std::string& email,
                            const std::string& username, bool marketingSmsAgree, bool marketingEmailAgree,
                            bool marketingNotificationAgree, bool locationInfoAgree,
                            Completion completeHandler = nullptr);
    // POST /users with the parameters unchanged. Success stores the record,
    // reports to both analytics generations and posts SuccessLogin with
    // "signup" and "signupType"; an "already registered" answer offers the
    // social login instead. Failure: FailureSignUp, signupErrorProcess, then
    // the completion.
    static void signUp(const Parameters& param, Completion completeHandler = nullptr);
    // What the user sees after a failed sign-up, by status and server code.
    static void signupErrorProcess(const KOZErrorData& error, const Parameters& param, SignUpType type,
                                   Completion completeHandler = nullptr);
    // "이미 가입된 계정이 있습니다. 로그인하시겠습니까?": "취소" reports (false,
    // no error); "확인" logs in with the social account of `param` and hands
    // the completion on (an e-mail sign-up has none: false, no error).
    static void showAlertOfAlreadyRegistered(const Parameters& param, Completion completeHandler);

    // Pushes the sign-up screen prefilled from a social account on the
    // top-most navigation stack (nothing when there is none).
    static void startFacebookSignup(const std::optional<std::string>& name, const std::optional<std::string>& email,
                                    const std::string& token);
    static void startNaverSignup(const std::optional<std::string>& name, const std::optional<std::string>& email,
                                 const std::string& token);

    // ---- Account maintenance --------------------------------------------------

    // PUT /users (multipart with image parts); SuccessPutUsers / FailurePutUsers.
    static void updateAuth(std::optional<Parameters> param = std::nullopt,
                           std::optional<ImageParameters> imageParam = std::nullopt,
                           Completion completeHandler = nullptr);
    // DELETE /users; SuccessQuit / FailureQuit.
    static void quit(Completion completeHandler = nullptr);
    // PUT /users/wake; SuccessLogin / FailureLogin.
    static void wakeUp(Completion completeHandler = nullptr);

    // The verification calls hand the endpoint's result on unchanged. "user[id]"
    // of sendCode and verify goes only while nobody is logged in.
    static void sendCode(const std::string& icc, const std::string& phoneNumber, std::optional<std::int64_t> userId,
                         KOZRequestCompletion<KOZAuthProtocol> completionHandler);
    static void verify(const std::string& code, std::optional<std::int64_t> userId,
                       KOZRequestCompletion<KOZAuthProtocol> completionHandler);
    static void sendEmail(std::optional<std::int64_t> userId, KOZRequestCompletion<KOZAuthProtocol> completionHandler);
    static void resetEmail(KOZRequestCompletion<KOZAuthProtocol> completionHandler);
    static void resetPhone(KOZRequestCompletion<KOZAuthProtocol> completionHandler);
};
