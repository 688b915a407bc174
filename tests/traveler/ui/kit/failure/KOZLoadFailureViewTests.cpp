#include "traveler/ui/kit/failure/KOZLoadFailureView.h"

#include "platform/ui/app/UIApplication.h"
#include "platform/foundation/runtime/NotificationCenter.h"
#include "platform/ui/views/UILabel.h"
#include "platform/ui/views/UIScrollView.h"
#include "platform/ui/views/UIWindow.h"
#include "tests/support/CaseTable.h"
#include "tests/support/FeatureScreens.h"
#include "tests/support/ScreenWindow.h"
#include "tests/support/TestSupport.h"
#include "platform/foundation/runtime/RunLoop.h"
#include "traveler/ui/kit/KOZToast.h"
#include "traveler/config/vocabulary/NotificationName.h"
#include "traveler/request/core/KOZErrorData.h"
#include "traveler/request/core/KOZSession.h"
#include "traveler/ui/kit/empty/KOZNoDataEmptyView.h"

#include "KOZNetworkManager/KOZNetworkModel.h"

#include <gtest/gtest.h>

#include <functional>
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

// The server's words stand whole at every phone width: the label takes as
// many lines as they need (two for a refusal's two lines, more for a long
// sentence at 320), laid out again when the width changes.
struct WrappedWords {
    const char* name;
    const char* message;
    int leastLines;
};

const WrappedWords kWrappedWords[] = {
    {"TwoLinesOfTheServer", "일시적인 오류로 요청을 처리하지 못했습니다.\n잠시 후 다시 시도해 주세요.", 2},
    {"OneLongSentence",
     "일시적인 오류로 요청을 처리하지 못했습니다. 잠시 후 다시 시도해 주세요. 문제가 계속되면 고객센터로 문의해 주세요.", 2},
};

class LoadFailureWrapTest : public CaseTest<WrappedWords> {};

CASE_TEST(LoadFailureWrapTest, TheWordsStandWholeAtEveryWidth) {
    const auto& row = GetParam();
    auto host = std::make_shared<UIView>(CGRect{0, 0, 414, 600});
    auto failure = KOZLoadFailureView::make("search.loadFailure");
    failure->attach(host, [] {});
    failure->show(KOZErrorData(400, std::string(row.message), 1));
    auto label = failure->messageLabel.lock();
    EXPECT_EQ(label->numberOfLines(), 0);
    EXPECT_EQ(label->lineBreakMode(), NSLineBreakMode::byWordWrapping);
    UILabel oneLine;
    oneLine.setFont(label->font());
    oneLine.setText(std::string("가"));
    const CGFloat lineHeight = oneLine.sizeThatFits({1000, 1000}).height;
    for (const CGFloat width : {414.0, 375.0, 320.0}) {
        SCOPED_TRACE(width);
        host->setFrame({0, 0, width, 600});
        host->layoutIfNeeded();
        failure->layoutIfNeeded();
        const CGRect words = label->frame();
        EXPECT_EQ(words.width(), width - 48);
        EXPECT_GE(words.height(), row.leastLines * lineHeight - 0.5) << "every line of the words shows";
        EXPECT_GE(words.height(), label->sizeThatFits({words.width(), 10000}).height - 0.5) << "none cut off";
        EXPECT_FALSE(label->isTruncated(words.width()));
    }
}

INSTANTIATE_CASES(Wrapped, LoadFailureWrapTest, kWrappedWords,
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

// Where the words stand on a screen of the window's size: the screen's
// root, with the bars' room `bars` at its top and bottom, holds the host
// `build` makes (given the root), and a keyboard of `keyboard` points may
// be up. The words are centred up and down between `top` and the screen's
// bottom less `fromBottom`, wherever a list holding them was scrolled.
struct Placement {
    const char* name;
    UIEdgeInsets bars;
    std::function<std::shared_ptr<UIView>(UIView& root)> build;
    CGFloat keyboard;
    CGFloat top;
    CGFloat fromBottom;
    // How far the list is scrolled from its rest once the words are placed.
    CGFloat scrolled = 0;
};

// A list filling the root, under its bars, at rest at its top.
std::shared_ptr<UIView> fillingList(UIView& root) {
    auto list = std::make_shared<UIScrollView>(root.bounds());
    list->setContentSize({root.bounds().size.width, 200});
    root.addSubview(list);
    list->setContentOffset({0, -list->adjustedContentInset().top});
    return list;
}

// A list below a cover of 388 points its content inset keeps, 40 points
// kept at its end, laid out under no bar (the accommodation home's).
std::shared_ptr<UIView> listBelowACover(UIView& root) {
    auto list = std::make_shared<UIScrollView>(root.bounds());
    list->contentInsetAdjustmentBehavior = UIScrollViewContentInsetAdjustmentBehavior::never;
    list->setContentSize({root.bounds().size.width, 0});
    list->setContentInset({388, 0, 40, 0});
    list->setContentOffset({0, -388});
    root.addSubview(list);
    return list;
}

// A pager's page beside the one it shows, a screen to the right.
std::shared_ptr<UIView> pageBeside(UIView& root) {
    auto page = std::make_shared<UIView>(root.bounds().offsetBy(root.bounds().size.width, 0));
    root.addSubview(page);
    return page;
}

const Placement kPlacements[] = {
    {"AListUnderANavigationBarAndTabs", {64, 0, 49, 0}, fillingList, 0, 64, 49},
    {"AListScrolledFromItsRest", {64, 0, 49, 0}, fillingList, 0, 64, 49, 120},
    {"AListBelowACover", {}, listBelowACover, 0, 388, 40},
    {"TheScreenAboveTheKeyboard", {64, 0, 0, 0}, [](UIView& root) { return root.sharedView(); }, 216, 64, 216},
    {"APageBesideTheOneShown", {64, 0, 49, 0}, pageBeside, 0, 64, 49},
};

class LoadFailurePlacementTest : public ::testing::Test, public WithCase<Placement> {
protected:
    void SetUp() override { resetFeatureScreensForTesting(); }
    void TearDown() override { resetFeatureScreensForTesting(); }
};

// The words stand centred in the part of the screen a user sees, clear of
// the bars, the keyboard and a list's insets, at every width; a list
// scrolled carries them as it carries its rows.
CASE_TEST(LoadFailurePlacementTest, CentresTheWordsWhereTheUserSeesThem) {
    const auto& row = GetParam();
    const CGFloat keyboard = row.keyboard;
    KOZToast::keyboardHeight() = [keyboard]() -> std::optional<CGFloat> { return keyboard; };
    const CGRect screen = UIWindow::screenBounds();
    auto window = std::make_shared<UIWindow>(screen);
    window->setHidden(false);
    auto root = std::make_shared<UIView>(screen);
    window->addSubview(root);
    root->setBarInsets(row.bars);
    auto host = row.build(*root);
    auto failure = KOZLoadFailureView::make("list.loadFailure");
    failure->attach(host, [] {});
    failure->show(KOZErrorData::from(KOZError::timedOut()));
    window->layoutIfNeeded();
    auto label = failure->messageLabel.lock();
    if (auto* list = dynamic_cast<UIScrollView*>(host.get()); list && row.scrolled != 0) {
        const CGRect before = label->frame();
        list->setContentOffset({0, list->contentOffset().y + row.scrolled});
        failure->setNeedsLayout();
        window->layoutIfNeeded();
        EXPECT_EQ(label->frame(), before) << "the words move with the list, as its rows do";
    }
    const CGRect words = label->convert(label->bounds(), static_cast<const UIView*>(nullptr));
    const CGFloat bottom = screen.size.height - row.fromBottom;
    EXPECT_GT(words.size.height, 0);
    EXPECT_NEAR(words.midY() + row.scrolled, (row.top + bottom) / 2, 0.5);
    // Across the host, inside its side margins, wherever a pager holds it.
    const CGRect across = host->convert(host->bounds(), static_cast<const UIView*>(nullptr));
    EXPECT_NEAR(words.minX(), across.minX() + 24, 0.5);
    EXPECT_NEAR(words.maxX(), across.maxX() - 24, 0.5);
}

INSTANTIATE_CASES(Placements, LoadFailurePlacementTest, kPlacements,
                  [](const auto& info) { return std::string(info.param.name); });

class LoadFailureKeyboardTest : public ::testing::Test {
protected:
    void SetUp() override { resetFeatureScreensForTesting(); }
    void TearDown() override {
        UIApplication::shared().resetForTesting();
        resetFeatureScreensForTesting();
    }
};

// A keyboard that comes after the words were placed moves them above it,
// and they come back down once it goes.
TEST_F(LoadFailureKeyboardTest, TheWordsMoveAboveAKeyboardThatComesAndBackWhenItGoes) {
    CGFloat keyboard = 0;
    KOZToast::keyboardHeight() = [&keyboard]() -> std::optional<CGFloat> { return keyboard; };
    const CGRect screen = UIWindow::screenBounds();
    auto window = std::make_shared<UIWindow>(screen);
    window->setHidden(false);
    auto root = std::make_shared<UIView>(screen);
    window->addSubview(root);
    root->setBarInsets({64, 0, 0, 0});
    auto failure = KOZLoadFailureView::make("screen.loadFailure");
    failure->attach(root, [] {});
    failure->show(KOZErrorData::from(KOZError::timedOut()));
    window->layoutIfNeeded();
    const auto middle = [&] {
        window->layoutIfNeeded();
        const auto label = failure->messageLabel.lock();
        return label->convert(label->bounds(), static_cast<const UIView*>(nullptr)).midY();
    };
    EXPECT_NEAR(middle(), (64 + screen.size.height) / 2, 0.5);
    keyboard = 216;
    UIApplication::shared().simulateKeyboardShow({0, screen.size.height - 216, screen.size.width, 216});
    EXPECT_NEAR(middle(), (64 + screen.size.height - 216) / 2, 0.5);
    keyboard = 0;
    UIApplication::shared().simulateKeyboardHide();
    EXPECT_NEAR(middle(), (64 + screen.size.height) / 2, 0.5);
}

// Outside a window nothing shows: the words are centred over the view.
TEST(LoadFailurePlacementOutsideAWindowTest, CentresTheWordsOverTheView) {
    auto host = std::make_shared<UIView>(CGRect{0, 0, 320, 480});
    auto failure = KOZLoadFailureView::make("list.loadFailure");
    failure->attach(host, [] {});
    failure->show(KOZErrorData::from(KOZError::timedOut()));
    failure->layoutIfNeeded();
    const CGRect words = failure->messageLabel.lock()->frame();
    EXPECT_NEAR(words.midY(), 240, 0.5);
    EXPECT_EQ(words.minX(), 24);
}

// A failure said before the screen's view loads stands once the view loads,
// in front of what its host already holds.
// A load's answer dropped as another account's, which signed out since it
// went out, is no failure of the account signed in now: nothing is said and
// the load is asked at once, for that account, whether it shows or not.
TEST(LoadFailureViewTest, AnAnswerOfAnAccountThatSignedOutSaysNothingAndAsksAtOnce) {
    auto host = std::make_shared<UIView>(CGRect{0, 0, 320, 480});
    auto failure = KOZLoadFailureView::make("list.loadFailure");
    int asked = 0;
    failure->attach(host, [&asked] { ++asked; });
    failure->show(KOZSession::accountChanged());
    EXPECT_FALSE(failure->isShowing());
    EXPECT_EQ(asked, 1);
    for (const bool nothingShown : {true, false}) {
        failure->update(KOZSession::accountChanged(), nothingShown);
        EXPECT_FALSE(failure->isShowing());
    }
    EXPECT_EQ(asked, 3);
    EXPECT_FALSE(failure->retry()) << "nothing failed to ask again when the screen comes back";
}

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

// The heal's tests run in a key window, on a clock that moves only when told.
class LoadFailureHealTest : public ::testing::Test {
protected:
    void SetUp() override {
        window.show(nullptr);
        host = std::make_shared<UIView>(CGRect{0, 0, 320, 480});
        window->addSubview(host);
    }
    void TearDown() override {
        window.close();
        UIApplication::shared().resetForTesting();
    }

    ScopedManualClock clock;
    ScreenWindow window;
    std::shared_ptr<UIView> host;
};

// The network answering again asks every attached failure view in the
// window that failed, once: not one that is hidden, not one whose screen has
// not loaded yet, and not twice for two events while its request is on its
// way; failed again after its try, it asks again once its wait is over.
TEST_F(LoadFailureHealTest, TheNetworkAnsweringAgainAsksEveryShowingFailureOnce) {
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
    EXPECT_EQ(shownAsked, 1) << "failed again after its try, it waits before the next";
    RunLoop::main().advance(KOZLoadHeal::kFirstWait);
    EXPECT_EQ(shownAsked, 2) << "failed again, the heal that came asks it once its wait is over";

    // A reload that lets its screen go is safe, and a view let go is not asked.
    auto held = KOZLoadFailureView::make("held.loadFailure");
    std::weak_ptr<KOZLoadFailureView> gone = held;
    held->attach(host, [&held, this] {
        held->removeFromSuperview();
        held.reset();
        (void)host;
    });
    held->show(timedOut);
    KOZLoadFailureView::askAgainEveryShowing();
    EXPECT_TRUE(gone.expired());
    KOZLoadFailureView::askAgainEveryShowing();
}

// A load whose failure shows no words, under what an earlier load brought,
// is a failed load all the same: the heal asks it, and so does the screen
// coming back; a load that ended asks nothing.
TEST_F(LoadFailureHealTest, AFailureUnderShownContentHealsAndAsksWhenTheScreenComesBack) {
    int asked = 0;
    auto failure = KOZLoadFailureView::make("list.loadFailure");
    failure->attach(host, [&asked] { ++asked; });
    const std::optional<KOZErrorData> timedOut = KOZErrorData::from(KOZError::timedOut());
    failure->update(timedOut, false);
    EXPECT_FALSE(failure->isShowing()) << "no words over the content shown";
    KOZLoadFailureView::askAgainEveryShowing();
    EXPECT_EQ(asked, 1);

    failure->update(timedOut, false);
    EXPECT_TRUE(failure->retry()) << "coming back asks a failed load, whatever its wait";
    EXPECT_EQ(asked, 2);
    EXPECT_FALSE(failure->retry()) << "not twice while it is on its way";
    failure->update(std::nullopt, false);
    KOZLoadFailureView::askAgainEveryShowing();
    RunLoop::main().advance(KOZLoadHeal::kLongestWait);
    EXPECT_FALSE(failure->retry());
    EXPECT_EQ(asked, 2) << "a load that answered leaves the heal";
}

// A placeholder that says a failed load with a retry button of its own
// joins the same heal: shown in the window, it asks once per failure said;
// hidden, or showing an empty list's kind, it asks nothing.
TEST_F(LoadFailureHealTest, APlaceholderSayingAFailedLoadAsksAgainOnceWhenTheNetworkAnswers) {
    auto placeholder = KOZNoDataEmptyView::make(CGRect{0, 0, 320, 480});
    host->addSubview(placeholder);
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
    RunLoop::main().advance(KOZLoadHeal::kFirstWait);
    EXPECT_EQ(asked, 2) << "a failure said again asks again";

    placeholder->updateView(KOZNoDataEmptyView::ViewType::offerlistNoData, -1.0f, [&asked] { ++asked; });
    KOZLoadFailureView::askAgainEveryShowing();
    RunLoop::main().advance(KOZLoadHeal::kLongestWait);
    EXPECT_EQ(asked, 2) << "an empty list is no failure";
}

// A placeholder whose button asks another question than the heal: the heal
// and the screen shown again run the heal's, the button its own, and the
// next updateView forgets the heal's.
TEST_F(LoadFailureHealTest, APlaceholdersHealHandlerAnswersTheHealWhileTheButtonKeepsItsOwn) {
    auto placeholder = KOZNoDataEmptyView::make(CGRect{0, 0, 320, 480});
    host->addSubview(placeholder);
    int tapped = 0;
    int healed = 0;
    placeholder->updateView(KOZNoDataEmptyView::ViewType::networkError, -1.0f, [&tapped] { ++tapped; });
    placeholder->healHandler = [&healed] { ++healed; };
    NotificationCenter::defaultCenter().post(ext::NotificationName::networkAnswersAgain);
    EXPECT_EQ(healed, 1);
    EXPECT_EQ(tapped, 0);
    placeholder->fAction();
    EXPECT_EQ(tapped, 1);
    EXPECT_EQ(healed, 1);

    placeholder->updateView(KOZNoDataEmptyView::ViewType::apiRequestError, -1.0f, [&tapped] { ++tapped; });
    placeholder->healHandler = [&healed] { ++healed; };
    EXPECT_TRUE(placeholder->retry());
    EXPECT_EQ(healed, 2);
    EXPECT_EQ(tapped, 1);

    placeholder->updateView(KOZNoDataEmptyView::ViewType::apiRequestError, -1.0f, [&tapped] { ++tapped; });
    EXPECT_FALSE(placeholder->healHandler);
    EXPECT_TRUE(placeholder->retry());
    EXPECT_EQ(tapped, 2) << "without a heal's handler the heal runs the button's";
}

}  // namespace

}  // namespace load_failure_view_tests
