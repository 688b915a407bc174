#include "platform/sdk/FBSDKShareDialog.h"

#include "platform/foundation/runtime/RunLoop.h"
#include "platform/ui/controllers/UIViewController.h"
#include "tests/support/CaseTable.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class TracingDelegate : public FBSDKSharingDelegate {
public:
    void didCompleteWithResults(FBSDKShareDialog&, const std::map<std::string, std::string>&) override {
        trace += "success;";
    }
    void didFailWithError(FBSDKShareDialog&, const SDKError& error) override {
        trace += "failure " + std::to_string(error.code) + ";";
    }
    void sharerDidCancel(FBSDKShareDialog&) override { trace += "cancel;"; }
    std::string trace;
};

struct AnswerCase {
    std::string name;
    FBSDKShareDialog::Answer answer;
    std::string expected;
};

const AnswerCase kAnswerCases[] = {
    {"Success", FBSDKShareDialog::Outcome::success, "success;"},
    {"Cancel", FBSDKShareDialog::Outcome::cancel, "cancel;"},
    {"Failure", SDKError{"com.facebook.sdk.share", 2, "failed"}, "failure 2;"},
};

class FBSDKShareDialogAnswer : public CaseTest<AnswerCase> {
protected:
    void SetUp() override { FBSDKShareDialog::resetForTesting(); }
    void TearDown() override {
        RunLoop::main().drain();
        FBSDKShareDialog::resetForTesting();
    }
    ScopedManualClock clock;
};

CASE_TEST(FBSDKShareDialogAnswer, RecordsTheShowAndTellsTheDelegateLater) {
    FBSDKShareDialog::setAnswerForTesting(GetParam().answer);
    auto screen = std::make_shared<UIViewController>();
    auto delegate = std::make_shared<TracingDelegate>();
    const FBSDKShareLinkContent content{URL::fromString("https://www.example.com/p/1"), FBSDKHashtag{"#코주나"}};

    FBSDKShareDialog::showFromViewController(screen, content, delegate);
    EXPECT_EQ(delegate->trace, "") << "never answers inside the call";
    RunLoop::main().drain();
    EXPECT_EQ(delegate->trace, GetParam().expected);

    const auto& shown = FBSDKShareDialog::shownDialogs();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].content, content);
    EXPECT_EQ(shown[0].fromViewController.lock(), screen);
}

INSTANTIATE_CASES(FBSDKShareDialog, FBSDKShareDialogAnswer, kAnswerCases,
                  [](const auto& info) { return info.param.name; });

TEST(FBSDKShareDialogTest, ReleasedDelegateIsNotCalled) {
    ScopedManualClock clock;
    FBSDKShareDialog::resetForTesting();
    auto delegate = std::make_shared<TracingDelegate>();
    FBSDKShareDialog::showFromViewController(nullptr, {}, delegate);
    delegate.reset();
    RunLoop::main().drain();
    EXPECT_EQ(FBSDKShareDialog::shownDialogs().size(), 1u);
    FBSDKShareDialog::resetForTesting();
}

}  // namespace
