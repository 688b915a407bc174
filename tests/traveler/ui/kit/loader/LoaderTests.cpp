/*
 * Puts loaders on a small host view and checks the two pieces each one adds: an animated gradient
 * in the host's layer, and above the subviews a cutout view that masks it with holes. Host
 * supplies three subviews in different states of visibility, and the ext::ld_ lookups return the
 * pair the host currently remembers. Adding sets the subviews' alpha to 0 and removing sets it to
 * 1, so the tests read alpha on both sides of a removal.
 */
#include "traveler/ui/kit/loader/Loader.h"

#include "platform/ui/drawing/CAGradientLayer.h"
#include "platform/ui/drawing/CALayer.h"
#include "platform/ui/drawing/CGContext.h"
#include "traveler/extensions/ui/ColorName.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

struct Host {
    std::shared_ptr<UIView> view = std::make_shared<UIView>(CGRect{0, 0, 300, 100});
    std::shared_ptr<UIView> title = std::make_shared<UIView>(CGRect{10, 10, 120, 20});
    std::shared_ptr<UIView> hidden = std::make_shared<UIView>(CGRect{10, 40, 50, 20});
    // Starts at alpha 0.4 rather than 1, so a removal that ends at 1 shows a fixed value being
    // set, not the earlier alpha restored.
    std::shared_ptr<UIView> image = std::make_shared<UIView>(CGRect{200, 10, 80, 80});
    Host() {
        hidden->setHidden(true);
        image->setAlpha(0.4);
        for (const auto& part : {title, hidden, image}) view->addSubview(part);
    }
};

TEST(Loader, CoversTheHostWithAMaskHoledAtItsVisibleSubviewsOverAnAnimatedGradient) {
    Host host;
    Loader::addLoaderToViews({host.view});

    auto gradient = ext::ld_getGradient(*host.view);
    ASSERT_TRUE(gradient);
    EXPECT_EQ(host.view->layer().sublayers().front(), gradient) << "below every subview";
    EXPECT_EQ(gradient->frame(), (CGRect{0, 0, 300, 100}));
    EXPECT_EQ(gradient->colors,
              (std::vector<UIColor>{ColorName::gray60.color(), ColorName::gray80.color(), ColorName::gray100.color(),
                                    ColorName::gray80.color(), ColorName::gray60.color()}));
    // The axis runs from -0.83 to 1.17 in the layer's unit coordinates: 2.0 long, twice the
    // layer's width, beginning left of it.
    EXPECT_NEAR(gradient->startPoint.x, -0.83, 1e-12);
    EXPECT_NEAR(gradient->endPoint.x, 1.17, 1e-12);
    auto sweep = std::dynamic_pointer_cast<CABasicAnimation>(gradient->animation("locations"));
    ASSERT_TRUE(sweep);
    EXPECT_EQ(sweep->duration, 0.85);
    EXPECT_TRUE(std::isinf(sweep->repeatCount));
    EXPECT_FALSE(sweep->isRemovedOnCompletion);
    const auto& to = std::get<std::vector<double>>(sweep->toValue);
    EXPECT_NEAR(to[3], 1.07, 1e-12);

    auto cutout = ext::ld_getCutoutView(*host.view);
    ASSERT_TRUE(cutout);
    EXPECT_EQ(host.view->subviews().back(), cutout);
    for (const auto& part : {host.title, host.hidden, host.image}) EXPECT_EQ(part->alpha(), 0);
    EXPECT_EQ(host.view->constraints().size(), 4u) << "pinned on all four edges";

    // Drawing into a pushed context records the operations, so the holes can be read back as the
    // rectangles painted with the clear blend mode.
    CGContext context;
    UIGraphicsPushContext(context);
    cutout->draw(cutout->bounds());
    UIGraphicsPopContext();
    std::vector<CGRect> holes;
    for (const auto& op : context.operations()) {
        if (op.blendMode == CGBlendMode::clear) holes.push_back(op.rect);
    }
    EXPECT_EQ(holes, (std::vector<CGRect>{host.title->frame(), host.image->frame()})) << "no hole for a hidden view";
}

TEST(Loader, GradientFollowsTheHostAtTheMasksLayoutPass) {
    // The view starts with an empty frame, so the gradient has no size until the cutout's layout
    // pass copies the host's 120 by 60.
    auto view = std::make_shared<UIView>();
    Loader::addLoaderToViews({view});
    EXPECT_EQ(ext::ld_getGradient(*view)->frame().size, (CGSize{0, 0}));
    view->setFrame({0, 0, 120, 60});
    ext::ld_getCutoutView(*view)->layoutSubviews();
    EXPECT_EQ(ext::ld_getGradient(*view)->frame(), (CGRect{0, 0, 120, 60}));
}

TEST(Loader, RemovalTakesTheLastPairAndShowsEverySubview) {
    Host host;
    Loader::addLoaderToViews({host.view});
    auto firstCutout = ext::ld_getCutoutView(*host.view);
    Loader::addLoaderToViews({host.view});
    // The host has subviews too, yet the count is 2: this list holds the gradients alone.
    EXPECT_EQ(host.view->layer().sublayers().size(), 2u) << "adding twice stacks two gradients";
    Loader::removeLoaderFromViews({host.view});
    EXPECT_EQ(host.view->layer().sublayers().size(), 1u);
    EXPECT_EQ(firstCutout->superview(), host.view) << "only the remembered pair goes";
    for (const auto& part : {host.title, host.hidden, host.image}) EXPECT_EQ(part->alpha(), 1);
    // Alpha and the hidden flag are separate: removal raises the alpha and leaves the flag set.
    EXPECT_TRUE(host.hidden->isHidden());
}

TEST(Loader, RemovingFromAPlainViewOnlyShowsItsSubviews) {
    Host host;
    Loader::removeLoaderFromViews({host.view});
    // An empty list is accepted and changes nothing.
    Loader::removeLoaderFromViews({});
    EXPECT_EQ(host.image->alpha(), 1);
    EXPECT_EQ(host.view->subviews().size(), 3u);
}

}  // namespace
