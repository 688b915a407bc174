// The review photo pager overlay: a blurred shell whose only behaviour is
// its set-up, the previous button, closing and a logged product link.
#include "traveler/features/reviews/KOZEpiloguePhotoLayerView.h"

#include "platform/foundation/runtime/RunLoop.h"
#include "platform/json/JSON.h"
#include "platform/ui/app/UIApplication.h"
#include "platform/ui/drawing/CALayer.h"
#include "platform/ui/controllers/UIViewController.h"
#include "platform/ui/lists/UICollectionView.h"
#include "platform/ui/views/UIImageView.h"
#include "platform/ui/views/UILabel.h"
#include "platform/ui/views/UIVisualEffectView.h"
#include "tests/support/TestSupport.h"
#include "traveler/extensions/foundation/KOZLog.h"
#include "traveler/models/common/KOZReview.h"
#include "traveler/models/core/KOZResponse.h"

#include <gtest/gtest.h>

namespace {

// Notes which overlay reported its closing and how the status bar stood at that moment. The two
// lists grow together, so entry 0 of one belongs to entry 0 of the other.
class RecordingCloseDelegate : public KOZEpiloguePhotoLayerViewDelegate {
public:
    // Kept only to compare identity; the pointers own nothing.
    std::vector<KOZEpiloguePhotoLayerView*> closed;
    std::vector<UIStatusBarStyle> styleAtClose;
    void epiloguePhotoLayerViewDidClose(KOZEpiloguePhotoLayerView& view) override {
        closed.push_back(&view);
        styleAtClose.push_back(UIApplication::shared().statusBarStyle());
    }
};

// The overlay is made by its own factory and tested without a window or a controller, by calling
// its actions directly. Log lines go to `log`, and the shared application is reset on both sides
// of a test because making or closing an overlay changes the status bar.
class EpiloguePhotoLayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Reset before the overlay is made: making it turns the status bar light, and a later
        // reset would wipe out what the first test checks.
        UIApplication::shared().resetForTesting();
        // The sink captures this fixture, so TearDown has to put the previous one back before
        // `log` is gone.
        previousSink = setKOZLogSink([this](const std::string& line) { log.push_back(line); });
        overlay = KOZEpiloguePhotoLayerView::make({0, 0, 375, 667});
    }
    void TearDown() override {
        // Runs out what the overlay may still have pending while the sink is in place.
        RunLoop::main().advance(1);
        setKOZLogSink(std::move(previousSink));
        UIApplication::shared().resetForTesting();
    }

    ScopedManualClock clock;
    std::vector<std::string> log;
    KOZLogSink previousSink;
    std::shared_ptr<KOZEpiloguePhotoLayerView> overlay;
};

TEST_F(EpiloguePhotoLayerTest, MadeWithAFrameItLaysItsContentOverADarkBlurAndTurnsTheStatusBarLight) {
    // An assertion rather than an expectation, since both subviews are read by position below.
    ASSERT_EQ(overlay->subviews().size(), 2u);
    auto blur = std::dynamic_pointer_cast<UIVisualEffectView>(overlay->subviews()[0]);
    ASSERT_TRUE(blur) << "the blur lies under the content";
    EXPECT_EQ(blur->effect(), UIBlurEffect(UIBlurEffect::Style::dark));
    EXPECT_DOUBLE_EQ(blur->alpha(), 0.95);
    EXPECT_EQ(blur->frame(), overlay->bounds());
    EXPECT_EQ(overlay->subviews()[1]->frame(), overlay->bounds());
    ASSERT_TRUE(overlay->bottomView && overlay->collectionView && overlay->profileImageView);
    EXPECT_DOUBLE_EQ(overlay->bottomView->alpha(), 0.75);
    // Half the width as radius turns a square picture into a circle.
    EXPECT_EQ(overlay->profileImageView->layer().cornerRadius, overlay->profileImageView->frame().size.width / 2);
    EXPECT_EQ(UIApplication::shared().statusBarStyle(), UIStatusBarStyle::lightContent);
    // The kind and page an overlay has before any set-up.
    EXPECT_EQ(overlay->type.kind, PhotoLayerType::Kind::reviewFromCountry);
    EXPECT_EQ(overlay->index(), 0);

    auto& pager = *overlay->collectionView;
    EXPECT_EQ(pager.numberOfItems(0), 0) << "the pager lists no pages";
    // The size is answered even though no page is listed: the width of the frame given to the
    // factory, 375, by the pager's own height.
    EXPECT_EQ(overlay->sizeForItemAt(pager, *pager.collectionViewLayout(), IndexPath(0, 0)),
              (CGSize{375, pager.bounds().size.height}));
}

TEST_F(EpiloguePhotoLayerTest, SetUpShowsTheStripAndTheLinkForReviewsOnly) {
    struct Case {
        const char* name;
        PhotoLayerType::Kind kind;
        bool hidden;
    };
    const Case cases[] = {{"plain photos", PhotoLayerType::Kind::photo, true},
                          {"an offer's reviews", PhotoLayerType::Kind::reviewFromOffer, false},
                          {"search hits", PhotoLayerType::Kind::reviewFromSearch, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts each row from a hidden pager, so the 1.0 below has to come from the set-up and
        // not from the row before.
        overlay->collectionView->setAlpha(0);
        // The kind is set first, because the set-up reads it to decide what to hide. The rows
        // share one overlay, so the second also proves that what plain photos hid is shown again.
        overlay->type = PhotoLayerType::of(c.kind);
        overlay->setupViewAtIndex(2);
        RunLoop::main().drain();
        EXPECT_EQ(overlay->bottomView->isHidden(), c.hidden);
        EXPECT_EQ(overlay->linkProductLabel->isHidden(), c.hidden);
        EXPECT_DOUBLE_EQ(overlay->collectionView->alpha(), 1.0);
    }
}

TEST_F(EpiloguePhotoLayerTest, ThePreviousButtonNeverGoesBelowTheFirstPageAndTheOthersMoveNothing) {
    overlay->prevButtonAction();
    overlay->nextButtonAction();
    auto& pager = *overlay->collectionView;
    // Offset 750 is the third page at this width, yet coming to rest there leaves the index at 0.
    pager.setContentOffset(CGPoint{375 * 2, 0});
    overlay->scrollViewDidEndDecelerating(pager);
    EXPECT_EQ(overlay->index(), 0);
    EXPECT_TRUE(log.empty()) << "no line for a move that did not happen";

    // The index is still 0, so the link takes the first and only review.
    overlay->reviews = std::vector<std::shared_ptr<KOZReviewProtocol>>{
        makeModel<KOZReview>(*JSON::parse(R"({"id": 1, "offer": {"id": 3, "title": "교토 투어"}})"))};
    overlay->productLinkButtonAction();
    EXPECT_EQ(log, std::vector<std::string>{R"(["offer ID = 교토 투어"])"});
    // Without any reviews the button still writes a line, with null as its value.
    overlay->reviews.reset();
    overlay->productLinkButtonAction();
    EXPECT_EQ(log.back(), R"(["offer ID = null"])");
}

TEST_F(EpiloguePhotoLayerTest, ClosingTurnsTheStatusBarDarkThenTellsTheDelegateOnce) {
    // Making the overlay turned the bar light, so the default style here is the work of this call.
    overlay->closeButtonAction();  // no delegate: only the status bar
    EXPECT_EQ(UIApplication::shared().statusBarStyle(), UIStatusBarStyle::default_);
    // Held here for the length of the test, so the delegate lives through the call whatever hold
    // the overlay has on it.
    auto delegate = std::make_shared<RecordingCloseDelegate>();
    overlay->delegate = delegate;
    overlay->closeButtonAction();
    // Two closes but one entry: the close made before the delegate was set is not reported
    // afterwards.
    ASSERT_EQ(delegate->closed.size(), 1u);
    EXPECT_EQ(delegate->closed[0], overlay.get());
    EXPECT_EQ(delegate->styleAtClose[0], UIStatusBarStyle::default_);
}

}  // namespace
