#include "traveler/ui/kit/splash/SplashRevealView.h"

#include "platform/foundation/runtime/RunLoop.h"
#include "platform/ui/app/UIApplication.h"
#include "platform/ui/images/UIImage.h"
#include "platform/ui/views/UIImageView.h"
#include "platform/ui/views/UIWindow.h"
#include "tests/support/ImageBytes.h"
#include "tests/support/TestSupport.h"
#include "traveler/config/settings/KOZKeys.h"

#include <gtest/gtest.h>

namespace {

// The shared overlay over a key window with a screen below it, on a manual
// clock, with the built-in picture registered and a fresh data folder.
class SplashRevealTest : public ::testing::Test {
protected:
    void SetUp() override {
        UIApplication::shared().resetForTesting();
        UIView::resetAnimationRecords();
        UIImage::registerAsset("splash", CGSize{375, 667});
        below->setFrame(window->bounds());
        window->addSubview(below);
        window->makeKeyAndVisible();
    }
    void TearDown() override {
        SplashRevealView::finish();
        RunLoop::main().advance(1);
        UIImage::removeAllAssets();
        UIApplication::shared().resetForTesting();
    }
    static std::shared_ptr<SplashRevealView> overlay() { return SplashRevealView::sharedInstance(); }
    // The backgrounds the shared overlay has laid so far in this process.
    static std::size_t backgrounds() { return overlay()->subviews().size(); }

    ScopedManualClock clock;
    ScopedTempHome home;
    std::shared_ptr<UIWindow> window = std::make_shared<UIWindow>(UIWindow::screenBounds());
    std::shared_ptr<UIView> below = std::make_shared<UIView>();
};

TEST_F(SplashRevealTest, AStartCoversTheScreenWithThePictureAndLetsTouchesThrough) {
    SplashRevealView::splashViewWithBackgroundColor();
    ASSERT_TRUE(SplashRevealView::isVisible());
    EXPECT_EQ(overlay()->superview(), window);
    EXPECT_EQ(window->subviews().back(), overlay()) << "top-most";
    EXPECT_EQ(overlay()->frame(), CGRect{});
    auto background = overlay()->bgWithoutMask;
    EXPECT_EQ(background->superview(), overlay());
    EXPECT_EQ(background->frame(), UIWindow::screenBounds());
    EXPECT_EQ(background->backgroundColor(), UIColor::fromHex(0x2D3D51));
    EXPECT_EQ(overlay()->bgImageView->superview(), background);
    ASSERT_TRUE(overlay()->bgImageView->image());
    EXPECT_EQ(overlay()->bgImageView->image()->name(), "splash");
    EXPECT_EQ(overlay()->bgImageView->contentMode(), UIViewContentMode::scaleAspectFill);
    EXPECT_EQ(window->hitTest(CGPoint{180, 300}), below) << "the screen below keeps its taps";

    const std::size_t laid = backgrounds();
    SplashRevealView::splashViewWithBackgroundColor(UIColor::red());
    EXPECT_EQ(backgrounds(), laid) << "a start while shown changes nothing";
    EXPECT_EQ(overlay()->bgWithoutMask, background);
}

TEST_F(SplashRevealTest, AFinishFadesRemovesAndThenRunsItsCompletionOnce) {
    SplashRevealView::splashViewWithBackgroundColor();
    int completions = 0;
    SplashRevealView::finishWithCompletion([&] { ++completions; });
    EXPECT_FALSE(SplashRevealView::isVisible()) << "from the fade's first moment";
    EXPECT_FALSE(overlay()->vibrateAgain);
    SplashRevealView::finishWithCompletion([&] { completions += 10; });  // during the fade: ignored
    RunLoop::main().advance(SplashRevealView::fadeDuration - 0.01);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(overlay()->superview(), window);
    RunLoop::main().advance(0.02);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(overlay()->superview());

    SplashRevealView::finishWithCompletion([&] { ++completions; });  // nothing shown: not run
    RunLoop::main().advance(1);
    EXPECT_EQ(completions, 1);
}

TEST_F(SplashRevealTest, ACutShortFadeStillRemovesTheOverlayAndRunsTheCompletion) {
    SplashRevealView::splashViewWithBackgroundColor();
    UIView::reportNextAnimationsUnfinished(1);
    bool restored = false;
    SplashRevealView::finishWithCompletion([&] { restored = true; });
    RunLoop::main().advance(SplashRevealView::fadeDuration + 0.01);
    EXPECT_TRUE(restored);
    EXPECT_FALSE(overlay()->superview());
}

TEST_F(SplashRevealTest, AStartAfterAFinishLaysAFreshBackgroundAndMovesThePictureOntoIt) {
    SplashRevealView::splashViewWithBackgroundColor();
    auto first = overlay()->bgWithoutMask;
    const std::size_t before = backgrounds();
    SplashRevealView::finish();
    RunLoop::main().advance(1);
    SplashRevealView::splashViewWithBackgroundColor();
    EXPECT_TRUE(SplashRevealView::isVisible());
    EXPECT_EQ(overlay()->superview(), window);
    EXPECT_EQ(backgrounds(), before + 1);
    EXPECT_NE(overlay()->bgWithoutMask, first);
    EXPECT_EQ(overlay()->bgImageView->superview(), overlay()->bgWithoutMask);
    EXPECT_TRUE(first->subviews().empty());
}

TEST_F(SplashRevealTest, AShownOverlayWhoseWindowIsGoneIsShownAgainInTheKeyWindow) {
    auto other = std::make_shared<UIWindow>(UIWindow::screenBounds());
    other->makeKeyAndVisible();
    SplashRevealView::splashViewWithBackgroundColor();
    ASSERT_EQ(overlay()->superview(), other);
    UIApplication::shared().resetForTesting();
    other.reset();
    ASSERT_FALSE(overlay()->superview());
    window->makeKeyAndVisible();
    SplashRevealView::splashViewWithBackgroundColor();
    EXPECT_EQ(overlay()->superview(), window);
}

TEST_F(SplashRevealTest, CircleColourAndSizeAreKeptWithoutChangingTheScreen) {
    SplashRevealView::splashViewWithBackgroundColor(std::nullopt, UIColor::red(), CGSize{80, 80});
    EXPECT_EQ(overlay()->circleColor, UIColor::red());
    EXPECT_EQ(overlay()->circleSize, std::optional<CGSize>(CGSize{80, 80}));
    EXPECT_EQ(overlay()->bgWithoutMask->backgroundColor(), UIColor::fromHex(0x2D3D51));
    EXPECT_EQ(overlay()->bgWithoutMask->subviews(), std::vector<std::shared_ptr<UIView>>{overlay()->bgImageView});
}

struct PictureCase {
    const char* name;
    std::optional<Data> cached;
    bool showsCached;
};

class SplashPictureTest : public SplashRevealTest, public ::testing::WithParamInterface<PictureCase> {};

TEST_P(SplashPictureTest, TheCachedPictureReplacesTheBuiltInOneOnlyWhenItDecodes) {
    if (GetParam().cached) {
        KOZUserDefault::setValue(KOZKeys::splashImageData, Variant(*GetParam().cached));
    }
    SplashRevealView::splashViewWithBackgroundColor();
    auto shown = overlay()->bgImageView->image();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->name() != "splash", GetParam().showsCached);
    if (GetParam().showsCached) {
        EXPECT_EQ(shown->size(), (CGSize{750, 1334}));
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, SplashPictureTest,
                         ::testing::Values(PictureCase{"NothingCached", std::nullopt, false},
                                           PictureCase{"CachedPng", pngBytes(750, 1334), true},
                                           PictureCase{"Empty", Data{}, false},
                                           PictureCase{"Corrupt", Data{'n', 'o', 't'}, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
