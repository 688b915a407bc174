#include "platform/sdk/FBSDKLoginManager.h"

#include "platform/foundation/RunLoop.h"

namespace {

struct State {
    FBSDKLoginManager::Answer answer{FBSDKLoginManagerLoginResult{false, FBSDKAccessToken{"facebook-token"}}, {}};
    std::vector<FBSDKLoginManager::LoginRecord> logins;
    int logOuts = 0;
    std::map<std::string, FBSDKGraphRequest::Answer> graphAnswers;
    std::vector<FBSDKGraphRequest> started;
};

State& state() {
    static State s;
    return s;
}

}  // namespace

void FBSDKLoginManager::logIn(const std::vector<std::string>& permissions,
                              const std::shared_ptr<UIViewController>& fromViewController, Handler handler) {
    state().logins.push_back({permissions, fromViewController});
    DispatchQueue::main().async([answer = state().answer, handler = std::move(handler)] {
        if (handler) handler(answer.result, answer.error);
    });
}

void FBSDKLoginManager::logOut() { ++state().logOuts; }

void FBSDKLoginManager::setAnswerForTesting(Answer answer) { state().answer = std::move(answer); }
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
