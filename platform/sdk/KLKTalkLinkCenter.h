#pragma once

#include "platform/sdk/KLKFeedTemplate.h"
#include "platform/sdk/SDKError.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

// The KakaoTalk link service stand-in: sends a feed message to KakaoTalk's
// share screen. Nothing leaves the process; every send is recorded with the
// application key in force, and answered as the test scripted it.
//
// sendDefault always answers later on the main queue, never inside the call,
// and calls exactly one of its two callbacks (either may be empty). The
// answer is the scripted one (setAnswerForTesting), by default a success
// without warnings or arguments; it stays in force for every later send
// until changed or reset.
//
// The application key is read from the environment (KOZ_KAKAO_APP_KEY) at
// first use; empty when unset. Main thread only.
class KLKTalkLinkCenter {
public:
    using Dictionary = std::map<std::string, std::string>;
    using SuccessHandler =
        std::function<void(const std::optional<Dictionary>& warningMsg, const std::optional<Dictionary>& argumentMsg)>;
    using FailureHandler = std::function<void(const SDKError& error)>;

    static KLKTalkLinkCenter& sharedCenter();

    void sendDefault(const KLKFeedTemplate& templateObject, SuccessHandler success, FailureHandler failure);

    const std::string& appKey() const;

    // --- harness
    struct Success {
        std::optional<Dictionary> warningMsg;
        std::optional<Dictionary> argumentMsg;
    };
    using Answer = std::variant<Success, SDKError>;
    struct Sent {
        KLKFeedTemplate templateObject;
        std::string appKey;
    };
    void setAnswerForTesting(Answer answer) { answer_ = std::move(answer); }
    const std::vector<Sent>& sentLinks() const { return sent_; }
    void resetForTesting();

private:
    KLKTalkLinkCenter() = default;
    Answer answer_ = Success{};
    std::vector<Sent> sent_;
};
