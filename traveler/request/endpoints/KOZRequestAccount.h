#pragma once

#include "traveler/config/vocabulary/SNSProvider.h"
#include "traveler/request/core/KOZRequest.h"

class KOZAuth;
class KOZAuthProtocol;

// The account endpoints. Every one answers with the authentication record
// (KOZAuth, seen as KOZAuthProtocol); the account service composes their
// parameters and stores what comes back, no screen calls them. The verbs
// check nothing: parameters and image parts go on unchanged (image parts
// make the request a multipart upload), the sub-path is appended as given.
namespace KOZRequest {

// The device's API client: POST registers it, GET refreshes the record, PUT
// updates the push token or the push settings.
struct auth : GetVerb<auth, KOZAuth, KOZAuthProtocol>,
              PutVerb<auth, KOZAuth, KOZAuthProtocol>,
              PostVerb<auth, KOZAuth, KOZAuthProtocol>,
              DeleteVerb<auth, KOZAuth, KOZAuthProtocol> {
    static constexpr std::string_view path = "/auth";
    // Every change of the account, the device's registration included.
    static constexpr std::string_view writeSubject = "account";
};

// Phone and e-mail verification; callers pass "/send_code", "/verify",
// "/send_email" (POST) or "/reset_email", "/reset_phone" (DELETE).
struct verifications : PostVerb<verifications, KOZAuth, KOZAuthProtocol>,
                       DeleteVerb<verifications, KOZAuth, KOZAuthProtocol> {
    static constexpr std::string_view path = "/verifications";
    // Every change of the account, the device's registration included.
    static constexpr std::string_view writeSubject = "account";
};

// Login (POST, by e-mail or with a social account's token) and logout
// (DELETE).
struct session : GetVerb<session, KOZAuth, KOZAuthProtocol>,
                 PutVerb<session, KOZAuth, KOZAuthProtocol>,
                 PostVerb<session, KOZAuth, KOZAuthProtocol>,
                 DeleteVerb<session, KOZAuth, KOZAuthProtocol> {
    static constexpr std::string_view path = "/users/session";
    // Every change of the account, the device's registration included.
    static constexpr std::string_view writeSubject = "account";
};

// The account itself: sign-up (POST), profile and password changes (PUT,
// the photo as the image part "profile_image"), "/wake" of a dormant
// account (PUT), withdrawal (DELETE), the reset mail and linked social
// accounts.
struct users : GetVerb<users, KOZAuth, KOZAuthProtocol>,
               PutVerb<users, KOZAuth, KOZAuthProtocol>,
               PostVerb<users, KOZAuth, KOZAuthProtocol>,
               DeleteVerb<users, KOZAuth, KOZAuthProtocol> {
    static constexpr std::string_view path = "/users";
    // Every change of the account, the device's registration included.
    static constexpr std::string_view writeSubject = "account";

    // The sub-path of the password-reset mail (POST).
    static constexpr std::string_view FORGOT_PASSWORD = "/forgot-password";

    // POST /users/sync-sns/<provider> with "access_token" = token only:
    // links the social account to the signed-in user.
    static void connectSNS(SNSProvider provider, std::string token, KOZRequestCompletion<DataType> completionHandler);
    // DELETE /users/sync-sns/<provider>, no parameters: unlinks it.
    static void disconnectSNS(SNSProvider provider, KOZRequestCompletion<DataType> completionHandler);
};

// The report of a launch made with a stored client token (PUT).
struct Launch : PutVerb<Launch, KOZAuth, KOZAuthProtocol> {
    static constexpr std::string_view path = "/launch";
    // The application's own report, never held behind the traveller's
    // account changes nor holding them (KOZNetManager): its own path.
    static constexpr std::string_view writeSubject = {};
};

}  // namespace KOZRequest
