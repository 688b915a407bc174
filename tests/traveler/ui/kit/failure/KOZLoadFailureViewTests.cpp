#include "traveler/ui/kit/failure/KOZLoadFailureView.h"

#include "platform/ui/views/UILabel.h"
#include "tests/support/CaseTable.h"
#include "traveler/request/core/KOZErrorData.h"

#include "KOZNetworkManager/KOZNetworkModel.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

// A namespace of its own: the program compiles its sources in unity batches.
namespace load_failure_view_tests {

namespace {

struct FailureWords {
    const char* name;
    KOZErrorData error;
    const char* said;
};

// The framework's failures in the request layer's words; a refusal in the
// server's; one that says nothing in the standard sentence.
const FailureWords kFailureWords[] = {
    {"timedOut", KOZErrorData::from(KOZError::timedOut()), "요청시간이 오래되어 실패하였습니다."},
    {"notReachable", KOZErrorData::from(KOZError::notReachable()), "네트워크가 원활하지 않습니다."},
    {"refused", KOZErrorData(400, std::string("잠시 후 다시 시도해 주세요."), 1), "잠시 후 다시 시도해 주세요."},
    {"blank", KOZErrorData(500, std::string("  ")), "서버요청에 실패하였습니다."},
    {"none", KOZErrorData(500, std::nullopt), "서버요청에 실패하였습니다."},
};

class LoadFailureWordsTest : public CaseTest<FailureWords> {};

CASE_TEST(LoadFailureWordsTest, SaysTheFailureInTheRequestLayersWords) {
    const auto& row = GetParam();
    EXPECT_EQ(KOZLoadFailureView::text(row.error), row.said);
    auto host = std::make_shared<UIView>(CGRect{0, 0, 320, 480});
    auto failure = KOZLoadFailureView::install(host, "list.loadFailure");
    failure->show(row.error);
    EXPECT_EQ(failure->messageLabel.lock()->text(), std::optional<std::string>(row.said));
}

INSTANTIATE_CASES(Words, LoadFailureWordsTest, kFailureWords,
                  [](const auto& info) { return std::string(info.param.name); });

// Installed hidden over its host, letting touches through; a retry asks
// once, and only while a failure shows; an update shows a failure only
// while nothing loaded stands.
TEST(LoadFailureViewTest, ShowsOverItsHostAndAsksAgainOnlyWhileAFailureShows) {
    auto host = std::make_shared<UIView>(CGRect{0, 0, 320, 480});
    host->addSubview(std::make_shared<UIView>(CGRect{0, 0, 320, 40}));
    auto failure = KOZLoadFailureView::install(host, "list.loadFailure");
    EXPECT_EQ(failure->superview(), host);
    EXPECT_EQ(failure->accessibilityIdentifier(), "list.loadFailure");
    EXPECT_FALSE(failure->isShowing());
    EXPECT_FALSE(failure->isUserInteractionEnabled()) << "a pull or a row under it still takes the finger";
    int asked = 0;
    const auto reload = [&asked] { ++asked; };
    EXPECT_FALSE(failure->retry(reload));
    EXPECT_EQ(asked, 0) << "a screen that loaded asks nothing when shown again";

    host->addSubview(std::make_shared<UIView>(CGRect{0, 0, 320, 40}));
    failure->show(KOZErrorData::from(KOZError::timedOut()));
    EXPECT_TRUE(failure->isShowing());
    EXPECT_EQ(host->subviews().back(), failure) << "in front of what the host gained since";
    EXPECT_TRUE(failure->retry(reload));
    EXPECT_EQ(asked, 1);
    EXPECT_FALSE(failure->isShowing());
    EXPECT_FALSE(failure->retry(reload));
    EXPECT_EQ(asked, 1) << "one failure, one request again";

    const std::optional<KOZErrorData> timedOut = KOZErrorData::from(KOZError::timedOut());
    failure->update(timedOut, false);
    EXPECT_FALSE(failure->isShowing()) << "what an earlier load brought stays over a failed one";
    failure->update(timedOut, true);
    EXPECT_TRUE(failure->isShowing());
    failure->update(std::nullopt, true);
    EXPECT_FALSE(failure->isShowing());
}

}  // namespace

}  // namespace load_failure_view_tests
