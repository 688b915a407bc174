/*
 * Records each feed message with its key, then posts the prepared answer to the main queue.
 */
#include "platform/sdk/KLKTalkLinkCenter.h"

#include "platform/foundation/runtime/RunLoop.h"

#include <cstdlib>

KLKTalkLinkCenter& KLKTalkLinkCenter::sharedCenter() {
    static KLKTalkLinkCenter center;
    return center;
}

const std::string& KLKTalkLinkCenter::appKey() const {
    // Initialised once, so a later change of the environment has no effect, even after
    // resetForTesting().
    static const std::string key = [] {
        const char* value = std::getenv("KOZ_KAKAO_APP_KEY");
        return std::string(value ? value : "");
    }();
    return key;
}

void KLKTalkLinkCenter::sendDefault(const KLKFeedTemplate& templateObject, SuccessHandler success,
                                    FailureHandler failure) {
    sent_.push_back({templateObject, appKey()});
    // The real service answers after switching to KakaoTalk and back, so the
    // stand-in never answers inside the call either.
    DispatchQueue::main().async([answer = answer_, success = std::move(success), failure = std::move(failure)] {
        // The answer was copied when the message was sent, so changing or resetting it afterwards
        // does not alter one already queued.
        if (const auto* ok = std::get_if<Success>(&answer)) {
            if (success) success(ok->warningMsg, ok->argumentMsg);
        } else if (failure) {
            failure(std::get<SDKError>(answer));
        }
    });
}

void KLKTalkLinkCenter::resetForTesting() {
    answer_ = Success{};
    sent_.clear();
}
