/*
 * Drives the video screen's web view by hand and checks the progress bar that follows it. The
 * tests first run both set-up steps, then feed page start, progress and finish events into the web
 * view and read the bar through the player. The clock is manual, and the last test keeps the web
 * view longer than its screen to check that late progress events do no harm.
 */
#include "traveler/features/screens/KOZYoutubePlayViewController.h"

#include "tests/support/ScreenTest.h"
#include "tests/support/TestSupport.h"

#include "platform/foundation/runtime/RunLoop.h"
#include "platform/ui/app/UIApplication.h"
#include "platform/ui/controls/UIProgressView.h"
#include "platform/ui/views/UIWindow.h"
#include "platform/ui/web/URLRequest.h"
#include "platform/ui/web/WKUserContentController.h"
#include "platform/ui/web/WKWebView.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace {

// The player on screen with both set-ups run, on a manual clock.
class VideoPlayerTest : public ScreenTest {
protected:
    VideoPlayerTest() : ScreenTest(ManualTime{}) {}
    void SetUp() override {
        ScreenTest::SetUp();
        // The animation records are static, so clearing them keeps lastAnimation() from returning
        // one left by an earlier test.
        UIView::resetAnimationRecords();
        window.show(player);
    }
    void TearDown() override {
        player.reset();
        ScreenTest::TearDown();
    }
    // Unlike SetUp(), which the test framework runs, this is called by the tests, so they can
    // prepare state such as the URL cache first.
    void setUp() {
        player->setupProgressView();
        player->setupWKWebView();
    }
    std::string bar() const {
        std::ostringstream out;
        out << player->progressView->progress() << " alpha " << player->progressView->alpha();
        return out.str();
    }

    std::shared_ptr<KOZYoutubePlayViewController> player = std::make_shared<KOZYoutubePlayViewController>();
};

TEST_F(VideoPlayerTest, LoadsTheWatchPageInAWebViewFillingTheScreen) {
    // Without a stored response the later count of 0 would hold even if nothing had emptied the
    // cache.
    URLCache::shared().storeCachedResponse(*URL::fromString("https://example.com/"), "old");
    setUp();
    auto web = player->wkWebView;
    ASSERT_TRUE(web);
    EXPECT_EQ(player->view()->subviews().front(), web) << "behind everything else";
    EXPECT_EQ(web->frame(), player->view()->bounds());
    EXPECT_TRUE(web->configuration().allowsInlineMediaPlayback);
    EXPECT_EQ(URLCache::shared().count(), 0u);
    ASSERT_EQ(web->loads().size(), 1u);
    ASSERT_TRUE(web->loads().front().request);
    EXPECT_EQ(web->loads().front().request->url.absoluteString(), "https://www.youtube.com/watch?v=kozunaVideo");
    EXPECT_EQ(player->progressView->frame(), (CGRect{0, 0, 375, 2}));
    EXPECT_EQ(bar(), "0 alpha 1");
}

TEST_F(VideoPlayerTest, TheBarFollowsThePageAndFadesOverOneSecondWhenItIsLoaded) {
    setUp();
    auto web = player->wkWebView;
    ASSERT_TRUE(web->pageStart());
    EXPECT_EQ(bar(), "0.1 alpha 1");
    web->pageProgress(0.5);
    EXPECT_EQ(bar(), "0.5 alpha 1");
    ASSERT_TRUE(web->pageFinish());
    // Alpha reads its final value as soon as the fade begins, so the one-second length is checked
    // on the animation record instead.
    EXPECT_EQ(bar(), "1 alpha 0");
    EXPECT_EQ(UIView::lastAnimation()->duration, 1.0);

    web->reload();
    ASSERT_TRUE(web->pageStart());
    EXPECT_EQ(bar(), "0.1 alpha 1") << "a later load shows the bar again at once";
}

TEST_F(VideoPlayerTest, OtherKeyPathsChangeNothing) {
    setUp();
    // The value 0.7 would show in the bar if the key path were ignored.
    player->observeValue("title", 0.7);
    EXPECT_EQ(bar(), "0 alpha 1");
}

TEST_F(VideoPlayerTest, ReleasingItBeforeOrAfterTheSetUpLeavesTheWebViewSafe) {
    auto unset = std::make_shared<KOZYoutubePlayViewController>();
    // This player is destroyed with neither set-up step run, so its clean-up has to cope with a
    // web view that was never made.
    unset.reset();

    setUp();
    // This pointer keeps the web view alive after the player is gone, so it can still send
    // progress.
    auto web = player->wkWebView;
    window.close();
    player.reset();
    ASSERT_TRUE(web->pageStart()) << "progress after the screen is gone reaches no one";
    web->pageProgress(0.4);
    EXPECT_EQ(web->estimatedProgress(), 0.4);
}

}  // namespace
