/*
 * Exercises the UIView helpers: class-name identifiers, background colour by palette name and
 * alpha, layer shadows and corner masks, lookups through the view tree, and the wish and shake
 * animations. Colour name and shadow checks are table-driven: a row holds the input and the state
 * expected afterwards, and one body applies and compares. The animation tests run on a manual
 * clock and read the records UIView keeps of its animations, which are shared between tests and so
 * reset around each one.
 */
#include "traveler/extensions/ui/UIViewExtensions.h"

#include "platform/foundation/runtime/RunLoop.h"
#include "platform/ui/animation/CAAnimation.h"
#include "platform/ui/drawing/CALayer.h"
#include "platform/ui/drawing/CAShapeLayer.h"
#include "platform/ui/controls/UITextField.h"
#include "platform/ui/controllers/UIViewController.h"
#include "platform/ui/views/UIWindow.h"
#include "tests/support/CaseTable.h"
#include "tests/support/TestSupport.h"
#include "traveler/extensions/foundation/KOZLog.h"

#include <gtest/gtest.h>

#include <numbers>

// Declared in the global namespace while KOZOfferRowView sits in features, so the identifier test
// covers a name with and without a qualifier to strip.
class KOZLandmarkCollectionViewCell : public UIView {};

namespace features {
class KOZOfferRowView : public UIView {};
}  // namespace features

namespace {

TEST(ViewIdentifierTest, IsTheClassNameWithoutNamespaces) {
    EXPECT_EQ(ext::identifier<KOZLandmarkCollectionViewCell>(), "KOZLandmarkCollectionViewCell");
    EXPECT_EQ(ext::identifier<features::KOZOfferRowView>(), "KOZOfferRowView");
    EXPECT_EQ(ext::identifier<UIView>(), "UIView");
}

// --- background styling attributes

struct ColorNameCase {
    const char* label;
    std::optional<UIColor> before;
    std::string_view written;
    std::optional<UIColor> after;
    std::string readBack;
};

// Writing a name replaces the background whatever it was: "Gray100" over white ends with no
// background and reads back as an empty string, since names are matched with their case. "clear"
// is a real colour with alpha 0 and differs from having none.
const ColorNameCase kColorNameCases[] = {
    {"knownName", std::nullopt, "gray100", UIColor::fromHex(0xE9ECEF), "gray100"},
    {"replacesBackground", UIColor::white(), "blue500", UIColor::fromHex(0x2B96ED), "blue500"},
    {"clearIsNotBlack", std::nullopt, "clear", UIColor(0, 0, 0, 0), "clear"},
    {"capitalisedClears", UIColor::white(), "Gray100", std::nullopt, ""},
    {"emptyClears", ColorName::gray100.color(), "", std::nullopt, ""},
    {"unknownClears", ColorName::gray100.color(), "purple", std::nullopt, ""},
};

class ViewColorNameTest : public CaseTest<ColorNameCase> {};

CASE_TEST(ViewColorNameTest, WritesTheBackgroundAndReadsItsName) {
    const auto& c = GetParam();
    UIView view;
    view.setBackgroundColor(c.before);
    ext::setKOZColorName(view, c.written);
    EXPECT_EQ(view.backgroundColor(), c.after);
    EXPECT_EQ(ext::KOZColorName(view), c.readBack);
}

INSTANTIATE_CASES(Palette, ViewColorNameTest, kColorNameCases,
                  [](const auto& info) { return std::string(info.param.label); });

TEST(ViewColorAlphaTest, ReadsAndWritesTheBackgroundAlpha) {
    UIView view;
    view.setBackgroundColor(UIColor::white());
    ext::setKOZColorAlpha(view, 0.4);
    EXPECT_EQ(view.backgroundColor(), UIColor::withWhite(1, 0.4));
    EXPECT_DOUBLE_EQ(ext::KOZColorAlpha(view), 0.4);

    // The palette name with an alpha: an interface file's name then alpha.
    ext::setKOZColorName(view, "gray800");
    ext::setKOZColorAlpha(view, 0.5);
    EXPECT_EQ(view.backgroundColor(), ColorName::gray800.color().withAlphaComponent(0.5));
    EXPECT_EQ(ext::KOZColorName(view), "") << "a translucent palette colour is no palette entry";

    UIView bare;
    // With no background the alpha reads as 1.0, and writing 0.3 is dropped rather than creating a
    // colour.
    EXPECT_EQ(ext::KOZColorAlpha(bare), 1.0);
    ext::setKOZColorAlpha(bare, 0.3);
    EXPECT_FALSE(bare.backgroundColor().has_value());
    EXPECT_EQ(ext::KOZColorName(bare), "");
}

TEST(ViewColorNameLogTest, ReadingWritesTheDevelopersColourLines) {
    UIView view;
    ext::setKOZColorName(view, "gray100");
    {
        ScopedKOZLogCapture capture;
        EXPECT_EQ(ext::KOZColorName(view), "gray100");
        const auto& lines = capture.lines();
        // 1 + 15 + 1 = 17: the walk stops at the matching entry, so moving gray100 within the
        // palette or adding an entry before it changes this count.
        ASSERT_EQ(lines.size(), 17u) << "background, the 15 entries up to gray100, the key";
        EXPECT_NE(lines.front().find("backgroundColor = r233.0 g236.0 b239.0 a255.0"), std::string::npos)
            << lines.front();
        EXPECT_NE(lines[1].find("color = r245.0 g251.0 b255.0 a255.0"), std::string::npos) << lines[1];
        EXPECT_NE(lines.back().find("key: gray100"), std::string::npos) << lines.back();
    }
    UIView bare;
    ScopedKOZLogCapture capture;
    EXPECT_EQ(ext::KOZColorName(bare), "");
    // Adding or removing a palette entry changes this count too. No background line is written
    // when the view has none, as the loop below checks.
    ASSERT_EQ(capture.lines().size(), 65u) << "every entry is walked, none matches";
    for (const auto& line : capture.lines()) EXPECT_EQ(line.find("backgroundColor"), std::string::npos);
}

// --- shadows and corners

struct ShadowCase {
    const char* label;
    std::function<void(UIView&)> apply;
    UIColor color;
    float opacity;
    CGSize offset;
    CGFloat radius;
    CGFloat rasterizationScale;
};

// Overloads are chosen by argument type: a bool selects the variant with opacity 0.5 and offset
// {-1, 1}, and a CGSize in third place rather than a float selects another. Passing false as the
// scale ends in a rasterization scale of 1; the other rows expect 2.
const ShadowCase kShadowCases[] = {
    {"defaults", [](UIView& v) { ext::dropShadow(v); }, ColorName::black.color(), 1, {0, 0}, 1, 2},
    {"explicit", [](UIView& v) { ext::dropShadow(v, UIColor::red(), 0.3F, 4.0F, CGSize{1, 2}); }, UIColor::red(),
     0.3F, {1, 2}, 4, 2},
    {"scaleOff", [](UIView& v) { ext::dropShadow(v, false); }, ColorName::black.color(), 0.5F, {-1, 1}, 1, 1},
    {"scaleOn", [](UIView& v) { ext::dropShadow(v, true); }, ColorName::black.color(), 0.5F, {-1, 1}, 1, 2},
    {"offSetVariant",
     [](UIView& v) { ext::dropShadow(v, ColorName::gray500.color(), 0.5F, CGSize{0, 3}); },
     ColorName::gray500.color(), 0.5F, {0, 3}, 1, 2},
    {"offSetVariantUnscaled",
     [](UIView& v) { ext::dropShadow(v, ColorName::gray500.color(), 0.2F, CGSize{0, 1}, 6, false); },
     ColorName::gray500.color(), 0.2F, {0, 1}, 6, 1},
};

class DropShadowTest : public CaseTest<ShadowCase> {};

CASE_TEST(DropShadowTest, SetsTheLayerShadow) {
    const auto& c = GetParam();
    // The origin is off zero so that frame and bounds differ; a shadow path built from the frame
    // would start at {10, 20} and fail.
    UIView view(CGRect{{10, 20}, {100, 50}});
    // Starts as true so that the check below proves the helper turns clipping off; a layer that
    // clips to its bounds would cut away its own shadow.
    view.layer().masksToBounds = true;
    c.apply(view);
    const CALayer& layer = view.layer();
    EXPECT_FALSE(layer.masksToBounds);
    EXPECT_EQ(layer.shadowColor, c.color);
    EXPECT_FLOAT_EQ(layer.shadowOpacity, c.opacity);
    EXPECT_EQ(layer.shadowOffset, c.offset);
    EXPECT_EQ(layer.shadowRadius, c.radius);
    EXPECT_EQ(layer.shadowPath, UIBezierPath::rect({{0, 0}, {100, 50}})) << "the bounds, not the frame";
    EXPECT_TRUE(layer.shouldRasterize);
    EXPECT_EQ(layer.rasterizationScale, c.rasterizationScale);
}

INSTANTIATE_CASES(Variants, DropShadowTest, kShadowCases,
                  [](const auto& info) { return std::string(info.param.label); });

TEST(RoundCornersTest, MasksOnlyTheChosenCornersAndReplacesTheMask) {
    UIView view(CGRect{{0, 0}, {120, 80}});
    // The first call leaves a mask with all four corners at 4; after the second, the mask has just
    // the top two at 8, so nothing of the first remains.
    ext::roundCorners(view.layer(), UIRectCorner::allCorners, 4, view.bounds());
    ext::roundCorners(view.layer(), UIRectCorner::topLeft | UIRectCorner::topRight, 8, view.bounds());
    auto mask = std::dynamic_pointer_cast<CAShapeLayer>(view.layer().mask);
    ASSERT_TRUE(mask);
    ASSERT_TRUE(mask->path);
    EXPECT_EQ(mask->path->roundedCorners(), UIRectCorner::topLeft | UIRectCorner::topRight);
    EXPECT_EQ(mask->path->cornerRadii(), (CGSize{8, 8}));
    EXPECT_EQ(mask->path->bounds(), view.bounds());
}

// --- tree lookups

TEST(ViewTreeTest, FirstResponderIsFoundDepthFirst) {
    auto root = std::make_shared<UIView>();
    auto first = std::make_shared<UIView>();
    auto second = std::make_shared<UIView>();
    auto field = std::make_shared<UITextField>();
    root->addSubview(first);
    root->addSubview(second);
    second->addSubview(field);
    EXPECT_EQ(ext::firstResponder(*root), nullptr);
    ASSERT_TRUE(field->becomeFirstResponder());
    EXPECT_EQ(ext::firstResponder(*root), field);
    EXPECT_EQ(ext::firstResponder(*first), nullptr);
    EXPECT_EQ(ext::firstResponder(*field), field) << "the view itself when it is first responder";
    field->resignFirstResponder();
}

TEST(ViewTreeTest, ParentViewControllerWalksTheResponderChain) {
    auto controller = std::make_shared<UIViewController>();
    auto inner = std::make_shared<UIView>();
    auto deeper = std::make_shared<UIView>();
    controller->view()->addSubview(inner);
    inner->addSubview(deeper);
    EXPECT_EQ(ext::parentViewController(*deeper), controller);
    EXPECT_EQ(ext::parentViewController(*controller->view()), controller);
    UIView loose;
    EXPECT_EQ(ext::parentViewController(loose), nullptr);
}

// --- animations on the injectable clock

class ViewAnimationTest : public ::testing::Test {
protected:
    void SetUp() override { UIView::resetAnimationRecords(); }
    void TearDown() override { UIView::resetAnimationRecords(); }
    ScopedManualClock clock_;
};

TEST_F(ViewAnimationTest, WishPulseGrowsThenReturnsToIdentity) {
    auto heart = std::make_shared<UIView>(CGRect{{0, 0}, {24, 24}});
    ext::wishAction(*heart);
    // The grown transform is readable straight after the call; the clock decides when the
    // completion runs, not when the value changes.
    EXPECT_EQ(heart->transform(), CGAffineTransform::makeScale(1.3, 1.3));
    ASSERT_TRUE(UIView::lastAnimation());
    EXPECT_DOUBLE_EQ(UIView::lastAnimation()->duration, 0.13);

    // At 0.13 the grow ends and its completion starts the return, which is why the last record now
    // lasts 0.6 and the count is 2.
    RunLoop::main().advance(0.13);
    EXPECT_TRUE(heart->transform().isIdentity());
    EXPECT_DOUBLE_EQ(UIView::lastAnimation()->duration, 0.6);
    EXPECT_EQ(UIView::animationCount(), 2);
}

TEST_F(ViewAnimationTest, WishPulseEndsAtIdentityAfterQuickRepeatsAndCutShortHalves) {
    auto heart = std::make_shared<UIView>(CGRect{{0, 0}, {24, 24}});
    // Makes the first grow report that it did not finish; its return has to run all the same. The
    // taps come at 0, 0.05 and 0.10, inside the 0.13 of the first grow, and 3 grows plus 3 returns
    // make 6.
    UIView::reportNextAnimationsUnfinished(1);
    for (int tap = 0; tap < 3; ++tap) {
        ext::wishAction(*heart);
        RunLoop::main().advance(0.05);
    }
    RunLoop::main().advance(1.0);
    EXPECT_TRUE(heart->transform().isIdentity());
    EXPECT_EQ(UIView::animationCount(), 6) << "every grow is followed by its return";
}

TEST_F(ViewAnimationTest, WishPulseOnAViewGoneBeforeItsReturnDoesNothing) {
    auto heart = std::make_shared<UIView>();
    ext::wishAction(*heart);
    // The pending completion must not keep the view alive: one that held it would start the return
    // and make the count 2. With the heart gone, the grow remains the single record.
    heart.reset();
    RunLoop::main().advance(1.0);
    EXPECT_EQ(UIView::animationCount(), 1);
}

TEST_F(ViewAnimationTest, ShakeRecordsItsGroupAndLeavesNothingBehind) {
    UIView view(CGRect{{0, 0}, {50, 50}});
    ext::shake(view, 0.5);
    auto group = std::dynamic_pointer_cast<CAAnimationGroup>(view.layer().animation("shakeIt"));
    ASSERT_TRUE(group);
    EXPECT_DOUBLE_EQ(group->duration, 0.5);
    ASSERT_EQ(group->animations.size(), 2u);
    auto translation = std::dynamic_pointer_cast<CAKeyframeAnimation>(group->animations[0]);
    auto rotation = std::dynamic_pointer_cast<CAKeyframeAnimation>(group->animations[1]);
    ASSERT_TRUE(translation && rotation);
    EXPECT_EQ(translation->keyPath, "transform.translation.x");
    EXPECT_EQ(translation->timingFunction, "linear");
    EXPECT_EQ(rotation->keyPath, "transform.rotation.z");
    EXPECT_EQ(rotation->timingFunction, "");
    // The shake dies down from 5 to 0. The same numbers serve as points for the translation and as
    // degrees for the rotation, so −5 becomes −5 × π / 180, about −0.087 radians.
    const CGFloat steps[] = {-5, 5, -5, 5, -3, 3, -2, 2, 0};
    ASSERT_EQ(translation->values.size(), 9u);
    ASSERT_EQ(rotation->values.size(), 9u);
    for (std::size_t i = 0; i < 9; ++i) {
        EXPECT_EQ(std::get<CGFloat>(translation->values[i]), steps[i]) << i;
        EXPECT_DOUBLE_EQ(std::get<CGFloat>(rotation->values[i]), steps[i] * std::numbers::pi / 180.0) << i;
    }
    EXPECT_EQ(view.frame(), (CGRect{{0, 0}, {50, 50}})) << "the shake never moves the view itself";

    RunLoop::main().advance(0.49);
    EXPECT_TRUE(view.layer().animation("shakeIt"));
    RunLoop::main().advance(0.01);
    EXPECT_FALSE(view.layer().animation("shakeIt"));
}

TEST_F(ViewAnimationTest, ANewShakeReplacesTheRunningOneAndOutlivesItsEnd) {
    UIView view;
    ext::shake(view, 0.5);
    RunLoop::main().advance(0.3);
    ext::shake(view, 0.5);
    auto second = view.layer().animation("shakeIt");
    // The first shake would end at 0.5 and the second, started at 0.3, ends at 0.8. At 0.6 the
    // animation must still be the second one, so the earlier end may not remove whatever sits
    // under the shared key.
    RunLoop::main().advance(0.3);  // the first shake's end passes
    EXPECT_EQ(view.layer().animation("shakeIt"), second);
    EXPECT_EQ(view.layer().animationKeys().size(), 1u);
    RunLoop::main().advance(0.2);
    EXPECT_FALSE(view.layer().animation("shakeIt"));
}

}  // namespace
