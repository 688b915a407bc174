#include "traveler/ui/kit/failure/KOZLoadFailureView.h"

#include "platform/foundation/runtime/NotificationCenter.h"
#include "platform/ui/views/UILabel.h"
#include "tests/support/CaseTable.h"
#include "traveler/config/vocabulary/NotificationName.h"
#include "traveler/request/core/KOZErrorData.h"
#include "traveler/ui/kit/empty/KOZNoDataEmptyView.h"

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
    auto failure = KOZLoadFailureView::make("list.loadFailure");
    failure->show(row.error);
    EXPECT_EQ(failure->messageLabel.lock()->text(), std::optional<std::string>(row.said));
}

INSTANTIATE_CASES(Words, LoadFailureWordsTest, kFailureWords,
                  [](const auto& info) { return std::string(info.param.name); });

// Made hidden with its screen, attached over its host once the view loads,
// letting touches through; a retry asks once, and only while a failure
// shows; an update shows a failure only while nothing loaded stands.
TEST(LoadFailureViewTest, ShowsOverItsHostAndAsksAgainOnlyWhileAFailureShows) {
    auto host = std::make_shared<UIView>(CGRect{0, 0, 320, 480});
    host->addSubview(std::make_shared<UIView>(CGRect{0, 0, 320, 40}));
    auto failure = KOZLoadFailureView::make("list.loadFailure");
    int asked = 0;
    failure->attach(host, [&asked] { ++asked; });
    EXPECT_EQ(failure->superview(), host);
    EXPECT_EQ(failure->frame(), host->bounds());
    EXPECT_EQ(failure->accessibilityIdentifier(), "list.loadFailure");
    EXPECT_FALSE(failure->isShowing());
    EXPECT_FALSE(failure->isUserInteractionEnabled()) << "a pull or a row under it still takes the finger";
    EXPECT_FALSE(failure->retry());
    EXPECT_EQ(asked, 0) << "a screen that loaded asks nothing when shown again";

    host->addSubview(std::make_shared<UIView>(CGRect{0, 0, 320, 40}));
    failure->show(KOZErrorData::from(KOZError::timedOut()));
    EXPECT_TRUE(failure->isShowing());
    EXPECT_EQ(host->subviews().back(), failure) << "in front of what the host gained since";
    EXPECT_TRUE(failure->retry());
    EXPECT_EQ(asked, 1);
    EXPECT_FALSE(failure->isShowing());
    EXPECT_FALSE(failure->retry());
    EXPECT_EQ(asked, 1) << "one failure, one request again";

    const std::optional<KOZErrorData> timedOut = KOZErrorData::from(KOZError::timedOut());
    failure->update(timedOut, false);
    EXPECT_FALSE(failure->isShowing()) << "what an earlier load brought stays over a failed one";
    failure->update(timedOut, true);
    EXPECT_TRUE(failure->isShowing());
    failure->update(std::nullopt, true);
    EXPECT_FALSE(failure->isShowing());
}

// A failure said before the screen's view loads stands once the view loads,
// in front of what its host already holds.
TEST(LoadFailureViewTest, AFailureSaidBeforeTheViewLoadsStandsOnceAttached) {
    auto failure = KOZLoadFailureView::make("list.loadFailure");
    failure->show(KOZErrorData::from(KOZError::timedOut()));
    EXPECT_TRUE(failure->isShowing());
    EXPECT_EQ(failure->superview(), nullptr);
    auto host = std::make_shared<UIView>(CGRect{0, 0, 320, 480});
    host->addSubview(std::make_shared<UIView>(CGRect{0, 0, 320, 40}));
    failure->attach(host, [] {});
    EXPECT_TRUE(failure->isShowing());
    EXPECT_EQ(host->subviews().back(), failure);
    EXPECT_EQ(failure->messageLabel.lock()->text(), std::optional<std::string>("요청시간이 오래되어 실패하였습니다."));
}

// The network answering again asks every attached failure view that shows,
// once: not one that is hidden, not one whose screen has not loaded yet, and
// not twice for two events while its request is on its way.
TEST(LoadFailureViewTest, TheNetworkAnsweringAgainAsksEveryShowingFailureOnce) {
    auto host = std::make_shared<UIView>(CGRect{0, 0, 320, 480});
    int shownAsked = 0, hiddenAsked = 0;
    auto shown = KOZLoadFailureView::make("shown.loadFailure");
    shown->attach(host, [&shownAsked] { ++shownAsked; });
    auto hidden = KOZLoadFailureView::make("hidden.loadFailure");
    hidden->attach(host, [&hiddenAsked] { ++hiddenAsked; });
    auto unloaded = KOZLoadFailureView::make("unloaded.loadFailure");
    const KOZErrorData timedOut = KOZErrorData::from(KOZError::timedOut());
    shown->show(timedOut);
    unloaded->show(timedOut);

    NotificationCenter::defaultCenter().post(ext::NotificationName::networkAnswersAgain);
    EXPECT_EQ(shownAsked, 1);
    EXPECT_EQ(hiddenAsked, 0) << "a loaded screen asks nothing";
    EXPECT_FALSE(shown->isShowing());
    EXPECT_TRUE(unloaded->isShowing()) << "a screen not loaded asks when it is shown";

    NotificationCenter::defaultCenter().post(ext::NotificationName::networkAnswersAgain);
    EXPECT_EQ(shownAsked, 1) << "asked once while its answer is awaited";
    shown->show(timedOut);
    KOZLoadFailureView::askAgainEveryShowing();
    EXPECT_EQ(shownAsked, 2) << "failed again, it asks again at the next answer";

    // A reload that lets its screen go is safe, and a view let go is not asked.
    auto held = KOZLoadFailureView::make("held.loadFailure");
    std::weak_ptr<KOZLoadFailureView> gone = held;
    held->attach(host, [&held, &host] {
        held->removeFromSuperview();
        held.reset();
        (void)host;
    });
    held->show(timedOut);
    KOZLoadFailureView::askAgainEveryShowing();
    EXPECT_TRUE(gone.expired());
    KOZLoadFailureView::askAgainEveryShowing();
}

// A placeholder that says a failed load with a retry button of its own
// joins the same heal: shown, it asks once per failure said; hidden, or
// showing an empty list's kind, it asks nothing.
TEST(LoadFailureViewTest, APlaceholderSayingAFailedLoadAsksAgainOnceWhenTheNetworkAnswers) {
    auto placeholder = KOZNoDataEmptyView::make(CGRect{0, 0, 320, 480});
    int asked = 0;
    placeholder->updateView(KOZNoDataEmptyView::ViewType::apiRequestError, -1.0f, [&asked] { ++asked; });
    placeholder->setHidden(true);
    KOZLoadFailureView::askAgainEveryShowing();
    EXPECT_EQ(asked, 0) << "a hidden placeholder says nothing";

    placeholder->setHidden(false);
    NotificationCenter::defaultCenter().post(ext::NotificationName::networkAnswersAgain);
    EXPECT_EQ(asked, 1);
    KOZLoadFailureView::askAgainEveryShowing();
    EXPECT_EQ(asked, 1) << "asked once for the failure it said";

    placeholder->updateView(KOZNoDataEmptyView::ViewType::networkError, -1.0f, [&asked] { ++asked; });
    KOZLoadFailureView::askAgainEveryShowing();
    EXPECT_EQ(asked, 2) << "a failure said again asks again";

    placeholder->updateView(KOZNoDataEmptyView::ViewType::offerlistNoData, -1.0f, [&asked] { ++asked; });
    KOZLoadFailureView::askAgainEveryShowing();
    EXPECT_EQ(asked, 2) << "an empty list is no failure";
}

}  // namespace

}  // namespace load_failure_view_tests
