/*
 * Checks colours, fonts, transforms, images and three small controls, mainly by building a value
 * and comparing what it reports. Font names and image assets are registered globally and outlast
 * the objects made from them, so those tests use a fresh name or clear the assets at the end. The
 * controls are driven both by setters, as code would, and by simulate calls that stand for the
 * user.
 */
#include "platform/ui/drawing/CGAffineTransform.h"
#include "platform/ui/controls/UIActivityIndicatorView.h"
#include "platform/ui/drawing/UIColor.h"
#include "platform/ui/text/UIFont.h"
#include "platform/ui/images/UIImage.h"
#include "platform/ui/controls/UIPageControl.h"
#include "platform/ui/controls/UISwitch.h"
#include "tests/platform/ui/GeometryPrinters.h"

#include <gtest/gtest.h>

#include <numbers>
#include <string>
#include <unordered_set>

namespace {

TEST(UIColorTest, EqualityIsExactAndKeepsTheKind) {
    EXPECT_EQ(UIColor::lightGray(), UIColor::withWhite(2.0 / 3.0));
    EXPECT_NE(UIColor::white(), UIColor(1, 1, 1, 1));  // grey level vs RGB
    EXPECT_EQ(UIColor::white().rgba(), UIColor(1, 1, 1, 1).rgba());
    EXPECT_EQ(UIColor::white().numberOfComponents(), 2u);
    EXPECT_EQ(UIColor::fromHex(0xE9ECEF).numberOfComponents(), 4u);
    // Changing the alpha must keep a grey colour grey; turned into RGB, it would no longer equal
    // withWhite(0, 0.5).
    const UIColor half = UIColor::black().withAlphaComponent(0.5);
    EXPECT_EQ(half, UIColor::withWhite(0, 0.5));
    EXPECT_EQ(half.alpha(), 0.5);
    EXPECT_EQ(UIColor::darkText(), UIColor::black());
    std::unordered_set<UIColor> set{UIColor::red(), UIColor(1, 0, 0, 1), UIColor::clear()};
    // Red and (1, 0, 0, 1) collapse into one entry, which needs equal colours to have equal
    // hashes.
    EXPECT_EQ(set.size(), 2u);
}

TEST(UIFontTest, SystemWeightsNamedFontsAndLineHeight) {
    const UIFont semibold = UIFont::systemFont(15, UIFont::Weight::semibold);
    EXPECT_EQ(semibold.fontName(), ".SFUI-Semibold");
    EXPECT_EQ(semibold.withSize(20).pointSize(), 20);
    EXPECT_EQ(semibold.withSize(20).fontName(), ".SFUI-Semibold");
    EXPECT_EQ(UIFont::systemFont(13).lineHeight(), 16);  // ceil(15.6)
    // 15 × 1.2 is already whole, so rounding up must not add a point.
    EXPECT_EQ(UIFont::systemFont(15).lineHeight(), 18);
    // Registered names stay for the process: each run names a face of its own.
    static int runs = 0;
    const std::string face = "NanumSquareB-" + std::to_string(++runs);
    EXPECT_FALSE(UIFont::named(face, 14));
    UIFont::registerFontName(face);
    ASSERT_TRUE(UIFont::named(face, 14));
    EXPECT_EQ(UIFont::named(face, 14)->fontName(), face);
}

TEST(CGAffineTransformTest, ConcatenationOrderAndInverse) {
    // The point (1, 1) moves to (11, 1) and is then scaled to (22, 3).
    const auto t = CGAffineTransform::makeScale(2, 3).translatedBy(10, 0);  // translate first, then scale
    EXPECT_EQ(t.apply(CGPoint{1, 1}), (CGPoint{22, 3}));
    // The other order: (1, 1) is scaled to (2, 3) first, then moved to (12, 3).
    const auto u = CGAffineTransform::makeScale(2, 3).concatenating(CGAffineTransform::makeTranslation(10, 0));
    EXPECT_EQ(u.apply(CGPoint{1, 1}), (CGPoint{12, 3}));
    const CGPoint back = t.inverted().apply(t.apply(CGPoint{5, -7}));
    EXPECT_NEAR(back.x, 5, 1e-12);
    EXPECT_NEAR(back.y, -7, 1e-12);
    // The cosine of the rounded π / 2 is tiny but not zero, hence the tolerance.
    const auto r = CGAffineTransform::makeRotation(std::numbers::pi / 2).apply(CGPoint{1, 0});
    EXPECT_NEAR(r.x, 0, 1e-12);
    EXPECT_NEAR(r.y, 1, 1e-12);
    // A zero scale has determinant 0 and no inverse; inverted() then returns the transform
    // unchanged.
    const auto singular = CGAffineTransform::makeScale(0, 1);
    EXPECT_EQ(singular.inverted(), singular);
}

TEST(UIImageTest, NamedAssetsAndRenderingModes) {
    UIImage::registerAsset("ic_heart", {24, 22}, 3);
    EXPECT_EQ(UIImage::named("ic_missing"), nullptr);
    auto heart = UIImage::named("ic_heart");
    ASSERT_TRUE(heart);
    EXPECT_EQ(heart->size(), (CGSize{24, 22}));
    EXPECT_EQ(heart->scale(), 3);
    // Gives a changed image and leaves the original's mode alone, so holders of heart see no
    // difference.
    auto tinted = heart->withRenderingMode(UIImage::RenderingMode::alwaysTemplate);
    EXPECT_EQ(tinted->renderingMode(), UIImage::RenderingMode::alwaysTemplate);
    EXPECT_EQ(heart->renderingMode(), UIImage::RenderingMode::automatic);
    EXPECT_EQ(tinted->name(), "ic_heart");
    UIImage::removeAllAssets();
    EXPECT_EQ(UIImage::named("ic_heart"), nullptr);
}

TEST(SmallControls, SwitchPageControlAndSpinnerBehaveAsTheAppReliesOn) {
    auto toggle = std::make_shared<UISwitch>();
    int changes = 0;
    toggle->addTarget([&](UIControl&) { ++changes; }, UIControlEvents::valueChanged);
    toggle->setOn(true, true);  // code: no event
    EXPECT_EQ(changes, 0);
    // A user's toggle flips the switch back off and, unlike setOn, sends valueChanged.
    EXPECT_TRUE(toggle->simulateToggle());
    EXPECT_FALSE(toggle->isOn());
    EXPECT_EQ(changes, 1);

    auto pages = std::make_shared<UIPageControl>();
    pages->hidesForSinglePage = true;
    pages->setNumberOfPages(1);
    EXPECT_FALSE(pages->isShowingIndicators());
    pages->setNumberOfPages(5);
    // Page numbers start at 0, so 9 clamps to 4, the last of five; shrinking to three pages pulls
    // it down to 2.
    pages->setCurrentPage(9);
    EXPECT_EQ(pages->currentPage(), 4);
    pages->setNumberOfPages(3);
    EXPECT_EQ(pages->currentPage(), 2);
    // With three pages the indices end at 2, so a tap on 3 is refused.
    EXPECT_FALSE(pages->simulateTap(3));
    EXPECT_TRUE(pages->isShowingIndicators());

    auto spinner = std::make_shared<UIActivityIndicatorView>();
    EXPECT_TRUE(spinner->isHidden());
    spinner->startAnimating();
    EXPECT_FALSE(spinner->isHidden());
    EXPECT_TRUE(spinner->isAnimating());
    // Hiding depends on both the flag and the animation: a stopped spinner stays visible while the
    // flag is off, and setting the flag later hides it at once.
    spinner->setHidesWhenStopped(false);
    spinner->stopAnimating();
    EXPECT_FALSE(spinner->isHidden());
    spinner->setHidesWhenStopped(true);
    EXPECT_TRUE(spinner->isHidden());
}

}  // namespace
