#include "platform/sdk/FBSDKLoginManager.h"

#include "platform/foundation/runtime/RunLoop.h"

#include <cstdlib>

namespace {

struct State {
    std::optional<FBSDKLoginManager::Answer> scripted;
    std::vector<FBSDKLoginManager::LoginRecord> logins;
    int logOuts = 0;
    std::map<std::string, FBSDKGraphRequest::Answer> graphAnswers;
    std::vector<FBSDKGraphRequest> started;
};

State& state() {
    static State s;
    return s;
}

FBSDKLoginManager::Answer unscriptedAnswer() {
    const char* appID = std::getenv("KOZ_FACEBOOK_APP_ID");
    if (appID && *appID) return {FBSDKLoginManagerLoginResult{false, FBSDKAccessToken{"facebook-token"}}, {}};
    return {std::nullopt, SDKError{"com.facebook.sdk.login", 1, "Facebook application id is missing."}};
}

}  // namespace

void FBSDKLoginManager::logIn(const std::vector<std::string>& permissions,
                              const std::shared_ptr<UIViewController>& fromViewController, Handler handler) {
    state().logins.push_back({permissions, fromViewController});
    DispatchQueue::main().async([answer = state().scripted.value_or(unscriptedAnswer()), handler = std::move(handler)] {
        if (handler) handler(answer.result, answer.error);
    });
}

void FBSDKLoginManager::logOut() { ++state().logOuts; }

void FBSDKLoginManager::setAnswerForTesting(Answer answer) { state().scripted = std::move(answer); }
const std::vector<FBSDKLoginManager::LoginRecord>& FBSDKLoginManager::loginsForTesting() { return state().logins; }
int FBSDKLoginManager::logOutsForTesting() { return state().logOuts; }
void FBSDKLoginManager::resetForTesting() { state() = State{}; }

FBSDKGraphRequest::FBSDKGraphRequest(std::string graphPath, std::map<std::string, std::string> parameters,
                                     std::optional<std::string> tokenString, std::optional<std::string> version,
                                     std::string httpMethod)
    : graphPath_(std::move(graphPath)),
      parameters_(std::move(parameters)),
      tokenString_(std::move(tokenString)),
      version_(std::move(version)),
      httpMethod_(std::move(httpMethod)) {}

FBSDKGraphRequest::FBSDKGraphRequest(std::string graphPath, std::map<std::string, std::string> parameters,
                                     std::string httpMethod)
    : FBSDKGraphRequest(std::move(graphPath), std::move(parameters), std::nullopt, std::nullopt,
                        std::move(httpMethod)) {}

void FBSDKGraphRequest::start(Handler handler) const {
    state().started.push_back(*this);
    Answer answer;
    auto found = state().graphAnswers.find(httpMethod_ + " " + graphPath_);
    if (found != state().graphAnswers.end()) answer = found->second;
    DispatchQueue::main().async([answer, handler = std::move(handler)] {
        if (handler) handler(nullptr, answer.result, answer.error);
    });
}

void FBSDKGraphRequest::setAnswerForTesting(const std::string& methodAndPath, Answer answer) {
    state().graphAnswers[methodAndPath] = std::move(answer);
}
const std::vector<FBSDKGraphRequest>& FBSDKGraphRequest::startedForTesting() { return state().started; }
void FBSDKGraphRequest::resetForTesting() {
    state().graphAnswers.clear();
    state().started.clear();
}
