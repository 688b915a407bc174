#include "platform/sdk/KLKTalkLinkCenter.h"

#include "platform/foundation/runtime/RunLoop.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class KLKTalkLinkCenterTest : public ::testing::Test {
protected:
    void SetUp() override { KLKTalkLinkCenter::sharedCenter().resetForTesting(); }
    void TearDown() override {
        RunLoop::main().drain();
        KLKTalkLinkCenter::sharedCenter().resetForTesting();
    }

    // Sends a one-button feed and gives what the callbacks saw, as a trace.
    std::string sendAndTrace() {
        KLKFeedTemplate feed;
        feed.content.title = "코주나";
        feed.buttons.push_back({"웹으로 보기", {URL::fromString("https://www.example.com")}});
        auto trace = std::make_shared<std::string>();
        KLKTalkLinkCenter::sharedCenter().sendDefault(
            feed,
            [trace](const auto& warnings, const auto& arguments) {
                *trace += "success(" + std::to_string(warnings ? warnings->size() : 0) + "," +
                          std::to_string(arguments ? arguments->size() : 0) + ")";
            },
            [trace](const SDKError& error) { *trace += "failure(" + error.localizedDescription + ")"; });
        EXPECT_EQ(*trace, "") << "never answers inside the call";
        RunLoop::main().drain();
        return *trace;
    }

    ScopedManualClock clock;
};

TEST_F(KLKTalkLinkCenterTest, RecordsTheTemplateAndSucceedsByDefault) {
    EXPECT_EQ(sendAndTrace(), "success(0,0)");
    const auto& sent = KLKTalkLinkCenter::sharedCenter().sentLinks();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].templateObject.content.title, "코주나");
    ASSERT_EQ(sent[0].templateObject.buttons.size(), 1u);
    EXPECT_EQ(sent[0].templateObject.buttons[0].link.mobileWebURL->absoluteString(), "https://www.example.com");
}

TEST_F(KLKTalkLinkCenterTest, ScriptedAnswersReachExactlyOneCallback) {
    KLKTalkLinkCenter::sharedCenter().setAnswerForTesting(
        KLKTalkLinkCenter::Success{KLKTalkLinkCenter::Dictionary{{"w", "1"}}, std::nullopt});
    EXPECT_EQ(sendAndTrace(), "success(1,0)");
    KLKTalkLinkCenter::sharedCenter().setAnswerForTesting(SDKError{"KakaoLink", 2, "카카오톡 미설치"});
    EXPECT_EQ(sendAndTrace(), "failure(카카오톡 미설치)");
    EXPECT_EQ(sendAndTrace(), "failure(카카오톡 미설치)") << "the script stays until changed";
}

TEST_F(KLKTalkLinkCenterTest, EmptyCallbacksAreAllowed) {
    KLKTalkLinkCenter::sharedCenter().sendDefault({}, nullptr, nullptr);
    RunLoop::main().drain();
    EXPECT_EQ(KLKTalkLinkCenter::sharedCenter().sentLinks().size(), 1u);
}

}  // namespace
