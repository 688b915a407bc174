#include "platform/ui/drawing/CATransform3D.h"

#include "platform/ui/drawing/CALayer.h"
#include "platform/ui/views/UIView.h"

#include <gtest/gtest.h>

namespace {

TEST(CATransform3D, ScaleAndConcatApplyTheirOperandsInOrder) {
    const CATransform3D move = CATransform3DMakeTranslation(10, 0, 0);
    // Scale first, then move: the translation is not scaled.
    const CATransform3D scaleThenMove = CATransform3DConcat(CATransform3DMakeScale(2, 2, 1), move);
    EXPECT_EQ(scaleThenMove.m11, 2);
    EXPECT_EQ(scaleThenMove.m41, 10);
    // CATransform3DScale puts the scale before the transform it is given.
    EXPECT_EQ(CATransform3DScale(move, 2, 2, 1), scaleThenMove);
    // Move first, then scale: the translation is scaled too.
    EXPECT_EQ(CATransform3DConcat(move, CATransform3DMakeScale(2, 2, 1)).m41, 20);
    EXPECT_TRUE(CATransform3DIsIdentity(CATransform3DConcat(CATransform3DMakeScale(0.5, 0.5, 1),
                                                            CATransform3DMakeScale(2, 2, 1))));
}

TEST(CATransform3D, AffineRoundTripAndDepth) {
    const CGAffineTransform affine{1, 2, 3, 4, 5, 6};
    const CATransform3D made = CATransform3DMakeAffineTransform(affine);
    EXPECT_TRUE(CATransform3DIsAffine(made));
    EXPECT_EQ(CATransform3DGetAffineTransform(made), affine);
    EXPECT_FALSE(CATransform3DIsAffine(CATransform3DMakeScale(1, 1, 2)));
    EXPECT_FALSE(CATransform3DIsAffine(CATransform3DMakeTranslation(0, 0, 1)));
}

TEST(CALayerTransform, AViewsLayerSharesItsTwoDimensionalPartWithTheView) {
    auto view = std::make_shared<UIView>(CGRect{0, 0, 100, 100});
    EXPECT_TRUE(CATransform3DIsIdentity(view->layer().transform()));

    view->layer().setTransform(CATransform3DMakeScale(0.5, 0.5, 1));
    EXPECT_EQ(view->transform(), CGAffineTransform::makeScale(0.5, 0.5));
    EXPECT_EQ(view->frame(), (CGRect{25, 25, 50, 50}));

    view->setTransform(CGAffineTransform::identity());
    EXPECT_TRUE(CATransform3DIsIdentity(view->layer().transform()));

    // A free-standing layer keeps the whole matrix, depth included.
    CALayer layer;
    layer.setTransform(CATransform3DMakeScale(1, 1, 3));
    EXPECT_EQ(layer.transform(), CATransform3DMakeScale(1, 1, 3));
}

}  // namespace
