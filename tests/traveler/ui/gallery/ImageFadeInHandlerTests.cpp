/*
 * Checks that the record of shown photo indices starts empty, takes the same index twice without
 * harm, and marks neither a neighbour nor zero.
 */
#include "traveler/ui/gallery/ImageFadeInHandler.h"

#include <gtest/gtest.h>

namespace {

TEST(ImageFadeInHandler, RemembersEveryShownIndexAndNothingElse) {
    ImageFadeInHandler handler;
    for (int index : {-1, 0, 3, 4}) EXPECT_FALSE(handler.wasPresented(index)) << index;
    handler.addPresentedImageIndex(3);
    handler.addPresentedImageIndex(3);
    EXPECT_TRUE(handler.wasPresented(3));
    EXPECT_FALSE(handler.wasPresented(4));
    EXPECT_FALSE(handler.wasPresented(0));
}

}  // namespace
