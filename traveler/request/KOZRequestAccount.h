#pragma once

#include "traveler/config/SNSProvider.h"
#include "traveler/request/KOZRequest.h"

class KOZAuthProtocol;

// The account endpoints. Every one answers with the authentication record
// (KOZAuth, seen as KOZAuthProtocol); the account service composes their
// parameters and stores what comes back, no screen calls them. The verbs
// check nothing: parameters and image parts go on unchanged (image parts
// make the request a multipart upload), the sub-path is appended as given.
namespace KOZRequest {

// The device's API client: POST registers it, GET refreshes the record, PUT
// updates the push token or the push settings.
struct auth : Gettable<auth>, Puttable<auth>, Postable<auth>, Deletable<auth> {
    static constexpr std::string_view path = "/auth";
    using DataType = KOZAuthProtocol;

    static void get(std::optional<std::string> path, std::optional<KOZRequestParameters> parameters,
                    KOZRequestCompletion<DataType> completionHandler);
    static void put(std::optional<std::string> path, std::optional<KOZRequestParameters> parameters,
                    std::optional<KOZImageParameters> imageParameters,
                    KOZRequestCompletion<DataType> completionHandler);
    static void post(std::optional<std::string> path, std::optional<KOZRequestParameters> parameters,
                     std::optional<KOZImageParameters> imageParameters,
                     KOZRequestCompletion<DataType> completionHandler);
    static void delete_(std::optional<std::string> path, std::optional<KOZRequestParameters> parameters,
                        KOZRequestCompletion<DataType> completionHandler);
};

// Phone and e-mail verification; callers pass "/send_code", "/verify",
// "/send_email" (POST) or "/reset_email", "/reset_phone" (DELETE).
struct verifications : Postable<verifications>, Deletable<verifications> {
    static constexpr std::string_view path = "/verifications";
    using DataType = KOZAuthProtocol;

    static void post(std::optional<std::string> path, std::optional<KOZRequestParameters> parameters,
                     std::optional<KOZImageParameters> imageParameters,
                     KOZRequestCompletion<DataType> completionHandler);
    static void delete_(std::optional<std::string> path, std::optional<KOZRequestParameters> parameters,
                        KOZRequestCompletion<DataType> completionHandler);
};

// Login (POST, by e-mail or with a social account's token) and logout
// (DELETE).
struct session : Gettable<session>, Puttable<session>, Postable<session>, Deletable<session> {
    static constexpr std::string_view path = "/users/session";
    using DataType = KOZAuthProtocol;

    static void get(std::optional<std::string> path, std::optional<KOZRequestParameters> parameters,
                    KOZRequestCompletion<DataType> completionHandler);
    static void put(std::optional<std::string> path, std::optional<KOZRequestParameters> parameters,
                    std::optional<KOZImageParameters> imageParameters,
                    KOZRequestCompletion<DataType> completionHandler);
    static void post(std::optional<std::string> path, std::optional<KOZRequestParameters> parameters,
                     std::optional<KOZImageParameters> imageParameters,
                     KOZRequestCompletion<DataType> completionHandler);
    static void delete_(std::optional<std::string> path, std::optional<KOZRequestParameters> parameters,
                        KOZRequestCompletion<DataType> completionHandler);
};

// The account itself: sign-up (POST), profile and password changes (PUT,
// the photo as the image part "profile_image"), "/wake" of a dormant
// account (PUT), withdrawal (DELETE), the reset mail and linked social
// accounts.
struct users : Gettable<users>, Puttable<users>, Postable<users>, Deletable<users> {
    static constexpr std::string_view path = "/users";
    using DataType = KOZAuthProtocol;

    // The sub-path of the password-reset mail (POST).
    static constexpr std::string_view FORGOT_PASSWORD = "/forgot-password";

    static void get(std::optional<std::string> path, std::optional<KOZRequestParameters> parameters,
                    KOZRequestCompletion<DataType> completionHandler);
    static void put(std::optional<std::string> path, std::optional<KOZRequestParameters> parameters,
                    std::optional<KOZImageParameters> imageParameters,
                    KOZRequestCompletion<DataType> completionHandler);
    static void post(std::optional<std::string> path, std::optional<KOZRequestParameters> parameters,
                     std::optional<KOZImageParameters> imageParameters,
                     KOZRequestCompletion<DataType> completionHandler);
    static void delete_(std::optional<std::string> path, std::optional<KOZRequestParameters> parameters,
                        KOZRequestCompletion<DataType> completionHandler);

    // POST /users/sync-sns/<provider> with "access_token" = token only:
    // links the social account to the signed-in user.
    static void connectSNS(SNSProvider provider, std::string token, KOZRequestCompletion<DataType> completionHandler);
    // DELETE /users/sync-sns/<provider>, no parameters: unlinks it.
    static void disconnectSNS(SNSProvider provider, KOZRequestCompletion<DataType> completionHandler);
};

// The report of a launch made with a stored client token (PUT).
struct Launch : Puttable<Launch> {
    static constexpr std::string_view path = "/launch";
    using DataType = KOZAuthProtocol;

    static void put(std::optional<std::string> path, std::optional<KOZRequestParameters> parameters,
                    std::optional<KOZImageParameters> imageParameters,
                    KOZRequestCompletion<DataType> completionHandler);
};

}  // namespace KOZRequest
