#pragma once

#include "platform/foundation/values/Variant.h"
#include "platform/sdk/SDKError.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class UIViewController;

struct FBSDKAccessToken {
    std::optional<std::string> tokenString;
};

struct FBSDKLoginManagerLoginResult {
    bool isCancelled = false;
    std::optional<FBSDKAccessToken> token;
};

// The Facebook login stand-in. logIn answers later on the main queue, never
// inside the call, with the scripted answer; every login and log-out is
// recorded. Unscripted, it answers as the real service does for this build:
// a success with the token "facebook-token" when a Facebook application id is
// in force (the environment's KOZ_FACEBOOK_APP_ID, read at each login), and
// without one the failure the service gives an application it does not
// know, so no token is handed to a build whose links could never show.
// Nothing leaves the process. Main thread only.
class FBSDKLoginManager {
public:
    using Handler = std::function<void(const std::optional<FBSDKLoginManagerLoginResult>& result,
                                       const std::optional<SDKError>& error)>;

    void logIn(const std::vector<std::string>& permissions, const std::shared_ptr<UIViewController>& fromViewController,
               Handler handler);
    void logOut();

    // --- harness
    struct Answer {
        std::optional<FBSDKLoginManagerLoginResult> result;
        std::optional<SDKError> error;
    };
    struct LoginRecord {
        std::vector<std::string> permissions;
        std::weak_ptr<UIViewController> from;
    };
    static void setAnswerForTesting(Answer answer);
    static const std::vector<LoginRecord>& loginsForTesting();
    static int logOutsForTesting();
    static void resetForTesting();
};

// A Graph API request stand-in: start answers later on the main queue with
// the answer scripted for "METHOD path" (by default an empty result), and
// every started request is recorded.
class FBSDKGraphRequest {
public:
    using Handler = std::function<void(const void* connection, const Variant& result,
                                       const std::optional<SDKError>& error)>;

    FBSDKGraphRequest(std::string graphPath, std::map<std::string, std::string> parameters,
                      std::optional<std::string> tokenString, std::optional<std::string> version,
                      std::string httpMethod);
    FBSDKGraphRequest(std::string graphPath, std::map<std::string, std::string> parameters, std::string httpMethod);

    void start(Handler handler) const;

    const std::string& graphPath() const { return graphPath_; }
    const std::map<std::string, std::string>& parameters() const { return parameters_; }
    const std::optional<std::string>& tokenString() const { return tokenString_; }
    const std::string& httpMethod() const { return httpMethod_; }

    // --- harness
    struct Answer {
        Variant result;
        std::optional<SDKError> error;
    };
    static void setAnswerForTesting(const std::string& methodAndPath, Answer answer);
    static const std::vector<FBSDKGraphRequest>& startedForTesting();
    static void resetForTesting();

private:
    std::string graphPath_;
    std::map<std::string, std::string> parameters_;
    std::optional<std::string> tokenString_;
    std::optional<std::string> version_;
    std::string httpMethod_;
};
